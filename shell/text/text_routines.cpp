/*
 * Pads and trims text for fixed-width fields: the trimmers narrow a view over the caller's text
 * and copy just the final piece into a string, while padding counts code points, so an accented
 * letter fills one column.
 */
#include "shell/text/text_routines.hpp"

namespace shell {

namespace {

constexpr char Blank = ' ';

std::string_view withoutTrailingBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(Blank);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(Blank);
    // An empty or all-blank text ends here, since substr(npos) would throw.
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}

int characterCount(std::string_view utf8)
{
    int count = 0;
    // Bytes of the form 10xxxxxx continue a character and add nothing: "ção" has 5 bytes and
    // counts 3.
    for (unsigned char byte : utf8)
        count += (byte & 0xC0) != 0x80;
    return count;
}

std::string AlinhaEsquerda(std::string_view text, int width)
{
    std::string result = TiraBrancos(text);
    const int missing = width - characterCount(text);
    // A negative difference cast to size_t would become a huge count.
    if (missing > 0)
        result.append(std::size_t(missing), Blank);
    return result;
}

std::string Espacos(int count)
{
    return RepeteCaractere(Blank, count);
}

std::string RepeteCaractere(char character, int count)
{
    return count > 0 ? std::string(std::size_t(count), character) : std::string{};
}

std::string TiraBrancos(std::string_view text)
{
    return std::string(withoutLeadingBlanks(withoutTrailingBlanks(text)));
}

std::string TiraBrancosEsquerda(std::string_view text)
{
    return std::string(withoutLeadingBlanks(text));
}

std::string TiraBrancosDireita(std::string_view text)
{
    return std::string(withoutTrailingBlanks(text));
}

}

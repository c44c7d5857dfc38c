/*
 * Replaces text and joins lines byte by byte: JuntaLinhas cuts its input into views, trims each
 * one, and trims the joined result once more to drop the last separator.
 */
#include "shell/text_replace.hpp"

#include <vector>

namespace shell {

std::string SubstituiTexto(std::string_view text, std::string_view search, std::string_view replacement)
{
    // An empty search matches wherever it starts, so `from` would stand still and the loop would
    // not end.
    if (search.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(search); at != std::string_view::npos; at = text.find(search, from)) {
        result.append(text.substr(from, at - from));
        result.append(replacement);
        from = at + search.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string Trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Without the unsigned cast, UTF-8 bytes above 0x7F could compare as negative and be trimmed.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return std::string(text.substr(begin, end - begin));
}

namespace {

// The views point into `text`, which must outlive them. A final line break adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}

std::string JuntaLinhas(std::string_view text)
{
    std::string joined;
    for (std::string_view line : splitLines(text)) {
        joined += Trim(line);
        joined += ' ';
    }
    return Trim(joined);
}

}

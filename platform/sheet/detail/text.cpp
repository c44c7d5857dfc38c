/*
 * Decodes UTF-8 one code point at a time and builds the repair, conversion and cutting of texts on
 * that step. decode moves the position forward by at least one byte on every path, which is what
 * ends the loops of its callers. Ill-formed input never fails: it comes out as U+FFFD.
 */
#include "platform/sheet/detail/text.hpp"

namespace sheet::detail {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point at pos, advancing pos; Replacement (one byte consumed) when ill-formed.
char32_t decode(std::string_view s, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // The minimum is the smallest code point that needs this length; anything below it is an
        // overlong form.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + length > s.size()) {
        ++pos;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh: E2 41 42 gives U+FFFD, then "AB".
            ++pos;
            return Replacement;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80, and ends as two replacements, the second for the
    // stray 80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += length;
    return cp;
}

void encode(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}

std::string validUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();)
        encode(decode(bytes, pos), out);
    return out;
}

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = decode(utf8, pos);
        if (cp < 0x10000) {
            out += char16_t(cp);
        } else {
            // Surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
            // lower ten bits 0x200 give DE00.
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string cutToUtf16Units(std::string_view utf8, std::size_t maxUnits)
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // A separate position, so that pos stays before a character that no longer fits. With
        // maxUnits 3, "ab" and U+1F600 would take 4 units, and the cut falls after "ab".
        std::size_t next = pos;
        const std::size_t width = decode(utf8, next) < 0x10000 ? 1 : 2;
        if (units + width > maxUnits)
            break;
        units += width;
        pos = next;
    }
    return std::string(utf8.substr(0, pos));
}

}

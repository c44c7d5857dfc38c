#include "shell/text/windows1252.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace shell::windows1252 {

namespace {

constexpr char Replacement = '?';

struct Mapping {
    char32_t codePoint;
    unsigned char byte;
};

// The characters that Windows-1252 places at 0x80..0x9F, sorted by code point.
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
constexpr std::array<Mapping, 27> HighBlock{{
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F},
    {0x017D, 0x8E}, {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B},
    {0x20AC, 0x80}, {0x2122, 0x99},
}};

static_assert(std::is_sorted(HighBlock.begin(), HighBlock.end(),
                             [](const Mapping& a, const Mapping& b) { return a.codePoint < b.codePoint; }));

// ASCII bytes as they go out, per LineBreaks: identity; CR and LF made blanks; every
// control made a blank.
constexpr std::array<std::array<char, 128>, 3> AsciiTables = [] {
    std::array<std::array<char, 128>, 3> tables{};
    for (int i = 0; i < 128; ++i) {
        tables[0][i] = char(i);
        tables[1][i] = (i == '\r' || i == '\n') ? ' ' : char(i);
        tables[2][i] = (i < 0x20 || i == 0x7F) ? ' ' : char(i);
    }
    return tables;
}();

constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one multi-byte sequence at p (lead byte >= 0x80). Returns the bytes it takes and
// the code point, or a code point of 0xFFFFFFFF for an ill-formed subsequence of that length.
struct Decoded {
    std::size_t length;
    char32_t codePoint;
};

constexpr char32_t Invalid = 0xFFFFFFFF;

Decoded decodeSequence(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    char32_t codePoint;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;         // overlong
        else if (lead == 0xED) high = 0x9F;   // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;         // overlong
        else if (lead == 0xF4) high = 0x8F;   // beyond U+10FFFF
    } else {
        return {1, Invalid};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (p + i >= end)
            return {i, Invalid};
        const unsigned char byte = p[i];
        const bool inRange = i == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
        if (!inRange)
            return {i, Invalid};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {length, codePoint};
}

}

char byteOf(char32_t codePoint)
{
    if (codePoint < 0x80)
        return char(codePoint);
    if (codePoint >= 0xA0 && codePoint <= 0xFF)
        return char(codePoint);
    const auto it = std::lower_bound(HighBlock.begin(), HighBlock.end(), codePoint,
                                     [](const Mapping& m, char32_t cp) { return m.codePoint < cp; });
    if (it != HighBlock.end() && it->codePoint == codePoint)
        return char(it->byte);
    return Replacement;
}

EncodeResult encode(std::string_view utf8, char* out, LineBreaks lineBreaks)
{
    const auto& ascii = AsciiTables[static_cast<std::size_t>(lineBreaks)];
    auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    char* o = out;
    std::size_t replaced = 0;
    while (p < end) {
        const unsigned char byte = *p;
        if (byte < 0x80) {
            *o++ = ascii[byte];
            ++p;
            continue;
        }
        const Decoded decoded = decodeSequence(p, end);
        p += decoded.length;
        const char mapped = decoded.codePoint == Invalid ? Replacement : byteOf(decoded.codePoint);
        replaced += mapped == Replacement;
        *o++ = mapped;
    }
    return {std::size_t(o - out), replaced};
}

std::string toWindows1252(std::string_view utf8)
{
    std::string out(utf8.size(), '\0');
    out.resize(encode(utf8, out.data()).written);
    return out;
}

std::size_t safeSplit(std::string_view utf8, std::size_t limit)
{
    if (limit >= utf8.size())
        return utf8.size();
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    // Find the lead byte of the sequence that `limit` may fall into (at most three back).
    std::size_t start = limit;
    for (int i = 0; i < 3 && start > 0 && isContinuation(byteAt(start)); ++i)
        --start;
    if (isContinuation(byteAt(start)))
        return limit;  // stray continuation bytes: each is one '?' however it is split
    const unsigned char lead = byteAt(start);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Splitting before a lead byte is always safe; a sequence that ends before `limit`
    // leaves only strays in between.
    return start + length <= limit ? limit : start;
}

}

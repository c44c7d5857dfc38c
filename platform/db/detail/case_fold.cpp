#include "platform/db/detail/case_fold.hpp"

#include <cstdint>

namespace db::detail {

namespace {

// Decodes one UTF-8 character at `i` (invalid bytes stand for themselves) and folds it.
std::uint32_t nextFolded(std::string_view text, std::size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        ++i;
        return c >= 'A' && c <= 'Z' ? c + 32u : c;
    }
    if ((c & 0xE0) == 0xC0 && i + 1 < text.size()
        && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
        std::uint32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        i += 2;
        if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
            return cp + 0x20;
        if (cp >= 0x100 && cp <= 0x17F) {
            // Latin Extended-A pairs its cases (even upper, odd lower), but for a shifted
            // stretch around U+0139..U+0148 and U+0179..U+017E (odd upper, even lower).
            const bool shifted = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
            if (shifted)
                return cp % 2 == 1 ? cp + 1 : cp;
            if (cp != 0x130 && cp != 0x131 && cp != 0x138 && cp != 0x149 && cp != 0x178 && cp != 0x17F)
                return cp % 2 == 0 ? cp + 1 : cp;
        }
        return cp;
    }
    // Longer sequences and stray bytes: compared byte by byte, tagged so they never meet
    // an ASCII or two-byte character.
    ++i;
    return 0x200000u | c;
}

}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (nextFolded(a, i) != nextFolded(b, j))
            return false;
    }
    return i == a.size() && j == b.size();
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < text.size() && j < prefix.size()) {
        if (nextFolded(text, i) != nextFolded(prefix, j))
            return false;
    }
    return j == prefix.size();
}

std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint32_t cp = nextFolded(text, i);
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(cp & 0xFF));
        }
    }
    return out;
}

std::size_t foldedHash(std::string_view text)
{
    // FNV-1a over the folded characters.
    std::uint64_t hash = 1469598103934665603ull;
    std::size_t i = 0;
    while (i < text.size()) {
        hash ^= nextFolded(text, i);
        hash *= 1099511628211ull;
    }
    return std::size_t(hash);
}

}

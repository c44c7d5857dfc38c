#pragma once

// Case-insensitive comparison of UTF-8 names (field and parameter names, database names):
// ASCII letters and the Latin letters of U+00C0..U+017F fold to lower case, every other
// character compares as it is. No allocation.

#include <cstddef>
#include <string>
#include <string_view>

namespace db::detail {

bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
std::string foldCase(std::string_view text);
std::size_t foldedHash(std::string_view text);

struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return foldedHash(text); }
};

struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoreCase(a, b); }
};

}

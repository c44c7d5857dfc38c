#pragma once

// Text helpers shared by both writers. Texts inside the library are valid UTF-8 (Cell
// makes them so); spreadsheets count their limits in UTF-16 units.

#include <cstddef>
#include <string>
#include <string_view>

namespace sheet::detail {

// The most characters a spreadsheet cell holds; longer texts are cut.
inline constexpr std::size_t MaxCellTextUnits = 32767;

// Every ill-formed sequence (stray continuation byte, overlong form, surrogate, beyond
// U+10FFFF, truncated) becomes U+FFFD.
std::string validUtf8(std::string_view bytes);

// From valid UTF-8.
std::u16string toUtf16(std::string_view utf8);

// The longest prefix of whole characters that fits in maxUnits UTF-16 units.
std::string cutToUtf16Units(std::string_view utf8, std::size_t maxUnits);

}

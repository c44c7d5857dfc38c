#pragma once

// How one value of a delimited line reaches the file.

#include "shell/text/text_file.hpp"

#include <string_view>

namespace shell {

// The value without the blanks and control characters (codes 0 to 32) at both ends. A view
// into `value`: no copy.
constexpr std::string_view trimBlanksAndControls(std::string_view value)
{
    std::size_t begin = 0;
    std::size_t end = value.size();
    while (begin < end && static_cast<unsigned char>(value[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(value[end - 1]) <= ' ')
        --end;
    return value.substr(begin, end - begin);
}

// The one place that decides what a value may carry into a delimited line:
//   - a CR or LF inside a value would split the line and break the file's register
//     structure, so each becomes a blank, in every mode;
//   - a visible separator ("|", ";;": one that is not made of blanks and controls only)
//     inside a value would add a field, so each occurrence becomes one blank. The EFD guide
//     forbids "|" inside a field; a blank keeps the words of a text apart.
// With `trim`, the blanks and controls at both ends go after the replacement, so a value
// that ends in a separator loses it altogether. `lineBreaks` ControlsAsBlanks makes every
// other control character inside the value a blank too.
void writeSanitizedFieldValue(TextFile& file, std::string_view value, std::string_view separator, bool trim,
                              TextFile::LineBreaks lineBreaks = TextFile::LineBreaks::AsBlanks);

}

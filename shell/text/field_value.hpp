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

// The one place that decides what a value may carry into a delimited line. A CR or LF inside
// a value would split the line and break the file's register structure, so each becomes a
// blank, in every mode.
// FIXME: a value that contains the separator is written as it is; the team decides later
// whether it is refused, replaced or reported.
inline void writeSanitizedFieldValue(TextFile& file, std::string_view value)
{
    file.write(value, TextFile::LineBreaks::AsBlanks);
}

}

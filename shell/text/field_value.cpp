/*
 * Replaces each visible separator inside a value with a blank, trims the result on request and
 * passes it to the file.
 */
#include "shell/text/field_value.hpp"

#include <string>

namespace shell {

void writeSanitizedFieldValue(TextFile& file, std::string_view value, std::string_view separator, bool trim,
                              TextFile::LineBreaks lineBreaks)
{
    // Declared outside the block because `value` may still view it at the final write.
    std::string replaced;
    const bool visible = !trimBlanksAndControls(separator).empty();
    if (visible && value.find(separator) != std::string_view::npos) {
        replaced.reserve(value.size());
        for (std::size_t at = 0;;) {
            const std::size_t found = value.find(separator, at);
            // After the last separator `found` is npos, and substr cuts the oversized count down
            // to the rest.
            replaced.append(value.substr(at, found - at));
            if (found == std::string_view::npos)
                break;
            replaced.push_back(' ');
            at = found + separator.size();
        }
        value = replaced;
    }
    file.write(trim ? trimBlanksAndControls(value) : value, lineBreaks);
}

}

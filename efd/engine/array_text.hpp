#pragma once

// Arrays in the server's text form ("{...}"), for the statements that take many values in one
// parameter: a batch's keys, held-back scratch-list rows, the participants a layout's hooks
// stage in one statement.

#include <optional>
#include <string>
#include <string_view>

namespace efd::engine {

// One element more: quoted, so that any text passes, or NULL. An empty `array` starts it.
inline void appendArrayElement(std::string& array, std::optional<std::string_view> value)
{
    array += array.empty() ? "{" : ",";
    if (!value) {
        array += "NULL";
        return;
    }
    array += '"';
    for (const char c : *value) {
        if (c == '"' || c == '\\')
            array += '\\';
        array += c;
    }
    array += '"';
}

// The array of the elements appended so far ("{}" for none).
inline std::string closedArray(const std::string& array)
{
    return array.empty() ? std::string("{}") : array + "}";
}

}

#pragma once

#include <string>
#include <string_view>

namespace db {
class Field;
}

namespace report::detail {

// The text of a field through a display mask of the db layer's formats: number masks for the
// numeric types (NUMERIC exactly, without passing through double), date masks for the date
// types, "text when true;text when false" for a Boolean. Without a mask, or for a text
// field, the field's displayText(). A null field gives "".
std::string fieldText(const db::Field& field, std::string_view mask);

}

#pragma once

// The null substitute of the file writers' queries.

#include "platform/db/variant.hpp"

namespace shell {

// A copy of `value` unless it is null (also a reference to null), else a copy of
// `substitute`. Only Null is replaced: an empty text and the Empty variant are values.
db::Variant NVL(const db::Variant& value, const db::Variant& substitute);

}

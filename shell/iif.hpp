#pragma once

// IIF: a choice between two values inside an expression.

#include "platform/db/variant.hpp"

namespace shell {

// A copy of `whenTrue` when the condition converts to true, else of `whenFalse`. A condition
// that does not convert (Null, a text other than a Boolean word or a number) throws
// db::ConversionError.
db::Variant IIF(const db::Variant& condition, const db::Variant& whenTrue, const db::Variant& whenFalse);

}

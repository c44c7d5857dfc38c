/*
 * Overloads that gtest finds by argument-dependent lookup, which is why they live in the namespace
 * of the types they print.
 */
#pragma once

// Readable values in test names and failure messages.

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/format.hpp"
#include "platform/db/variant.hpp"

#include <ostream>

namespace db {

inline void PrintTo(const Variant& value, std::ostream* out)
{
    *out << variantKindName(value.kind());
    // Array, empty and null variants show their kind alone, so a null cannot be mistaken for empty
    // text.
    if (value.kind() != VariantKind::Array && !value.isEmpty() && !value.isNull())
        *out << "(" << value.toString() << ")";
}

inline void PrintTo(const DateTime& value, std::ostream* out)
{
    *out << formatDateTime("dd/mm/yyyy hh:nn:ss.zzz", value);
}

inline void PrintTo(const Currency& value, std::ostream* out)
{
    *out << value.toString();
}

}

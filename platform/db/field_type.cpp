/*
 * Maps PostgreSQL type OIDs to the module's column types and groups those types into blob, numeric
 * and date kinds. The grouping tests take the mapped type, but isStoredCharacterType needs the
 * OID, since varchar, char and text all map to String and can no longer be told apart.
 */
#include "platform/db/field_type.hpp"

#include "platform/db/detail/pg_types.hpp"

namespace db {

using namespace detail;

// Never yields Memo or Unknown: an OID not listed here, such as that of uuid or json, becomes
// String and is handled as plain text.
FieldType fieldTypeFromOid(Oid type)
{
    switch (type) {
    case BoolOid: return FieldType::Boolean;
    case ByteaOid: return FieldType::Blob;
    case Int8Oid: return FieldType::LargeInt;
    case Int2Oid: return FieldType::SmallInt;
    case Int4Oid: return FieldType::Integer;
    // Both widths share one type, so code that must tell a real from a double precision has to
    // look at the OID.
    case Float4Oid:
    case Float8Oid: return FieldType::Float;
    case DateOid: return FieldType::Date;
    case TimeOid: return FieldType::Time;
    case TimestampOid:
    case TimestampTzOid: return FieldType::DateTime;
    case NumericOid: return FieldType::Numeric;
    default: return FieldType::String;
    }
}

bool isStoredCharacterType(Oid type)
{
    return type == VarcharOid || type == BpcharOid;
}

const char* fieldTypeName(FieldType type)
{
    // There is no default case, so compilers can warn when a new FieldType has no name here. The
    // return after the switch covers values outside the enumeration.
    switch (type) {
    case FieldType::Unknown: return "Unknown";
    case FieldType::SmallInt: return "SmallInt";
    case FieldType::Integer: return "Integer";
    case FieldType::LargeInt: return "LargeInt";
    case FieldType::Numeric: return "Numeric";
    case FieldType::Float: return "Float";
    case FieldType::String: return "String";
    case FieldType::Memo: return "Memo";
    case FieldType::Date: return "Date";
    case FieldType::Time: return "Time";
    case FieldType::DateTime: return "DateTime";
    case FieldType::Boolean: return "Boolean";
    case FieldType::Blob: return "Blob";
    }
    return "Unknown";
}

bool isBlobType(FieldType type)
{
    return type == FieldType::Blob || type == FieldType::Memo;
}

bool isNumericType(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::LargeInt
        || type == FieldType::Numeric || type == FieldType::Float;
}

bool isDateType(FieldType type)
{
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime;
}

}

#pragma once

// The data type of a result column, derived from its PostgreSQL type OID.
//   int2 SmallInt, int4 Integer, int8 LargeInt, numeric Numeric, float4/float8 Float,
//   date Date, time Time, timestamp/timestamptz DateTime, bool Boolean, bytea Blob,
//   varchar/char/text/name and every other type String.
// `text` is a String, not a Memo: PostgreSQL gives every computed text (to_char, ||, lpad)
// the type text, and those are the values the file writers read. Memo is kept for a field
// that the application marks as such.

#include <libpq-fe.h>

namespace db {

enum class FieldType {
    Unknown,
    SmallInt,
    Integer,
    LargeInt,
    Numeric,
    Float,
    String,
    Memo,
    Date,
    Time,
    DateTime,
    Boolean,
    Blob,
};

FieldType fieldTypeFromOid(Oid type);
const char* fieldTypeName(FieldType type);
bool isBlobType(FieldType type);  // Blob and Memo
bool isNumericType(FieldType type);  // the integer types, Numeric and Float
bool isDateType(FieldType type);  // Date, Time, DateTime
// varchar and char: a stored text, never a number's form (to_char and the like give text).
bool isStoredCharacterType(Oid type);

}

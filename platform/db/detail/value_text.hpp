#pragma once

// Conversions between the server's text of a value (text result format, DateStyle ISO as
// PostgreSQL writes by default and with "ISO, DMY") and the module's values. Shared by
// Query fields and the row views of Cursor and Statement, so both read alike.

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/field_type.hpp"
#include "platform/db/variant.hpp"

#include <libpq-fe.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db::detail {

std::string textAsString(FieldType type, std::string_view text);
std::int64_t textAsInt64(FieldType type, std::string_view text);
double textAsFloat(FieldType type, std::string_view text);
Currency textAsCurrency(FieldType type, std::string_view text);
DateTime textAsDateTime(FieldType type, std::string_view text);
bool textAsBool(FieldType type, std::string_view text);
Variant textAsVariant(FieldType type, std::string_view text);
std::string textAsDisplay(FieldType type, std::string_view text, const std::string& mask);
int checkedInt(std::int64_t value);

// "2024-01-31", "2024-01-31 10:20:30.5", "...-03", "10:20:30"; also "31/01/2024 ...".
std::optional<DateTime> parseServerDateTime(std::string_view text);
std::string isoDate(DateTime value);
std::string isoTimestamp(DateTime value);
std::string isoTime(DateTime value);

// A value for a column of `type`, as the server text (nullopt for null). Throws
// ConversionError when the value does not fit the type.
std::optional<std::string> variantToServerText(FieldType type, const Variant& value);
// Module text ("12,5", "dd/mm/yyyy") for a column of `type`; "" is null except for texts.
std::optional<std::string> moduleTextToServerText(FieldType type, std::string_view text);

// The OID under which a column's server text is bound: its own type, but texts go as
// unknown so that the server converts them to whatever the context needs.
Oid bindingOid(FieldType type, Oid oid);

std::string byteaDecode(std::string_view text);
std::string byteaEncode(std::string_view bytes);

}

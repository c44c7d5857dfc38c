/*
 * Turns a Variant, or text in the module's formats, into the text PostgreSQL reads for a column's
 * type, with nullopt standing for null. Module text for whole numbers and dates is first parsed
 * into a Variant and then sent through variantToServerText, so range checks and ISO output stay in
 * one place. Decimal text goes straight through Decimal and never becomes a double. Input that
 * fails a check here ends in ConversionError.
 */
#include "platform/db/detail/value_text.hpp"

#include "platform/db/detail/decimal.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"

#include <charconv>

// Writing the module's values as the server text of a column's type.

namespace db::detail {

namespace {

[[noreturn]] void invalid(std::string_view text, const char* what)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid " + what);
}

// Without a precision, to_chars writes the fewest digits that read back to the same double, with a
// point in every locale. That takes at most 24 characters, so the buffer cannot run out.
std::string shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Refuses a fraction instead of rounding it: "12,5" leaves the fraction "5" and throws. Both
// failures quote the text as it was given.
long long wholeNumber(std::string_view text)
{
    const auto d = Decimal::parse(text);
    if (!d || !d->fraction.empty())
        invalid(text, "integer value");
    const auto value = d->toScaled(0);
    if (!value)
        invalid(text, "integer value");
    return *value;
}

}

Oid bindingOid(FieldType type, Oid oid)
{
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        // In libpq an OID of 0 leaves the parameter's type for the server to infer.
        return 0;
    default:
        return oid;
    }
}

std::optional<std::string> variantToServerText(FieldType type, const Variant& value)
{
    // An unassigned Variant writes null just as a null one does, whatever the column's type.
    if (value.isNull() || value.isEmpty())
        return std::nullopt;
    switch (type) {
    case FieldType::SmallInt: {
        // Compared in 64 bits before anything is narrowed, so 32768 throws instead of wrapping to
        // -32768.
        const std::int64_t v = value.toInt64();
        if (v < -32768 || v > 32767)
            throw ConversionError("Value " + std::to_string(v) + " is out of the SmallInt range");
        return std::to_string(v);
    }
    case FieldType::Integer:
        return std::to_string(checkedInt(value.toInt64()));
    case FieldType::LargeInt:
        return std::to_string(value.toInt64());
    case FieldType::Numeric:
        switch (value.kind()) {
        case VariantKind::Currency:
            // The amount is a whole count of ten-thousandths (12.5 is 125000), so its decimal text
            // is built without binary rounding.
            return Decimal::fromScaled(value.toCurrency().scaled(), 4).toText('.');
        case VariantKind::Single:
            // Every float survives the trip through double, so narrowing gives back the original
            // single. Left as a double, 0.1f would read 0.10000000149011612.
            return Decimal::fromFloat(float(value.toDouble()))->toText('.');
        case VariantKind::Double:
        case VariantKind::Date:
            if (auto d = Decimal::fromDouble(value.toDouble()))
                return d->toText('.');
            throw ConversionError("Invalid numeric value");
        case VariantKind::String:
        case VariantKind::OleStr:
            if (auto d = Decimal::parse(value.toString()))
                return d->toText('.');
            invalid(value.toString(), "number");
        case VariantKind::ByRef:
            // The recursive call repeats the null test, so a reference to a null value writes
            // null.
            return variantToServerText(type, value.deref());
        default:
            return std::to_string(value.toInt64());
        }
    case FieldType::Float:
        if (value.kind() == VariantKind::Single)
            return Decimal::fromFloat(float(value.toDouble()))->toText('.');
        return shortest(value.toDouble());
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time: {
        const DateTime dt = value.toDateTime();
        // For a Time column a zero value is midnight and has to be written, so only Date and
        // DateTime turn it into null.
        if (dt.isZero() && type != FieldType::Time)
            return std::nullopt;  // "no date"
        if (type == FieldType::Date)
            return isoDate(dt.datePart());
        if (type == FieldType::Time)
            return isoTime(dt);
        return isoTimestamp(dt);
    }
    case FieldType::Boolean:
        return std::string(value.toBool() ? "t" : "f");
    case FieldType::Blob:
        return byteaEncode(value.toString());
    default:
        return value.toString();
    }
}

std::optional<std::string> moduleTextToServerText(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        return std::string(text);
    case FieldType::Blob:
        return byteaEncode(text);
    default:
        break;
    }
    // Text and Blob columns have already returned, so an empty string stays a value there. For the
    // remaining types blanks alone also count as null.
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return std::nullopt;
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        // wholeNumber only ensures a 64-bit integer; the narrower SmallInt and Integer ranges are
        // checked in variantToServerText.
        return variantToServerText(type, Variant(wholeNumber(text)));
    case FieldType::Numeric:
    case FieldType::Float:
        if (auto d = Decimal::parse(text))
            return d->toText('.');
        invalid(text, "number");
    case FieldType::Date:
    case FieldType::DateTime:
        return variantToServerText(type, Variant(parseDateTime(text)));
    case FieldType::Time: {
        // The parser demands a date, so a fixed one goes in front: "10:20" is read as "30/12/1899
        // 10:20". Blanks before the hour do no harm, because the parser skips any number of them
        // there.
        const std::string withDate = "30/12/1899 " + std::string(text);
        const auto value = tryParseDateTime(withDate);
        if (!value)
            invalid(text, "time");
        return isoTime(*value);
    }
    case FieldType::Boolean:
        return std::string(Variant(text).toBool() ? "t" : "f");
    default:
        return std::string(text);
    }
}

}

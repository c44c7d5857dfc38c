#include "platform/db/detail/value_text.hpp"

#include "platform/db/detail/decimal.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"

#include <charconv>
#include <cmath>
#include <limits>

// Reading a column's server text as the module's values.

namespace db::detail {

namespace {

// Never returns, so a switch case can end with it and needs no return or break.
[[noreturn]] void invalid(std::string_view text, const char* what)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid " + what);
}

// from_chars ignores the locale and reads "NaN" and "Infinity" too. It must consume the whole
// text: for "12,5" it stops at the comma, and tryParseFloat gets its turn.
double toDouble(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size())
        return value;
    if (auto parsed = tryParseFloat(text))
        return *parsed;
    invalid(text, "floating point value");
}

// Zeros right after the point cost a double no precision and are not counted: 0.00123 has 3
// digits, 12.5 has 3, but 1200 has 4.
std::size_t significantDigits(const Decimal& d)
{
    if (!d.whole.empty())
        return d.whole.size() + d.fraction.size();
    const std::size_t first = d.fraction.find_first_not_of('0');
    return first == std::string::npos ? 0 : d.fraction.size() - first;
}

}

// The comparison is made in 64 bits, before the narrowing could change the value.
int checkedInt(std::int64_t value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConversionError("Value " + std::to_string(value) + " is out of the Integer range");
    return int(value);
}

std::string textAsString(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::Numeric:
        // Going through Decimal drops trailing zeros and changes the separator: "12.50" becomes
        // "12,5" with no rounding.
        if (auto d = Decimal::parse(text))
            return d->toText(',');
        return std::string(text);  // NaN
    case FieldType::Float:
        return floatToString(toDouble(text));
    case FieldType::Date:
    case FieldType::DateTime:
        if (auto value = parseServerDateTime(text))
            return type == FieldType::Date ? dateToString(*value) : dateTimeToString(*value);
        return std::string(text);  // infinity
    case FieldType::Time:
        // Eight characters are "hh:nn:ss"; the cut removes the milliseconds isoTime may add.
        if (auto value = parseServerDateTime(text))
            return isoTime(*value).substr(0, 8);
        return std::string(text);
    case FieldType::Boolean:
        // The server writes booleans as "t" and "f".
        return text == "t" ? "True" : "False";
    case FieldType::Blob:
        return byteaDecode(text);
    default:
        return std::string(text);
    }
}

std::int64_t textAsInt64(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        std::int64_t value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc() && result.ptr == text.data() + text.size())
            return value;
        invalid(text, "integer value");
    }
    case FieldType::Float: {
        const double value = toDouble(text);
        // The bound lies just under the int64 limit of about 9.22e18, so llround cannot overflow.
        // NaN and infinity are caught by isfinite.
        if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
            invalid(text, "integer value");
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return std::llround(value);
    }
    case FieldType::Boolean:
        return text == "t" ? 1 : 0;
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        // The result is the nearest day number, so for dates with a positive day count a time from
        // noon on counts as the next day.
        return std::llround(textAsDateTime(type, text).days());
    default:
        if (auto value = tryParseInteger(text))
            return *value;
        invalid(text, "integer value");
    }
}

double textAsFloat(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::Boolean:
        return text == "t" ? 1.0 : 0.0;
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        // Days with the time as the fraction: "06:00:00" gives 0.25.
        return textAsDateTime(type, text).days();
    default:
        return toDouble(text);
    }
}

Currency textAsCurrency(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::Float:
        return Currency::fromDouble(toDouble(text));
    case FieldType::Boolean:
        return Currency(text == "t" ? 1 : 0);
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        return Currency::fromDouble(textAsDateTime(type, text).days());
    // Integers and NUMERIC values go to Currency as text, without a double in between that could
    // disturb their digits.
    default:
        return Currency::parse(text);
    }
}

DateTime textAsDateTime(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
    // Text columns are accepted as well, provided they hold one of the forms parseServerDateTime
    // reads.
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        if (auto value = parseServerDateTime(text))
            return *value;
        invalid(text, "date and time");
    case FieldType::Boolean:
    case FieldType::Blob:
        invalid(text, "date and time");
    // Numbers are taken as a count of days, the reverse of what textAsFloat returns for a date.
    default:
        return DateTime(toDouble(text));
    }
}

bool textAsBool(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::Boolean:
        return text == "t";
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Numeric:
    case FieldType::Float:
        // Testing the digits for zero keeps a tiny NUMERIC true even where a double would
        // underflow to 0.
        if (auto d = Decimal::parse(text))
            return !d->isZero();
        // Reached by NaN and infinity, which Decimal cannot hold. Both compare unequal to 0, so
        // they count as true.
        return toDouble(text) != 0.0;
    default:
        return Variant(text).toBool();
    }
}

Variant textAsVariant(FieldType type, std::string_view text)
{
    switch (type) {
    case FieldType::SmallInt:
        // The narrowing relies on the column type: a smallint text already fits a short.
        return Variant(short(textAsInt64(type, text)));
    case FieldType::Integer:
        return Variant(int(textAsInt64(type, text)));
    case FieldType::LargeInt:
        return Variant(static_cast<long long>(textAsInt64(type, text)));
    case FieldType::Numeric: {
        const auto d = Decimal::parse(text);
        if (!d)
            return Variant(std::string(text));  // NaN
        // Places are counted after parse has dropped trailing zeros, so "1.50000" has one and
        // becomes a Currency. If the value is beyond Currency's range, tryParse gives nothing and
        // the tests below decide.
        if (d->fraction.size() <= 4)
            if (auto c = Currency::tryParse(text))
                return Variant(*c);
        // Quantities and rates with five or six places are doubles, as the grids and the
        // formats expect: up to 15 significant digits a double reads back to the very same
        // decimal. Anything longer (beyond Currency's range, or more digits than a double
        // holds) keeps the server's own text, exact, and binds back as that text.
        if (significantDigits(*d) <= 15)
            return Variant(toDouble(text));
        // 12.345678 has 8 digits and left as a double above; 1234567890123.12345 has 18 and stays
        // text. Values of one column can therefore differ in type from row to row.
        return Variant(std::string(text));
    }
    case FieldType::Float:
        return Variant(toDouble(text));
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        // An infinite date has no DateTime and is kept as text, so callers cannot count on a date
        // in the variant.
        if (auto value = parseServerDateTime(text))
            return Variant(*value);
        return Variant(std::string(text));
    case FieldType::Boolean:
        return Variant(text == "t");
    case FieldType::Blob:
        return Variant(byteaDecode(text));
    default:
        return Variant(std::string(text));
    }
}

std::string textAsDisplay(FieldType type, std::string_view text, const std::string& mask)
{
    // Without a mask the display text is the same as textAsString gives.
    if (mask.empty())
        return textAsString(type, text);
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Numeric:
        // The parse is only a test that keeps NaN away from the mask; formatDecimal receives the
        // server's text with its digits intact.
        if (Decimal::parse(text))
            return formatDecimal(mask, text);
        return std::string(text);
    case FieldType::Float:
        return formatFloat(mask, toDouble(text));
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        // A time gets one day added because midnight would otherwise be the zero DateTime, which
        // stands for no date. The mask should show only time fields, or that extra day appears.
        if (auto value = parseServerDateTime(text))
            return formatDateTime(mask, type == FieldType::Time ? DateTime(value->days() + 1.0) : *value);
        return std::string(text);
    case FieldType::Boolean: {
        // The mask holds the true and false texts: "Yes;No" shows Yes for "t" and No otherwise.
        // Without a semicolon the whole mask stands for true and false shows as empty.
        const std::size_t semicolon = mask.find(';');
        if (text == "t")
            return mask.substr(0, semicolon);
        return semicolon == std::string::npos ? std::string() : mask.substr(semicolon + 1);
    }
    // Text and blob columns ignore the mask.
    default:
        return textAsString(type, text);
    }
}

}

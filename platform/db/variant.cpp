/*
 * Converts and compares tagged values. The kind decides which member holds the value: integers,
 * Boolean and Currency use m_int (Currency scaled), while Single, Double and Date use m_double.
 * Each conversion branches on the kind, passes a ByRef on to its target, and ends in refuse() for
 * kinds it cannot turn into the requested type. Null is therefore refused by the numeric, date and
 * boolean conversions, while toString() gives an empty text for it.
 */
#include "platform/db/variant.hpp"

#include "platform/db/detail/case_fold.hpp"
#include "platform/db/detail/decimal.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"

#include <cmath>
#include <limits>

namespace db {

namespace {

// Being noreturn, it can close a conversion's switch without a return value after it.
[[noreturn]] void refuse(const Variant& value, const char* target)
{
    throw ConversionError(std::string("Could not convert variant of type (")
                          + variantKindName(value.kind()) + ") into type (" + target + ")");
}

// Boolean and Currency also live in m_int but are left out: a Currency there is scaled, so callers
// must treat it separately.
bool isIntegerKind(VariantKind kind)
{
    switch (kind) {
    case VariantKind::SmallInt:
    case VariantKind::Integer:
    case VariantKind::Byte:
    case VariantKind::Int64:
    case VariantKind::Word:
    case VariantKind::LongWord:
        return true;
    default:
        return false;
    }
}

// Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3. `source` serves only the error text.
std::int64_t roundedToInt64(double value, const Variant& source)
{
    // The limit lies just below 2^63 (about 9.223e18), so llround cannot overflow. NaN needs the
    // isfinite test, because it would pass the comparison.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        refuse(source, "Int64");
    return std::int64_t(std::llround(value));
}

}

const char* variantKindName(VariantKind kind)
{
    switch (kind) {
    case VariantKind::Empty: return "Empty";
    case VariantKind::Null: return "Null";
    case VariantKind::SmallInt: return "SmallInt";
    case VariantKind::Integer: return "Integer";
    case VariantKind::Byte: return "Byte";
    case VariantKind::Single: return "Single";
    case VariantKind::Double: return "Double";
    case VariantKind::Currency: return "Currency";
    case VariantKind::Date: return "Date";
    case VariantKind::String: return "String";
    case VariantKind::Boolean: return "Boolean";
    case VariantKind::Int64: return "Int64";
    case VariantKind::Word: return "Word";
    case VariantKind::LongWord: return "LongWord";
    case VariantKind::OleStr: return "OleStr";
    case VariantKind::ByRef: return "ByRef";
    case VariantKind::Array: return "Array";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

Variant Variant::null()
{
    Variant v;
    v.m_kind = VariantKind::Null;
    return v;
}

Variant Variant::oleStr(std::string utf8)
{
    // Built as a String and then retagged, so both text kinds keep their text in m_text.
    Variant v(std::move(utf8));
    v.m_kind = VariantKind::OleStr;
    return v;
}

Variant Variant::byRef(Variant& target)
{
    Variant v;
    v.m_kind = VariantKind::ByRef;
    // Only the address is kept, so later changes of the target show through this value and its
    // copies.
    v.m_ref = &target;
    return v;
}

Variant Variant::array(std::vector<Variant> items)
{
    Variant v;
    v.m_kind = VariantKind::Array;
    // Copies of the variant share this one vector; its items are const, so no copy can change what
    // another sees.
    v.m_items = std::make_shared<const std::vector<Variant>>(std::move(items));
    return v;
}

bool Variant::isNull() const
{
    // Follows a chain of references to its end, unlike isNumeric(), which looks only at this
    // value's own kind.
    return m_kind == VariantKind::Null || (m_kind == VariantKind::ByRef && m_ref->isNull());
}

bool Variant::isNumeric() const
{
    return isIntegerKind(m_kind) || m_kind == VariantKind::Single || m_kind == VariantKind::Double
        || m_kind == VariantKind::Currency;
}

// Removes one level: a reference to a reference gives the inner ByRef.
const Variant& Variant::deref() const
{
    if (m_kind != VariantKind::ByRef)
        refuse(*this, "ByRef");
    return *m_ref;
}

const std::vector<Variant>& Variant::items() const
{
    if (m_kind != VariantKind::Array)
        refuse(*this, "Array");
    return *m_items;
}

std::string Variant::toString() const
{
    switch (m_kind) {
    case VariantKind::Empty:
    case VariantKind::Null:
        return {};
    case VariantKind::SmallInt:
    case VariantKind::Integer:
    case VariantKind::Byte:
    case VariantKind::Int64:
    case VariantKind::Word:
    case VariantKind::LongWord:
        return std::to_string(m_int);
    case VariantKind::Single:
        // m_double holds the widened value, for instance 0.10000000149 for 0.1f; the cast hands it
        // on as a float again.
        return floatToString(float(m_double));
    case VariantKind::Double:
        return floatToString(m_double);
    case VariantKind::Currency:
        return Currency::fromScaled(m_int).toString();
    case VariantKind::Date:
        return dateTimeToString(DateTime(m_double));
    case VariantKind::String:
    case VariantKind::OleStr:
        return m_text;
    case VariantKind::Boolean:
        return m_int ? "True" : "False";
    case VariantKind::ByRef:
        return m_ref->toString();
    case VariantKind::Array:
        break;
    }
    refuse(*this, "String");
}

std::int64_t Variant::toInt64() const
{
    if (isIntegerKind(m_kind) || m_kind == VariantKind::Boolean)
        return m_int;
    switch (m_kind) {
    case VariantKind::Empty:
        return 0;
    case VariantKind::Single:
    case VariantKind::Double:
    case VariantKind::Date:
        // A Date converts as its day count, so 1.5 days gives 2.
        return roundedToInt64(m_double, *this);
    case VariantKind::Currency:
        return Currency::fromScaled(m_int).roundToUnits();
    case VariantKind::String:
    case VariantKind::OleStr:
        if (auto value = tryParseInteger(m_text))
            return *value;
        throw ConversionError("'" + m_text + "' is not a valid integer value");
    case VariantKind::ByRef:
        return m_ref->toInt64();
    default:
        refuse(*this, "Int64");
    }
}

int Variant::toInt() const
{
    // Rounding and parsing happen in toInt64(), and the range is checked on its result:
    // 2147483647.5 rounds to 2147483648 and throws.
    const std::int64_t value = toInt64();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConversionError("Value " + std::to_string(value) + " is out of the Integer range");
    return int(value);
}

double Variant::toDouble() const
{
    if (isIntegerKind(m_kind) || m_kind == VariantKind::Boolean)
        return double(m_int);
    switch (m_kind) {
    case VariantKind::Empty:
        return 0.0;
    case VariantKind::Single:
    case VariantKind::Double:
    case VariantKind::Date:
        return m_double;
    case VariantKind::Currency:
        return Currency::fromScaled(m_int).toDouble();
    case VariantKind::String:
    case VariantKind::OleStr:
        if (auto value = tryParseFloat(m_text))
            return *value;
        throw ConversionError("'" + m_text + "' is not a valid floating point value");
    case VariantKind::ByRef:
        return m_ref->toDouble();
    default:
        refuse(*this, "Double");
    }
}

Currency Variant::toCurrency() const
{
    if (isIntegerKind(m_kind) || m_kind == VariantKind::Boolean)
        return Currency::fromUnits(m_int);
    switch (m_kind) {
    case VariantKind::Empty:
        return Currency();
    case VariantKind::Single:
        return Currency::fromDouble(double(float(m_double)));
    case VariantKind::Double:
    case VariantKind::Date:
        return Currency::fromDouble(m_double);
    case VariantKind::Currency:
        return Currency::fromScaled(m_int);
    case VariantKind::String:
    case VariantKind::OleStr:
        return Currency::parse(m_text);
    case VariantKind::ByRef:
        return m_ref->toCurrency();
    default:
        refuse(*this, "Currency");
    }
}

DateTime Variant::toDateTime() const
{
    switch (m_kind) {
    case VariantKind::Empty:
        return DateTime();
    case VariantKind::Date:
    case VariantKind::Single:
    case VariantKind::Double:
        return DateTime(m_double);
    case VariantKind::Currency:
        return DateTime(Currency::fromScaled(m_int).toDouble());
    case VariantKind::String:
    case VariantKind::OleStr:
        return parseDateTime(m_text);
    case VariantKind::ByRef:
        return m_ref->toDateTime();
    default:
        // Integer kinds count as whole days. Boolean is refused here, although the numeric
        // conversions accept it.
        if (isIntegerKind(m_kind))
            return DateTime(double(m_int));
        refuse(*this, "Date");
    }
}

bool Variant::toBool() const
{
    // Currency needs no unscaling, since its scaled form is zero exactly when the amount is.
    if (isIntegerKind(m_kind) || m_kind == VariantKind::Boolean || m_kind == VariantKind::Currency)
        return m_int != 0;
    switch (m_kind) {
    case VariantKind::Empty:
        return false;
    case VariantKind::Single:
    case VariantKind::Double:
    case VariantKind::Date:
        return m_double != 0.0;
    case VariantKind::String:
    case VariantKind::OleStr:
        if (detail::equalsIgnoreCase(m_text, "true"))
            return true;
        if (detail::equalsIgnoreCase(m_text, "false"))
            return false;
        // Tried after the two words, so "0" gives false and "2" gives true.
        if (auto number = detail::Decimal::parse(m_text))
            return !number->isZero();
        throw ConversionError("'" + m_text + "' is not a valid boolean value");
    case VariantKind::ByRef:
        return m_ref->toBool();
    default:
        refuse(*this, "Boolean");
    }
}

// Follows one level of reference on each side, then tries numbers, then text, and only then
// demands equal kinds. The order lets Integer 1 equal Double 1.0 and a String equal an OleStr,
// while the text "1" never equals the number 1.
bool operator==(const Variant& a, const Variant& b)
{
    const Variant& x = a.m_kind == VariantKind::ByRef ? *a.m_ref : a;
    const Variant& y = b.m_kind == VariantKind::ByRef ? *b.m_ref : b;
    if (x.isNumeric() && y.isNumeric()) {
        const bool xExact = isIntegerKind(x.m_kind) || x.m_kind == VariantKind::Currency;
        const bool yExact = isIntegerKind(y.m_kind) || y.m_kind == VariantKind::Currency;
        if (xExact && yExact) {
            // Both sides are brought to Currency's scale, so Integer 5 and a Currency of 5 units
            // both become 5 * Scale. The product of a large Int64 can exceed 64 bits, hence
            // __int128.
            const __int128 xs = x.m_kind == VariantKind::Currency ? __int128(x.m_int) : __int128(x.m_int) * Currency::Scale;
            const __int128 ys = y.m_kind == VariantKind::Currency ? __int128(y.m_int) : __int128(y.m_int) * Currency::Scale;
            return xs == ys;
        }
        // With a Single or Double involved, precision is that of double: Int64 9007199254740993
        // equals Double 9007199254740992. NaN equals nothing, itself included.
        return x.toDouble() == y.toDouble();
    }
    if (x.isText() && y.isText())
        return x.m_text == y.m_text;
    if (x.m_kind != y.m_kind)
        return false;
    switch (x.m_kind) {
    case VariantKind::Empty:
    case VariantKind::Null:
        return true;
    case VariantKind::Date:
        return x.m_double == y.m_double;
    case VariantKind::Boolean:
        return x.m_int == y.m_int;
    case VariantKind::Array:
        // Compares the items, not the pointers: same length and equal items in the same order,
        // each pair by this operator.
        return *x.m_items == *y.m_items;
    default:
        return false;
    }
}

}

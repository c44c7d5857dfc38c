/*
 * Turns number texts, binary floating-point values and scaled integers into digit strings and
 * back, rounding on the digits themselves. parse is the centre: fromDouble and fromFloat print
 * their value and parse that text, while fromScaled cuts up the integer's digits. These makers
 * finish with normalize, which lets isZero test for two empty strings. toScaled rounds first, then
 * builds the integer with overflow checks.
 */
#include "platform/db/detail/decimal.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace db::detail {

namespace {

// A leading newline is kept and makes parse fail; only the end of the text may carry line breaks.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'
                             || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}

// Gives equal values one form: "007" and "500" become "7" and "5", and "-0.00" becomes two empty
// strings without a sign.
void normalize(Decimal& value)
{
    std::size_t lead = 0;
    while (lead < value.whole.size() && value.whole[lead] == '0')
        ++lead;
    value.whole.erase(0, lead);
    while (!value.fraction.empty() && value.fraction.back() == '0')
        value.fraction.pop_back();
    if (value.isZero())
        value.negative = false;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    text = trimmed(text);
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        d.negative = text[i] == '-';
        ++i;
    }
    // Digits are gathered without the separator, and pointAt remembers how many came before it:
    // "12,5" gives "125" and 2.
    std::string digits;
    int pointAt = -1;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            digits.push_back(c);
            any = true;
        } else if ((c == '.' || c == ',') && pointAt < 0) {
            // A second separator ends the loop instead, and the text left over fails the final
            // length test, so "1.234,5" is refused.
            pointAt = int(digits.size());
        } else {
            break;
        }
    }
    // ".5" passes, but a lone sign or separator has no digit and is refused.
    if (!any)
        return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i >= text.size() || !isDigit(text[i]))
            return std::nullopt;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // The cap bounds the zeros added below and keeps the exponent from overflowing, yet
            // leaves room for a double's whole range.
            if (exponent > 400)
                return std::nullopt;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    // The exponent only moves the point. "1e-3" puts it at -2, giving the fraction "001"; "12.5e3"
    // puts it at 5, past the three digits, giving the whole part "12500".
    long point = pointAt < 0 ? long(digits.size()) : pointAt;
    point += exponent;
    if (point <= 0) {
        d.fraction = std::string(std::size_t(-point), '0') + digits;
    } else if (std::size_t(point) >= digits.size()) {
        d.whole = digits + std::string(std::size_t(point) - digits.size(), '0');
    } else {
        d.whole = digits.substr(0, std::size_t(point));
        d.fraction = digits.substr(std::size_t(point));
    }
    normalize(d);
    return d;
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back the same, possibly
    // with an exponent, which parse accepts.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return parse(std::string_view(buffer, std::size_t(result.ptr - buffer)));
}

// Kept apart from fromDouble because widening first would change the digits: 0.1f prints as "0.1",
// but as a double it prints as 0.10000000149011612.
std::optional<Decimal> Decimal::fromFloat(float value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return parse(std::string_view(buffer, std::size_t(result.ptr - buffer)));
}

// `decimals` must not be negative, since it is used as an unsigned length.
Decimal Decimal::fromScaled(std::int64_t scaled, int decimals)
{
    Decimal d;
    d.negative = scaled < 0;
    // The magnitude of INT64_MIN does not fit: go through unsigned.
    std::uint64_t magnitude = d.negative ? 0 - std::uint64_t(scaled) : std::uint64_t(scaled);
    std::string digits = std::to_string(magnitude);
    // Pads until at least one digit stands before the point: 5 with 4 decimals becomes "00005",
    // split into "0" and "0005".
    if (int(digits.size()) <= decimals)
        digits = std::string(std::size_t(decimals) - digits.size() + 1, '0') + digits;
    d.whole = digits.substr(0, digits.size() - std::size_t(decimals));
    d.fraction = digits.substr(digits.size() - std::size_t(decimals));
    normalize(d);
    return d;
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (int(fraction.size()) <= decimals)
        return *this;
    Decimal r = *this;
    // The first dropped digit decides alone, and the sign plays no part, so halves move away from
    // zero.
    const bool up = fraction[std::size_t(decimals)] >= '5';
    r.fraction = fraction.substr(0, std::size_t(decimals));
    if (up) {
        // The carry runs through both parts as one number. 9.996 to 2 places starts as "999",
        // turns to "000" and gets a leading 1.
        std::string digits = r.whole + r.fraction;
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[std::size_t(i)] == '9') {
            digits[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0)
            digits[std::size_t(i)]++;
        else
            digits.insert(digits.begin(), '1');
        // The fraction keeps its length through the carry, so the split counts from the right:
        // "1000" gives "10" and "00".
        r.whole = digits.substr(0, digits.size() - r.fraction.size());
        r.fraction = digits.substr(digits.size() - r.fraction.size());
    }
    // Rounding can leave new trailing zeros, or a zero with a minus sign, as for -0.004 to 2
    // places.
    normalize(r);
    return r;
}

std::optional<std::int64_t> Decimal::toScaled(int decimals) const
{
    const Decimal r = rounded(decimals);
    // The rounded fraction may be shorter than `decimals`, so zeros fill it up: 12.5 with 4
    // decimals gives "125000".
    std::string digits = r.whole + r.fraction + std::string(std::size_t(decimals) - r.fraction.size(), '0');
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        const unsigned digit = unsigned(c - '0');
        // Tested before multiplying, because unsigned arithmetic would wrap silently.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The negative side reaches one further, so the smallest int64 value is accepted.
    const std::uint64_t limit = r.negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                           : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (magnitude > limit)
        return std::nullopt;
    // Negating while still unsigned avoids signed overflow for that smallest value.
    return r.negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

// An empty whole part is written as "0", so a half comes out as "0,5".
std::string Decimal::toText(char separator) const
{
    std::string text;
    if (negative && !isZero())
        text.push_back('-');
    text += whole.empty() ? "0" : whole;
    if (!fraction.empty()) {
        text.push_back(separator);
        text += fraction;
    }
    return text;
}

}

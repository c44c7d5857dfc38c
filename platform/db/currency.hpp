#pragma once

// Currency: a fixed-point amount held as a 64-bit integer scaled by 10 000 (four decimals),
// the ERP's type for money and rates. Parsing is exact; products and quotients round half
// away from zero to four decimals. Plain value type.
// Throws: ConversionError for text that is not a decimal number, std::overflow_error when a
// result leaves the 64-bit range, std::domain_error on division by zero.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole units: Currency(5) is 5,0000.
    constexpr Currency(int units) : m_scaled(std::int64_t(units) * Scale) {}

    static constexpr Currency fromScaled(std::int64_t scaled)
    {
        Currency c;
        c.m_scaled = scaled;
        return c;
    }
    static Currency fromUnits(std::int64_t units);
    // Rounds half away from zero to four decimals (through the value's shortest decimal text,
    // so 2.675 becomes 2,6750 and not 2,6749).
    static Currency fromDouble(double value);
    // "1234.5678", "-0,5", "+3", " 12 " (surrounding blanks ignored), "1e3"; either '.' or ','
    // is the decimal separator, no thousands separators. More than four decimals round half
    // away from zero. Throws ConversionError.
    static Currency parse(std::string_view text);
    static std::optional<Currency> tryParse(std::string_view text);

    constexpr std::int64_t scaled() const { return m_scaled; }
    double toDouble() const { return double(m_scaled) / double(Scale); }
    // Whole units, the fraction rounded half away from zero.
    std::int64_t roundToUnits() const;
    // Rounded half away from zero to 0..4 decimals.
    Currency rounded(int decimals) const;
    // Module text: decimal comma, no thousands separator, trailing zeros of the fraction
    // dropped ("1234,5", "3", "-0,0001").
    std::string toString() const;
    // Decimal point and exactly four decimals ("1234.5000"): the text bound for the server.
    std::string toSqlText() const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t m_scaled = 0;
};

}

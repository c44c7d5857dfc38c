#pragma once

// An exact decimal number as digit strings: the common ground of Currency parsing, NUMERIC
// texts and display masks, so that no value passes through binary floating point on the
// way to a text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db::detail {

struct Decimal {
    bool negative = false;
    std::string whole;     // no leading zeros; empty for 0
    std::string fraction;  // no trailing zeros

    bool isZero() const { return whole.empty() && fraction.empty(); }

    // "-12.50", "12,5", "+3", "1e-3", " 7 "; nullopt for anything else.
    static std::optional<Decimal> parse(std::string_view text);
    // The shortest decimal text that reads back to `value` (nullopt for NaN or infinity).
    static std::optional<Decimal> fromDouble(double value);
    static std::optional<Decimal> fromFloat(float value);
    static Decimal fromScaled(std::int64_t scaled, int decimals);

    // Rounded half away from zero to `decimals` places.
    Decimal rounded(int decimals) const;
    // The value times 10^decimals, rounded half away from zero; nullopt on overflow.
    std::optional<std::int64_t> toScaled(int decimals) const;
    // Module text: "-1234,5", "0", "3".
    std::string toText(char separator = ',') const;
};

void normalize(Decimal& value);

}

/*
 * Money arithmetic on integers scaled by 10 000. Operators compute in 128 bits, drop surplus
 * digits with divideRounded() where needed and return through narrow(), which throws rather than
 * wraps. Text and doubles come in through detail::Decimal, whose toScaled(4) yields the stored
 * integer or nothing when it does not fit.
 */
#include "platform/db/currency.hpp"

#include "platform/db/detail/decimal.hpp"
#include "platform/db/errors.hpp"

#include <limits>
#include <stdexcept>

namespace db {

namespace {

using Wide = __int128;

std::int64_t narrow(Wide value)
{
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Currency overflow");
    return std::int64_t(value);
}

// a / b rounded half away from zero.
Wide divideRounded(Wide a, Wide b)
{
    // The sign is set aside and the magnitudes divided, so halves move away from zero on both
    // sides: -25000 / 10000 leaves remainder 5000, twice that reaches 10000, and the result is -3.
    const bool negative = (a < 0) != (b < 0);
    const Wide ma = a < 0 ? -a : a;
    const Wide mb = b < 0 ? -b : b;
    Wide q = ma / mb;
    if ((ma % mb) * 2 >= mb)
        ++q;
    return negative ? -q : q;
}

}

Currency Currency::fromUnits(std::int64_t units)
{
    return fromScaled(narrow(Wide(units) * Scale));
}

Currency Currency::fromDouble(double value)
{
    const auto decimal = detail::Decimal::fromDouble(value);
    if (!decimal)
        throw ConversionError("Invalid currency value");
    const auto scaled = decimal->toScaled(4);
    if (!scaled)
        throw std::overflow_error("Currency overflow");
    return fromScaled(*scaled);
}

// Bad text and an out-of-range value both give nullopt; parse() tells them apart only by its
// message.
std::optional<Currency> Currency::tryParse(std::string_view text)
{
    const auto decimal = detail::Decimal::parse(text);
    if (!decimal)
        return std::nullopt;
    const auto scaled = decimal->toScaled(4);
    if (!scaled)
        return std::nullopt;
    return fromScaled(*scaled);
}

Currency Currency::parse(std::string_view text)
{
    const auto decimal = detail::Decimal::parse(text);
    if (!decimal)
        throw ConversionError("'" + std::string(text) + "' is not a valid currency value");
    const auto scaled = decimal->toScaled(4);
    if (!scaled)
        throw ConversionError("'" + std::string(text) + "' is out of the currency range");
    return fromScaled(*scaled);
}

std::int64_t Currency::roundToUnits() const
{
    // Needs no narrow(): a 64-bit value divided by 10 000 always fits.
    return std::int64_t(divideRounded(m_scaled, Scale));
}

Currency Currency::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    Wide step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    // For 2 decimals step is 100, so 12350 (1,2350) becomes 124 * 100 = 12400. Rounding up near
    // the 64-bit limit can pass it, hence narrow().
    return fromScaled(narrow(divideRounded(m_scaled, step) * step));
}

std::string Currency::toString() const
{
    return detail::Decimal::fromScaled(m_scaled, 4).toText(',');
}

std::string Currency::toSqlText() const
{
    detail::Decimal d = detail::Decimal::fromScaled(m_scaled, 4);
    std::string text = d.negative ? "-" : "";
    text += d.whole.empty() ? "0" : d.whole;
    text += '.';
    // Pads on the right: a fraction of "5" becomes "5000".
    text += d.fraction + std::string(4 - d.fraction.size(), '0');
    return text;
}

Currency Currency::operator-() const
{
    // Widened first, because the lowest 64-bit value has no positive counterpart; narrow() then
    // throws.
    return fromScaled(narrow(-Wide(m_scaled)));
}

Currency& Currency::operator+=(Currency other)
{
    m_scaled = narrow(Wide(m_scaled) + other.m_scaled);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    m_scaled = narrow(Wide(m_scaled) - other.m_scaled);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    // The raw product carries Scale twice, so one is divided out: 15000 * 25000 / 10000 = 37500,
    // that is 1,5 * 2,5 = 3,75.
    m_scaled = narrow(divideRounded(Wide(m_scaled) * other.m_scaled, Scale));
    return *this;
}

Currency& Currency::operator/=(Currency other)
{
    if (other.m_scaled == 0)
        throw std::domain_error("Currency division by zero");
    // Scaling the dividend first keeps the four decimals: 1 / 3 is 10000 * 10000 / 30000 = 3333.
    m_scaled = narrow(divideRounded(Wide(m_scaled) * Scale, other.m_scaled));
    return *this;
}

}

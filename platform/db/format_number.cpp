/*
 * Turns numbers into display text, with ',' before the decimals and '.' between thousands, and
 * reads numbers back from text. A double, float, Currency or decimal text becomes a Decimal, which
 * goes to generalText or, with a mask, to formatMasked. That one splits the mask into sections,
 * picks one by the sign of the rounded value and passes it to applySection, which measures it with
 * shapeOf and then walks it again to write the digits. The parsers come in pairs: one returns
 * nullopt on failure, the other throws ConversionError.
 */
#include "platform/db/format.hpp"

#include "platform/db/detail/decimal.hpp"
#include "platform/db/errors.hpp"

#include <charconv>
#include <vector>

// Numbers: the general text of a double and the classic display masks, all over exact
// decimal digits (detail::Decimal), so no binary rounding reaches a text.

namespace db {

using detail::Decimal;

namespace {

// Writes plain digits up to 15 integer digits and down to 0.00001, and an exponent form outside
// that range. The small limit counts zeros after the point: 0.00001 has four and stays plain,
// 0.000001 has five and becomes 1E-6.
std::string generalText(const Decimal& d)
{
    std::size_t leadingZeros = 0;
    if (d.whole.empty())
        while (leadingZeros < d.fraction.size() && d.fraction[leadingZeros] == '0')
            ++leadingZeros;
    const bool tooBig = d.whole.size() > 15;
    const bool tooSmall = d.whole.empty() && !d.fraction.empty() && leadingZeros >= 5;
    if (!tooBig && !tooSmall)
        return d.toText(',');
    std::string digits = d.whole + d.fraction;
    // Exponent of the first digit in the joined string, lowered below by each leading zero
    // dropped. For 0.000001234 it starts at -1, five zeros go, and the text is 1,234E-6.
    int exponent = int(d.whole.size()) - 1;
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    exponent -= int(first);
    digits.erase(0, first);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = d.negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += ',';
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
}

// Cuts the mask at each ';' outside quotes, so "0;'a;b'" gives two sections. The result has at
// least one entry, even for an empty mask, which is why callers may read sections[0] unchecked.
// The views point into the mask and keep their quotes.
std::vector<std::string_view> splitSections(std::string_view mask)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(mask.substr(start));
    return sections;
}

// What one section asks for, counted before any digit is written. "#,##0.0#" gives integerPlaces
// 4, minIntegerDigits 1, maxDecimals 2, minDecimals 1 and thousands true.
struct SectionShape {
    int integerPlaces = 0;
    int minIntegerDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool thousands = false;
    bool hasPlaceholder = false;
};

SectionShape shapeOf(std::string_view section)
{
    SectionShape shape;
    bool afterPoint = false;
    int firstZero = -1;
    char quote = 0;
    for (char c : section) {
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '0' || c == '#') {
            shape.hasPlaceholder = true;
            if (afterPoint) {
                ++shape.maxDecimals;
                // The last '0' after the point sets the minimum, so a '#' before it is forced as
                // well: ".#0" needs two decimals.
                if (c == '0')
                    shape.minDecimals = shape.maxDecimals;
            } else {
                if (c == '0' && firstZero < 0)
                    firstZero = shape.integerPlaces;
                ++shape.integerPlaces;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            shape.thousands = true;
        }
    }
    // Places from the leftmost '0' to the point are all mandatory, even those written '#': "#0##"
    // has four places, firstZero 1 and so at least 3 digits.
    shape.minIntegerDigits = firstZero < 0 ? 0 : shape.integerPlaces - firstZero;
    return shape;
}

// Rounds to the section's decimals, pads both sides with zeros to the minimums, then replaces
// placeholders while copying literals. With "#,##0.00", 1234567.5 becomes 1.234.567,50. The sign
// of value itself is not looked at; the caller asks for a minus through withSign.
std::string applySection(std::string_view section, const Decimal& value, bool withSign)
{
    const SectionShape shape = shapeOf(section);
    const Decimal r = value.rounded(shape.maxDecimals);
    std::string whole = r.whole;
    if (int(whole.size()) < shape.minIntegerDigits)
        whole.insert(0, std::size_t(shape.minIntegerDigits) - whole.size(), '0');
    std::string fraction = r.fraction;
    if (int(fraction.size()) < shape.minDecimals)
        fraction.append(std::size_t(shape.minDecimals) - fraction.size(), '0');

    std::string out;
    // Tested after rounding, so a value that rounds to zero in this section gets no minus.
    if (withSign && !r.isZero())
        out.push_back('-');
    const int length = int(whole.size());
    auto emitDigit = [&](int position) {  // position counted from the right, 0 = units
        out.push_back(whole[std::size_t(length - 1 - position)]);
        // A separator follows each digit whose position is a multiple of 3, except the units.
        // Wherever the ',' stands before the point in the mask, the groups are the same.
        if (shape.thousands && position > 0 && position % 3 == 0)
            out.push_back('.');
    };
    int integerIndex = 0;
    int decimalIndex = 0;
    bool afterPoint = false;
    bool pointWritten = false;
    auto emitPoint = [&] {
        // No decimal mark is written when there are no decimals to follow it, and a second '.' in
        // the mask adds none.
        if (!pointWritten && !fraction.empty()) {
            out.push_back(',');
            pointWritten = true;
        }
    };
    auto emitWholeWithoutPlaces = [&] {
        for (int p = length - 1; p >= 0; --p)
            emitDigit(p);
    };
    char quote = 0;
    for (char c : section) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out.push_back(c);
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == '0' || c == '#') && !afterPoint) {
            const int position = shape.integerPlaces - 1 - integerIndex;
            // The first placeholder also takes the digits that have no place of their own, so a
            // number wider than its mask is not cut. With four places and seven digits, positions
            // 6 to 4 are written here and position 3 just below.
            if (integerIndex == 0)
                for (int p = length - 1; p > position; --p)
                    emitDigit(p);
            // Places beyond the number's padded length write nothing: 5 in "#,##0" gives just 5.
            if (position < length)
                emitDigit(position);
            ++integerIndex;
        } else if (c == '.') {
            // A mask such as ".00" has no integer place to trigger the digits, so they are written
            // on reaching the point: 12.5 gives 12,50.
            if (!afterPoint && shape.integerPlaces == 0)
                emitWholeWithoutPlaces();
            afterPoint = true;
            emitPoint();
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (decimalIndex < int(fraction.size()))
                out.push_back(fraction[std::size_t(decimalIndex)]);
            ++decimalIndex;
        } else if (c == ',') {
            // thousands marker: written by the digits
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Sections stand for positive, negative and zero, in that order. An empty or absent second or
// third section falls back to the first.
std::string formatMasked(std::string_view mask, const Decimal& value)
{
    if (mask.empty())
        return generalText(value);
    const auto sections = splitSections(mask);
    if (!shapeOf(sections[0]).hasPlaceholder && sections.size() == 1)
        return std::string(sections[0]);
    Decimal magnitude = value;
    magnitude.negative = false;
    // Zero is judged after rounding to the first section's decimals, and before the sign: -0.004
    // under "0.00;(0.00)" prints 0,00, not (0,00).
    const Decimal roundedFirst = magnitude.rounded(shapeOf(sections[0]).maxDecimals);
    if (roundedFirst.isZero()) {
        if (sections.size() >= 3 && !sections[2].empty())
            return applySection(sections[2], magnitude, false);
        return applySection(sections[0], magnitude, false);
    }
    if (value.negative) {
        // The negative section gets the magnitude without a minus, since it carries its own
        // marking: -1.5 under "0.00;(0.00)" is (1,50). The fallback to the first section adds the
        // minus.
        if (sections.size() >= 2 && !sections[1].empty())
            return applySection(sections[1], magnitude, false);
        return applySection(sections[0], magnitude, true);
    }
    return applySection(sections[0], magnitude, false);
}

}

std::string floatToString(double value)
{
    const auto d = Decimal::fromDouble(value);
    // A NaN is the one value unequal to itself; what remains here is told apart by sign.
    if (!d)
        return value != value ? "NAN" : (value < 0 ? "-INF" : "INF");
    return generalText(*d);
}

std::string floatToString(float value)
{
    const auto d = Decimal::fromFloat(value);
    if (!d)
        return value != value ? "NAN" : (value < 0 ? "-INF" : "INF");
    return generalText(*d);
}

std::string integerToString(std::int64_t value)
{
    return std::to_string(value);
}

std::string formatFloat(std::string_view mask, double value)
{
    const auto d = Decimal::fromDouble(value);
    // A value with no Decimal form ignores the mask and prints as NAN, INF or -INF.
    if (!d)
        return floatToString(value);
    return formatMasked(mask, *d);
}

std::string formatFloat(std::string_view mask, Currency value)
{
    // The scaled integer enters with four decimals, so a Currency does not pass through a double.
    return formatMasked(mask, Decimal::fromScaled(value.scaled(), 4));
}

std::string formatDecimal(std::string_view mask, std::string_view decimalText)
{
    const auto d = Decimal::parse(decimalText);
    if (!d)
        throw ConversionError("'" + std::string(decimalText) + "' is not a valid number");
    return formatMasked(mask, *d);
}

// Normalises the text through Decimal first, because std::from_chars takes '.' alone as decimal
// mark, whatever the locale. A number outside the range of double gives nullopt, not infinity.
std::optional<double> tryParseFloat(std::string_view text)
{
    const auto d = Decimal::parse(text);
    if (!d)
        return std::nullopt;
    const std::string plain = d->toText('.');
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

double parseFloat(std::string_view text)
{
    if (auto value = tryParseFloat(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

// Accepts the texts that Decimal::parse accepts, the same as tryParseFloat; toScaled(0) then
// settles the integer.
std::optional<std::int64_t> tryParseInteger(std::string_view text)
{
    const auto d = Decimal::parse(text);
    if (!d)
        return std::nullopt;
    return d->toScaled(0);
}

std::int64_t parseInteger(std::string_view text)
{
    if (auto value = tryParseInteger(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

}

#pragma once

// Locale-free formatting and parsing in the module's formats. Every function takes its
// format per call; the machine's locale (LC_ALL, LC_NUMERIC, ...) never changes a byte.
//
// Texts of values:
//   date        "dd/mm/yyyy"
//   date-time   "dd/mm/yyyy hh:nn:ss"; a value at midnight is written as the date alone
//   numbers     decimal comma, no thousands separator; a double is written with the fewest
//               digits that read back to the same double ("12,5", "0,1", "3", "1E20")
//   the zero DateTime ("no date") is written as "" by every date formatter
//
// Display masks of formatFloat, in the classic notation: sections "positive;negative;zero";
// '0' a digit always shown, '#' a digit shown when significant, '.' the place of the decimal
// separator (written ','), ',' anywhere before it turns on thousands separators (written '.'),
// text in '...' or "..." and any other character is copied as it stands. The value is
// rounded half away from zero to the mask's decimals. A negative value uses the second
// section without its own sign, or the first with a leading '-'; a value that rounds to zero
// uses the third section when there is one. An empty mask gives floatToString.
// Examples: "#,##0.00" 1234.5 -> "1.234,50"; "0.000" 2 -> "2,000"; ",0.00" 1234 -> "1.234,00".
//
// Date masks of formatDateTime: d dd ddd dddd (day, Portuguese day names), m mm mmm mmmm
// (month; after h or hh they mean minutes), yy yyyy, h hh, n nn, s ss, z zzz, '/' and ':' as
// they stand, quoted text copied. Examples: "dd/mm/yyyy", "mm/yyyy", "yyyy", "ddmmyyyy",
// "hh:nn:ss".
//
// Parsing throws db::ConversionError; the try... forms return std::nullopt instead.

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

std::string dateToString(DateTime value);
std::string dateTimeToString(DateTime value);
std::string timeToString(DateTime value);  // "hh:nn:ss"
std::string floatToString(double value);
std::string floatToString(float value);
std::string integerToString(std::int64_t value);

std::string formatFloat(std::string_view mask, double value);
// The same masks over an exact amount: no binary rounding on the way.
std::string formatFloat(std::string_view mask, Currency value);
// The same masks over an exact decimal text ("-12345678901234.56789", point or comma), as
// NUMERIC columns arrive from the server. Throws ConversionError for other text.
std::string formatDecimal(std::string_view mask, std::string_view decimalText);

std::string formatDateTime(std::string_view mask, DateTime value);

// "dd/mm/yyyy", "dd/mm/yyyy hh:nn", "dd/mm/yyyy hh:nn:ss" (also ".zzz"); day and month may
// have one digit; blanks around are ignored.
DateTime parseDateTime(std::string_view text);
std::optional<DateTime> tryParseDateTime(std::string_view text);
// Decimal text with comma or point: "12,5", "-0.5", "1e-3", "+7"; blanks around ignored.
double parseFloat(std::string_view text);
std::optional<double> tryParseFloat(std::string_view text);
// A whole number, or a decimal text rounded half away from zero.
std::int64_t parseInteger(std::string_view text);
std::optional<std::int64_t> tryParseInteger(std::string_view text);

}

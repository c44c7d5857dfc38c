/*
 * Pins down, character by character, what the db formatting functions write and which texts the
 * parsing functions take or refuse. The larger tables share one pattern: a case struct pairs an
 * input with its expected result, a parameterised fixture runs one assertion per row, and a
 * PrintTo overload gives the row a readable form in gtest's output. Plain tests cover what does
 * not fit a table, such as exact decimals, unset dates and refused input. Masks are written with a
 * comma for thousands and a point for decimals, while the resulting text has the two swapped.
 */
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"

#include "printers.hpp"

#include <gtest/gtest.h>

#include <ostream>

using db::Currency;
using db::DateTime;

struct FloatMaskCase {
    const char* mask;
    double value;
    const char* expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const FloatMaskCase& c, std::ostream* out)
{
    *out << '"' << c.mask << "\" " << c.value;
}

class FormatFloatMask : public ::testing::TestWithParam<FloatMaskCase> {};

TEST_P(FormatFloatMask, WritesTheClassicDisplayMasks)
{
    const auto& c = GetParam();
    EXPECT_EQ(db::formatFloat(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

// Rounding comes before the text is laid out: 999.995 carries to 1000 and so gains a thousands
// point, and -0.001 becomes zero and loses its sign. Halves go away from zero, so 12.5 gives 13
// and -12.5 gives -13. A percent sign is only appended, with no multiplication by 100. With
// sections, -5 takes the second one, whose brackets replace the minus, and 0.001 takes the third
// because it rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFloatMask,
    ::testing::Values(FloatMaskCase{"#,##0.00", 1234.5, "1.234,50"},
                      FloatMaskCase{"#,##0.00", 1234567.891, "1.234.567,89"},
                      FloatMaskCase{"#,##0.00", 0, "0,00"},
                      FloatMaskCase{"#,##0.00", -1234.5, "-1.234,50"},
                      FloatMaskCase{"#,##0.00", 999.995, "1.000,00"},
                      FloatMaskCase{"#,##0.00", 2.675, "2,68"},  // decimal, not binary, rounding
                      FloatMaskCase{"#,##0.00", -0.001, "0,00"},
                      FloatMaskCase{"0.000", 2, "2,000"},
                      FloatMaskCase{"0.000", 0.0005, "0,001"},
                      FloatMaskCase{",0.00", 1234, "1.234,00"},
                      FloatMaskCase{",0.00", 123, "123,00"},
                      FloatMaskCase{"0", 12.5, "13"},
                      FloatMaskCase{"0", -12.5, "-13"},
                      FloatMaskCase{"0", 0.4, "0"},
                      FloatMaskCase{"#.##", 3, "3"},
                      FloatMaskCase{"#.##", 3.1, "3,1"},
                      FloatMaskCase{"#", 0, ""},
                      FloatMaskCase{"000000", 42, "000042"},
                      FloatMaskCase{"0.00%", 12.345, "12,35%"},
                      FloatMaskCase{"'R$ '#,##0.00", 1500, "R$ 1.500,00"},
                      FloatMaskCase{"#,##0.00;(#,##0.00)", -5, "(5,00)"},
                      FloatMaskCase{"#,##0.00;(#,##0.00);'zero'", 0.001, "zero"},
                      FloatMaskCase{"", 12.5, "12,5"}));

TEST(FormatFloat, ExactValuesStayExact)
{
    // These values have more significant digits than a double can hold, so a detour through double
    // on the way to the text would change the last digits.
    EXPECT_EQ(db::formatFloat("#,##0.0000", Currency::parse("12345678901234.5678")), "12.345.678.901.234,5678");
    EXPECT_EQ(db::formatDecimal("#,##0.00", "12345678901234567890.125"), "12.345.678.901.234.567.890,13");
    // The dropped digit is exactly half of the last place kept, and it rounds up to one millionth
    // instead of vanishing.
    EXPECT_EQ(db::formatDecimal("0.000000", "0.0000005"), "0,000001");
    EXPECT_THROW(db::formatDecimal("0", "NaN"), db::ConversionError);
}

struct FloatTextCase {
    double value;
    const char* expected;
};

void PrintTo(const FloatTextCase& c, std::ostream* out)
{
    *out << c.value;
}

class FloatToString : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatToString, IsTheShortestTextThatReadsBack)
{
    EXPECT_EQ(db::floatToString(GetParam().value), GetParam().expected);
}

// Very large and very small values switch to an exponent with a capital E and no plus sign, as
// 1e20 does. A fifteen-digit whole number and 0.0001 are still written out in full.
INSTANTIATE_TEST_SUITE_P(Table, FloatToString,
                         ::testing::Values(FloatTextCase{12.5, "12,5"}, FloatTextCase{3.0, "3"},
                                           FloatTextCase{0.1 + 0.2, "0,30000000000000004"},
                                           FloatTextCase{-0.5, "-0,5"}, FloatTextCase{0.0, "0"},
                                           FloatTextCase{1e20, "1E20"}, FloatTextCase{1.5e-7, "1,5E-7"},
                                           FloatTextCase{123456789012345.0, "123456789012345"},
                                           FloatTextCase{0.0001, "0,0001"}));

struct DateMaskCase {
    const char* mask;
    const char* expected;
};

void PrintTo(const DateMaskCase& c, std::ostream* out)
{
    *out << '"' << c.mask << '"';
}

class FormatDateTimeMask : public ::testing::TestWithParam<DateMaskCase> {};

TEST_P(FormatDateTimeMask, WritesTheModuleMasks)
{
    // Month, day, hour, minute and second all differ and have one digit, so swapped parts or a
    // lost leading zero show up. The 45 milliseconds must come out as 045 under zzz.
    const DateTime value = DateTime::fromParts(2024, 3, 5, 7, 8, 9, 45);
    EXPECT_EQ(db::formatDateTime(GetParam().mask, value), GetParam().expected);
}

// The letters mm are ambiguous: they mean the month in "mm/yyyy" but the minutes in "hh:mm", while
// nn gives minutes in these masks. Quoted text is copied as it is, which keeps the d of 'de' from
// being read as a day. Day and month names are Portuguese.
INSTANTIATE_TEST_SUITE_P(Table, FormatDateTimeMask,
                         ::testing::Values(DateMaskCase{"dd/mm/yyyy", "05/03/2024"},
                                           DateMaskCase{"mm/yyyy", "03/2024"}, DateMaskCase{"yyyy", "2024"},
                                           DateMaskCase{"ddmmyyyy", "05032024"},
                                           DateMaskCase{"hh:nn:ss", "07:08:09"},
                                           DateMaskCase{"hh:mm", "07:08"},  // minutes after hours
                                           DateMaskCase{"d/m/yy", "5/3/24"},
                                           DateMaskCase{"DD/MM/YYYY", "05/03/2024"},
                                           DateMaskCase{"yyyy-mm-dd hh:nn:ss.zzz", "2024-03-05 07:08:09.045"},
                                           DateMaskCase{"dddd, d 'de' mmmm", "terça-feira, 5 de março"},
                                           DateMaskCase{"ddd mmm", "ter mar"}));

TEST(FormatDateTime, TextsOfDatesAndDateTimes)
{
    EXPECT_EQ(db::dateToString(DateTime::fromDate(2024, 12, 1)), "01/12/2024");
    // A time of exactly midnight is left out, and a single second past it brings the whole time
    // part back.
    EXPECT_EQ(db::dateTimeToString(DateTime::fromDate(2024, 12, 1)), "01/12/2024");
    EXPECT_EQ(db::dateTimeToString(DateTime::fromParts(2024, 12, 1, 0, 0, 1)), "01/12/2024 00:00:01");
    // A default-constructed DateTime has no date to show, so it gives empty text under a mask as
    // well.
    EXPECT_EQ(db::dateToString(DateTime()), "");
    EXPECT_EQ(db::formatDateTime("yyyy", DateTime()), "");
}

struct ParseDateCase {
    const char* text;
    DateTime expected;
};

void PrintTo(const ParseDateCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ParseDateTime : public ::testing::TestWithParam<ParseDateCase> {};

TEST_P(ParseDateTime, ReadsTheModuleFormat)
{
    EXPECT_EQ(db::parseDateTime(GetParam().text), GetParam().expected) << GetParam().text;
}

// The day comes first, so 1/2/2024 is 1 February. Digits after the point are a fraction of a
// second, which makes .5 equal to 500 milliseconds and not 5.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDateTime,
    ::testing::Values(ParseDateCase{"31/01/2024", DateTime::fromDate(2024, 1, 31)},
                      ParseDateCase{"1/2/2024", DateTime::fromDate(2024, 2, 1)},
                      ParseDateCase{" 31/01/2024 ", DateTime::fromDate(2024, 1, 31)},
                      ParseDateCase{"31/01/2024 10:20", DateTime::fromParts(2024, 1, 31, 10, 20)},
                      ParseDateCase{"31/01/2024 10:20:30", DateTime::fromParts(2024, 1, 31, 10, 20, 30)},
                      ParseDateCase{"31/01/2024 10:20:30.5", DateTime::fromParts(2024, 1, 31, 10, 20, 30, 500)}));

TEST(ParseDateTime, RefusesOtherText)
{
    // Shape alone is not enough: 31/02/2024 looks right but names no real day. The whole text must
    // also be used up, so one trailing letter is refused.
    for (const char* text : {"", "2024-01-31", "31/02/2024", "31/01/24", "31/01/2024 25:00", "31/01/2024x", "hoje"})
        EXPECT_THROW(db::parseDateTime(text), db::ConversionError) << text;
    EXPECT_FALSE(db::tryParseDateTime("x").has_value());
}

TEST(ParseFloat, TakesCommaOrPoint)
{
    EXPECT_DOUBLE_EQ(db::parseFloat("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(db::parseFloat("-0.5"), -0.5);
    EXPECT_DOUBLE_EQ(db::parseFloat(" 1e-3 "), 0.001);
    // EXPECT_EQ is deliberate here, since EXPECT_DOUBLE_EQ would accept a result a few units off
    // in the last place.
    EXPECT_EQ(db::parseFloat("0,1"), 0.1);  // correctly rounded, as the compiler reads 0.1
    // Thousands separators are not accepted on input, so text written with a grouping mask cannot
    // simply be parsed back.
    EXPECT_THROW(db::parseFloat("1.234,5"), db::ConversionError);
    EXPECT_THROW(db::parseFloat("abc"), db::ConversionError);
    // A fraction is rounded, not cut off or refused.
    EXPECT_EQ(db::parseInteger("12,5"), 13);
    EXPECT_EQ(db::parseInteger("-7"), -7);
    EXPECT_THROW(db::parseInteger("sete"), db::ConversionError);
}

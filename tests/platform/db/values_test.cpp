/*
 * Pins down the values that carry database fields, with no database involved: DateTime as a count
 * of days, Currency as an integer number of ten-thousandths, and Variant, which can hold either of
 * them as well as numbers, text, null and nothing. The first two are tested before Variant because
 * its conversions produce and accept them. Display text has a decimal comma and day-first dates,
 * while SQL text has a decimal point. Input that cannot be converted throws ConversionError, and
 * Currency arithmetic outside its range throws standard exceptions.
 */
#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"
#include "platform/db/variant.hpp"

#include "printers.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

using db::Currency;
using db::DateTime;
using db::Variant;
using db::VariantKind;

// --- DateTime ------------------------------------------------------------------------------

TEST(DateTime, EpochIsThe30thOfDecember1899)
{
    // The whole part of the count is the date and the fraction is the time of day, so noon on day
    // 1 is 1.5.
    EXPECT_EQ(DateTime::fromDate(1899, 12, 30).days(), 0.0);
    EXPECT_EQ(DateTime::fromDate(1899, 12, 31).days(), 1.0);
    EXPECT_EQ(DateTime::fromDate(2000, 1, 1).days(), 36526.0);
    EXPECT_EQ(DateTime::fromParts(1899, 12, 31, 12).days(), 1.5);
    EXPECT_TRUE(DateTime().isZero());
}

TEST(DateTime, DaysBeforeTheEpochCountTheirTimeForward)
{
    // Before the epoch the sign belongs to the date alone: the 29th is -1 and six hours add 0.25
    // to its size, giving -1.25 and not -0.75. Reading the parts has to treat the fraction as
    // positive again.
    const DateTime sixAm = DateTime::fromParts(1899, 12, 29, 6);
    EXPECT_EQ(sixAm.days(), -1.25);
    const auto p = sixAm.parts();
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 6);
    // One day later is 06:00 on the epoch day, 0.25. Adding 1 to the stored -1.25 would give
    // -0.25, so the sum cannot be made on the raw count.
    EXPECT_EQ(sixAm.addDays(1.0).days(), 0.25);
}

TEST(DateTime, DecomposesToTheMillisecond)
{
    // The last millisecond of a leap day: a fraction of a day is inexact in binary, and the
    // smallest error could lose a millisecond or carry into 1 March.
    const DateTime value = DateTime::fromParts(2024, 2, 29, 23, 59, 59, 999);
    const auto p = value.parts();
    EXPECT_EQ(p.year, 2024);
    EXPECT_EQ(p.month, 2);
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 23);
    EXPECT_EQ(p.minute, 59);
    EXPECT_EQ(p.second, 59);
    EXPECT_EQ(p.millisecond, 999);
    EXPECT_EQ(value.datePart(), DateTime::fromDate(2024, 2, 29));
    EXPECT_TRUE(value.hasTime());
    EXPECT_FALSE(value.datePart().hasTime());
}

TEST(DateTime, RefusesDatesThatDoNotExist)
{
    // Impossible dates are refused and not rolled over to 1 March or to January of the next year;
    // hour 24 is refused in the same way.
    EXPECT_THROW(DateTime::fromDate(2023, 2, 29), db::ConversionError);
    EXPECT_THROW(DateTime::fromDate(2024, 13, 1), db::ConversionError);
    EXPECT_THROW(DateTime::fromParts(2024, 1, 1, 24), db::ConversionError);
    EXPECT_NO_THROW(DateTime::fromDate(2024, 2, 29));
}

struct MonthStep {
    DateTime from;
    int months;
    DateTime expected;
};

void PrintTo(const MonthStep& c, std::ostream* out)
{
    *out << db::dateToString(c.from) << " + " << c.months;
}

class DateTimeAddMonths : public ::testing::TestWithParam<MonthStep> {};

TEST_P(DateTimeAddMonths, ClampsTheDayToTheTargetMonth)
{
    const auto& c = GetParam();
    // Compared as text, so the time of day is checked too and a failure shows readable dates.
    EXPECT_EQ(db::dateTimeToString(c.from.addMonths(c.months)), db::dateTimeToString(c.expected));
}

// 31 January plus one month is 29 February in 2024 and 28 February in 2023. Going back 13 months
// from January 2024 crosses two year ends, to December 2022. In the last row the day is clamped
// from 31 to 30 while the time 10:30 stays.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeAddMonths,
    ::testing::Values(MonthStep{DateTime::fromDate(2024, 1, 31), 1, DateTime::fromDate(2024, 2, 29)},
                      MonthStep{DateTime::fromDate(2023, 1, 31), 1, DateTime::fromDate(2023, 2, 28)},
                      MonthStep{DateTime::fromDate(2024, 3, 31), -1, DateTime::fromDate(2024, 2, 29)},
                      MonthStep{DateTime::fromDate(2024, 12, 15), 1, DateTime::fromDate(2025, 1, 15)},
                      MonthStep{DateTime::fromDate(2024, 1, 15), -13, DateTime::fromDate(2022, 12, 15)},
                      MonthStep{DateTime::fromParts(2024, 5, 31, 10, 30), 1, DateTime::fromParts(2024, 6, 30, 10, 30)}));

TEST(DateTime, MonthBoundsAndWeekday)
{
    // The time of 08:00 must be gone from both month bounds, as they are compared with plain
    // dates.
    const DateTime d = DateTime::fromParts(2024, 2, 10, 8);
    EXPECT_EQ(d.firstDayOfMonth(), DateTime::fromDate(2024, 2, 1));
    EXPECT_EQ(d.lastDayOfMonth(), DateTime::fromDate(2024, 2, 29));
    // The week is numbered from Sunday as 1 to Saturday as 7.
    EXPECT_EQ(DateTime::fromDate(2024, 2, 10).dayOfWeek(), 7);  // a Saturday
    EXPECT_EQ(DateTime::fromDate(2024, 2, 11).dayOfWeek(), 1);  // a Sunday
}

TEST(DateTime, NowIsTheLocalClock)
{
    const double before = DateTime::now().days();
    EXPECT_GT(before, DateTime::fromDate(2020, 1, 1).days());
    // The unit is a day, so this allows up to an hour between the two readings.
    EXPECT_LT(DateTime::now().days() - before, 1.0 / 24);
}

// --- Currency ------------------------------------------------------------------------------

struct CurrencyParse {
    const char* text;
    // The amount times 10000, so -0.5 is -5000.
    std::int64_t scaled;
};

void PrintTo(const CurrencyParse& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class CurrencyParsing : public ::testing::TestWithParam<CurrencyParse> {};

TEST_P(CurrencyParsing, IsExact)
{
    EXPECT_EQ(Currency::parse(GetParam().text).scaled(), GetParam().scaled);
}

// Point and comma both serve as the decimal mark. Digits past the fourth decimal round half away
// from zero: 0.00005 gives 1, but 0.00004999 gives 0, so the cut digits must be judged together
// and not rounded one after another. The two longest values need more digits than a double holds,
// which rules out parsing through one; the larger is the top of the 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyParsing,
    ::testing::Values(CurrencyParse{"1234.5678", 12345678}, CurrencyParse{"-0.5", -5000},
                      CurrencyParse{"-0,5", -5000}, CurrencyParse{"12,5", 125000},
                      CurrencyParse{"+3", 30000}, CurrencyParse{" 7 ", 70000}, CurrencyParse{"0", 0},
                      CurrencyParse{".25", 2500}, CurrencyParse{"1e3", 10000000},
                      CurrencyParse{"0.00005", 1}, CurrencyParse{"-0.00005", -1},
                      CurrencyParse{"0.00004999", 0},
                      CurrencyParse{"922337203685477.5807", INT64_MAX},
                      CurrencyParse{"12345678901234.5678", 123456789012345678}));

TEST(Currency, RefusesWhatIsNoNumber)
{
    // With a point and a comma together the text is refused, so thousands separators are not
    // accepted. The last entry is one ten-thousandth above the largest value.
    for (const char* text : {"", "abc", "1.234,56", "12a", "--1", "922337203685477.5808"})
        EXPECT_THROW(Currency::parse(text), db::ConversionError) << text;
    // The same refusal, reported as an empty result and not as an exception.
    EXPECT_FALSE(Currency::tryParse("x").has_value());
}

struct CurrencyOp {
    const char* a;
    char op;
    const char* b;
    const char* expected;  // module text
};

void PrintTo(const CurrencyOp& c, std::ostream* out)
{
    *out << c.a << " " << c.op << " " << c.b;
}

class CurrencyArithmetic : public ::testing::TestWithParam<CurrencyOp> {};

TEST_P(CurrencyArithmetic, RoundsHalfAwayFromZero)
{
    const auto& c = GetParam();
    const Currency a = Currency::parse(c.a);
    const Currency b = Currency::parse(c.b);
    // Starts from the default value, and the table uses just the four operators handled below.
    Currency r;
    switch (c.op) {
    case '+': r = a + b; break;
    case '-': r = a - b; break;
    case '*': r = a * b; break;
    case '/': r = a / b; break;
    }
    EXPECT_EQ(r.toString(), c.expected);
}

// In ten-thousandths, 1.0001 * 0.5 is 10001 * 5000 / 10000 = 5000.5, which rounds to 5001. The
// product of 1000000000 and 1000 passes through 10^20, beyond 64 bits, although the result fits,
// so the step between has to be wider. Division rounds the same way: 20 / 3 ends at 66667 and 10 /
// 3 at 33333.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyArithmetic,
    ::testing::Values(CurrencyOp{"0.1", '+', "0.2", "0,3"}, CurrencyOp{"1", '-', "1.0001", "-0,0001"},
                      CurrencyOp{"1.0001", '*', "0.5", "0,5001"},    // 0,50005 up
                      CurrencyOp{"-1.0001", '*', "0.5", "-0,5001"},  // away from zero
                      CurrencyOp{"1.0003", '*', "0.5", "0,5002"},    // 0,50015 up
                      CurrencyOp{"10", '/', "3", "3,3333"}, CurrencyOp{"20", '/', "3", "6,6667"},
                      CurrencyOp{"-20", '/', "3", "-6,6667"},
                      CurrencyOp{"1000000000", '*', "1000", "1000000000000"},
                      CurrencyOp{"12345678901234.5678", '+', "0", "12345678901234,5678"}));

TEST(Currency, GuardsItsRange)
{
    // Both factors are valid, but the product leaves the range and must throw rather than wrap
    // around. Neither of these two failures is a ConversionError.
    EXPECT_THROW(Currency::parse("922337203685477") * Currency(10), std::overflow_error);
    EXPECT_THROW(Currency(1) / Currency(0), std::domain_error);
}

TEST(Currency, ConvertsAndCompares)
{
    EXPECT_EQ(Currency::fromDouble(2.675).toString(), "2,675");
    EXPECT_EQ(Currency::fromDouble(0.00005).scaled(), 1);
    // Ties go away from zero on both sides, to 3 and to -3.
    EXPECT_EQ(Currency::parse("2.5").roundToUnits(), 3);
    EXPECT_EQ(Currency::parse("-2.5").roundToUnits(), -3);
    EXPECT_EQ(Currency::parse("1.23456").toString(), "1,2346");
    // The stored 10050 is an exact tie and goes up. As a double, 1.005 lies slightly below the tie
    // and would round to 1.
    EXPECT_EQ(Currency::parse("1.005").rounded(2).toString(), "1,01");
    // SQL text keeps the four decimals and the point, where toString drops closing zeros and
    // writes a comma.
    EXPECT_EQ(Currency::parse("-1.5").toSqlText(), "-1.5000");
    EXPECT_DOUBLE_EQ(Currency::parse("1234.5678").toDouble(), 1234.5678);
    EXPECT_LT(Currency::parse("-1"), Currency::parse("0.0001"));
    EXPECT_EQ(Currency(3), Currency::parse("3,0000"));
}

// --- Variant -------------------------------------------------------------------------------

TEST(Variant, KindsAreDistinguishable)
{
    // A variant never given a value is Empty, which is not Null; the conversions below treat the
    // two differently.
    EXPECT_EQ(Variant().kind(), VariantKind::Empty);
    EXPECT_EQ(Variant::null().kind(), VariantKind::Null);
    // The C++ type of the argument picks the kind, so the casts here matter: a bare 1 would be
    // Integer.
    EXPECT_EQ(Variant(short(1)).kind(), VariantKind::SmallInt);
    EXPECT_EQ(Variant(1).kind(), VariantKind::Integer);
    EXPECT_EQ(Variant(static_cast<unsigned char>(1)).kind(), VariantKind::Byte);
    EXPECT_EQ(Variant(1.0f).kind(), VariantKind::Single);
    EXPECT_EQ(Variant(1.0).kind(), VariantKind::Double);
    EXPECT_EQ(Variant(Currency(1)).kind(), VariantKind::Currency);
    EXPECT_EQ(Variant(DateTime(1.0)).kind(), VariantKind::Date);
    // A literal is a pointer, which C++ would rather turn into bool than into a string class, so
    // this also checks that text does not end up as Boolean.
    EXPECT_EQ(Variant("x").kind(), VariantKind::String);
    EXPECT_EQ(Variant(std::string("x")).kind(), VariantKind::String);
    EXPECT_EQ(Variant(true).kind(), VariantKind::Boolean);
    EXPECT_EQ(Variant(1LL).kind(), VariantKind::Int64);
    EXPECT_EQ(Variant(static_cast<unsigned short>(1)).kind(), VariantKind::Word);
    EXPECT_EQ(Variant(1u).kind(), VariantKind::LongWord);
    EXPECT_EQ(Variant::oleStr("x").kind(), VariantKind::OleStr);
    Variant target(5);
    EXPECT_EQ(Variant::byRef(target).kind(), VariantKind::ByRef);
    EXPECT_EQ(Variant::array({Variant(1)}).kind(), VariantKind::Array);
}

struct ToStringCase {
    Variant value;
    const char* expected;
};

void PrintTo(const ToStringCase& c, std::ostream* out)
{
    // Named with its namespace to reach the printer for Variant, so a failing row shows the value
    // itself.
    db::PrintTo(c.value, out);
}

class VariantToString : public ::testing::TestWithParam<ToStringCase> {};

TEST_P(VariantToString, UsesTheModuleFormats)
{
    EXPECT_EQ(GetParam().value.toString(), GetParam().expected);
}

// Empty and Null both give empty text. A whole double loses its decimals, 0.1f shows as 0,1
// without the noise of its binary form, and 1e20 goes to exponent form. A date at midnight is
// written without a time.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantToString,
    ::testing::Values(ToStringCase{Variant(), ""}, ToStringCase{Variant::null(), ""},
                      ToStringCase{Variant(-42), "-42"}, ToStringCase{Variant(12.5), "12,5"},
                      ToStringCase{Variant(3.0), "3"}, ToStringCase{Variant(0.1), "0,1"},
                      ToStringCase{Variant(0.1f), "0,1"}, ToStringCase{Variant(1e20), "1E20"},
                      ToStringCase{Variant(Currency::parse("1234.5")), "1234,5"},
                      ToStringCase{Variant(DateTime::fromDate(2024, 1, 31)), "31/01/2024"},
                      ToStringCase{Variant(DateTime::fromParts(2024, 1, 31, 8, 5, 9)), "31/01/2024 08:05:09"},
                      ToStringCase{Variant(true), "True"}, ToStringCase{Variant(false), "False"},
                      ToStringCase{Variant::oleStr("ação"), "ação"}));

struct BoolCase {
    Variant value;
    bool expected;
};

void PrintTo(const BoolCase& c, std::ostream* out)
{
    db::PrintTo(c.value, out);
}

class VariantToBool : public ::testing::TestWithParam<BoolCase> {};

TEST_P(VariantToBool, AcceptsBooleanWordsAndNumbers)
{
    EXPECT_EQ(GetParam().value.toBool(), GetParam().expected);
}

// The words match in any case, and other text is accepted when it is a number, so "2" is true and
// "0" is false. Any number but zero is true, including -1 and 0.5. Empty counts as false.
INSTANTIATE_TEST_SUITE_P(Table, VariantToBool,
                         ::testing::Values(BoolCase{Variant("True"), true}, BoolCase{Variant("FALSE"), false},
                                           BoolCase{Variant("tRuE"), true}, BoolCase{Variant(0), false},
                                           BoolCase{Variant(-1), true}, BoolCase{Variant(0.0), false},
                                           BoolCase{Variant(0.5), true}, BoolCase{Variant("0"), false},
                                           BoolCase{Variant("2"), true}, BoolCase{Variant(), false},
                                           BoolCase{Variant(Currency()), false}));

TEST(Variant, NullAndOtherTextRefuseToBeBoolean)
{
    // Null has no truth value, so it throws where Empty gives false. The empty string throws as
    // well, as it is neither one of the words nor a number.
    EXPECT_THROW(Variant::null().toBool(), db::ConversionError);
    EXPECT_THROW(Variant("yes").toBool(), db::ConversionError);
    EXPECT_THROW(Variant("").toBool(), db::ConversionError);
}

TEST(Variant, NumericConversions)
{
    EXPECT_EQ(Variant("42").toInt(), 42);
    // Halves round away from zero, from text and from numbers alike: 12,5 gives 13 and -2.5 gives
    // -3.
    EXPECT_EQ(Variant("12,5").toInt(), 13);
    EXPECT_EQ(Variant(-2.5).toInt(), -3);
    EXPECT_EQ(Variant(true).toInt(), 1);
    // Empty converts to 0, while Null throws further down.
    EXPECT_EQ(Variant().toInt(), 0);
    EXPECT_EQ(Variant(Currency::parse("7.5")).toInt(), 8);
    EXPECT_DOUBLE_EQ(Variant("12,5").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Variant("-0.25").toDouble(), -0.25);
    // These 18 digits are more than a double can hold, so text must reach Currency without passing
    // through one.
    EXPECT_EQ(Variant("12345678901234,5678").toCurrency().scaled(), 123456789012345678);
    EXPECT_EQ(Variant(5).toCurrency(), Currency(5));
    EXPECT_EQ(Variant(1LL << 40).toInt64(), 1LL << 40);
    // 2 to the power 40 does not fit in 32 bits; it is refused, not cut down to its low bits.
    EXPECT_THROW(Variant(1LL << 40).toInt(), db::ConversionError);
    EXPECT_THROW(Variant::null().toInt(), db::ConversionError);
    EXPECT_THROW(Variant::null().toDouble(), db::ConversionError);
    EXPECT_THROW(Variant("abc").toInt(), db::ConversionError);
    EXPECT_THROW(Variant("abc").toCurrency(), db::ConversionError);
    EXPECT_THROW(Variant::array({}).toString(), db::ConversionError);
}

TEST(Variant, DateConversions)
{
    EXPECT_EQ(Variant("31/01/2024").toDateTime(), DateTime::fromDate(2024, 1, 31));
    EXPECT_EQ(Variant("31/01/2024 10:20").toDateTime(), DateTime::fromParts(2024, 1, 31, 10, 20));
    // A number is taken as a count of days from the epoch, and day 36526 is 1 January 2000.
    EXPECT_EQ(Variant(36526).toDateTime(), DateTime::fromDate(2000, 1, 1));
    EXPECT_THROW(Variant("2024-13-01").toDateTime(), db::ConversionError);
    // Refused even though the same value converts to the integer 1.
    EXPECT_THROW(Variant(true).toDateTime(), db::ConversionError);
}

TEST(Variant, ByRefReadsThroughItsTarget)
{
    Variant target(7);
    // Refers to the target and keeps no copy, so the target has to outlive it. The assignment
    // below changes the target from a number to text, and the reference follows both value and
    // kind.
    const Variant ref = Variant::byRef(target);
    target = Variant("8");
    EXPECT_EQ(ref.toInt(), 8);
    EXPECT_EQ(ref.toString(), "8");
    EXPECT_FALSE(ref.isNull());
}

TEST(Variant, EqualityOfValues)
{
    // Numbers compare by value across kinds, and a difference of one ten-thousandth is enough to
    // tell them apart. Text never equals a number here, though "3" would convert to 3.
    EXPECT_EQ(Variant(3), Variant(short(3)));
    EXPECT_EQ(Variant(3), Variant(Currency(3)));
    EXPECT_EQ(Variant(3), Variant(3.0));
    EXPECT_NE(Variant(3), Variant(Currency::parse("3.0001")));
    EXPECT_EQ(Variant("a"), Variant::oleStr("a"));
    EXPECT_NE(Variant("3"), Variant(3));
    // Unlike in SQL, null equals null; it still differs from Empty.
    EXPECT_EQ(Variant::null(), Variant::null());
    EXPECT_NE(Variant::null(), Variant());
    EXPECT_EQ(Variant(DateTime(2.5)), Variant(DateTime(2.5)));
    // Boolean stands apart from the numbers in comparisons, although true converts to 1.
    EXPECT_NE(Variant(true), Variant(1));
}

/*
 * Checks the month bounds and the split of a date and time into its parts against dates written
 * out by hand. Each MonthCase goes through both bound functions, so one date must give a first and
 * a last day that agree. The split is compared as a whole struct, which makes a single wrong part
 * fail the test.
 */
#include "shell/text/date_routines.hpp"

#include "platform/db/format.hpp"

#include <gtest/gtest.h>

using namespace shell;
using db::DateTime;

namespace {

struct MonthCase {
    DateTime date;
    DateTime first;
    DateTime last;
};

// GoogleTest finds this through the namespace of MonthCase and shows the date in its messages
// instead of raw bytes.
void PrintTo(const MonthCase& c, std::ostream* os)
{
    *os << db::dateTimeToString(c.date);
}


class MonthBounds : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthBounds, AreAtMidnight)
{
    const auto& c = GetParam();
    EXPECT_EQ(PrimeiroDiaMes(c.date), c.first);
    EXPECT_EQ(UltimoDiaMes(c.date), c.last);
}

// February ends on 29 in 2024 and on 28 in 2023, and December must not run into the next year. In
// the last case the bounds lie on both sides of day zero, 30/12/1899: the first is day -29, the
// last day 1.
INSTANTIATE_TEST_SUITE_P(Cases, MonthBounds, testing::Values(
    // The last day itself: one month on clamps 31/01 to 29/02, still in the next month.
    MonthCase{DateTime::fromDate(2024, 1, 31), DateTime::fromDate(2024, 1, 1), DateTime::fromDate(2024, 1, 31)},
    MonthCase{DateTime::fromDate(2024, 2, 15), DateTime::fromDate(2024, 2, 1), DateTime::fromDate(2024, 2, 29)},
    MonthCase{DateTime::fromDate(2023, 2, 15), DateTime::fromDate(2023, 2, 1), DateTime::fromDate(2023, 2, 28)},
    MonthCase{DateTime::fromDate(2023, 12, 15), DateTime::fromDate(2023, 12, 1), DateTime::fromDate(2023, 12, 31)},
    MonthCase{DateTime::fromDate(2024, 3, 31), DateTime::fromDate(2024, 3, 1), DateTime::fromDate(2024, 3, 31)},
    MonthCase{DateTime::fromDate(2024, 4, 1), DateTime::fromDate(2024, 4, 1), DateTime::fromDate(2024, 4, 30)},
    // The time of day goes.
    MonthCase{DateTime::fromParts(2024, 5, 31, 23, 59, 59, 999), DateTime::fromDate(2024, 5, 1),
              DateTime::fromDate(2024, 5, 31)},
    MonthCase{DateTime::fromParts(2024, 6, 1, 0, 0, 0, 1), DateTime::fromDate(2024, 6, 1),
              DateTime::fromDate(2024, 6, 30)},
    // Before the day-count epoch the integer part is negative.
    MonthCase{DateTime::fromParts(1899, 12, 15, 6), DateTime::fromDate(1899, 12, 1), DateTime::fromDate(1899, 12, 31)}));

TEST(DecompoeDataHora, GivesTheSevenParts)
{
    const auto parts = DecompoeDataHora(DateTime::fromParts(2024, 2, 29, 23, 59, 58, 987));
    EXPECT_EQ(parts, (DataHoraDecomposta{.year = 2024, .month = 2, .day = 29, .hour = 23, .minute = 59,
                                         .second = 58, .millisecond = 987}));
}

TEST(DecompoeDataHora, ZeroIsTheEpoch)
{
    // A default DateTime is day zero at midnight; the time parts not named here take their
    // defaults.
    EXPECT_EQ(DecompoeDataHora(DateTime()), (DataHoraDecomposta{.year = 1899, .month = 12, .day = 30}));
}

}

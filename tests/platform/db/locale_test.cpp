// Runs with LOCPATH pointing at the locales built for the tests (see CMakeLists.txt), so a
// comma-decimal machine locale exists even on a bare build machine.

#include "platform/db/format.hpp"
#include "platform/db/variant.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

// Joins the results of many conversions into one string, so that two runs under different locales
// can be compared at once.
std::string everyFormat()
{
    using db::DateTime;
    std::string out;
    out += db::formatFloat("#,##0.00", 1234567.891) + "|";
    out += db::formatFloat("0.000", 2.0) + "|";
    out += db::floatToString(12.5) + "|";
    out += db::floatToString(0.1) + "|";
    out += db::Variant(1234.25).toString() + "|";
    out += db::Currency::parse("1234,5678").toString() + "|";
    out += db::Currency::parse("1234,5678").toSqlText() + "|";
    out += db::formatDateTime("dd/mm/yyyy hh:nn:ss", DateTime::fromParts(2024, 3, 5, 7, 8, 9)) + "|";
    // Parsing is covered through a round trip: a reader that obeyed a comma locale would stop at
    // the point and give 3.
    out += db::floatToString(db::parseFloat("3.75")) + "|";
    out += db::floatToString(db::parseFloat("3,75"));
    return out;
}

}

TEST(Locale, CommaDecimalMachineLocaleChangesNoByte)
{
    // Taken before setlocale, as the reference for the second run.
    const std::string underC = everyFormat();
    const char* chosen = nullptr;
    for (const char* name : {"pt_BR.UTF-8", "de_DE.UTF-8"}) {
        // setlocale returns null and changes nothing when the locale is not installed.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen)
        GTEST_SKIP() << "neither pt_BR.UTF-8 nor de_DE.UTF-8 is available";
    char probe[32];
    // Proves that the locale really took effect, since otherwise both runs would agree for no good
    // reason.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale " << chosen << " should write a decimal comma";
    const std::string underLocale = everyFormat();
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(underLocale, underC);
    EXPECT_EQ(underC, "1.234.567,89|2,000|12,5|0,1|1234,25|1234,5678|1234.5678|05/03/2024 07:08:09|3,75|3,75");
}

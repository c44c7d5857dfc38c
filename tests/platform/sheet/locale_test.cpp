// Runs with LOCPATH pointing at the locale built for the tests (see CMakeLists.txt), so a
// comma-decimal machine locale exists even on a bare build machine.

#include "read_back.hpp"
#include "sheet_fixture.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

using sheettest::Format;

class CommaDecimalLocale : public testing::TestWithParam<Format> {
protected:
    void SetUp() override
    {
        // setlocale returns null and changes nothing when a locale is not installed, so the loop
        // stops at the first one that exists.
        for (const char* name : {"pt_BR.UTF-8", "de_DE.UTF-8"}) {
            if (std::setlocale(LC_ALL, name))
                return;
        }
        // Skipping in SetUp keeps the test body from running; TearDown still runs.
        GTEST_SKIP() << "neither pt_BR.UTF-8 nor de_DE.UTF-8 is available";
    }
    // The locale belongs to the whole process, so leaving it set would affect the tests that
    // follow.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    sheettest::TempFolder m_folder;
};

TEST_P(CommaDecimalLocale, ChangesNoValueOfTheFile)
{
    char probe[8];
    // Proves that the locale really affects number formatting; otherwise the test could pass
    // without exercising a decimal comma.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale should write a decimal comma";

    const sheet::Table table = sheettest::everyKindOfCell(50);
    const std::string path = m_folder.path("locale." + sheettest::extension(GetParam()));
    sheettest::write(GetParam(), path, table);
    sheettest::expectReadsBack(GetParam(), path, table);
}

INSTANTIATE_TEST_SUITE_P(Formats, CommaDecimalLocale,
                         testing::Values(Format::Xlsx, Format::Xls),
                         [](const auto& info) { return sheettest::extension(info.param); });

}

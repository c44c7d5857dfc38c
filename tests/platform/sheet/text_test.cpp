/*
 * Pins the helpers that prepare values for a sheet: repairing UTF-8, cutting text by UTF-16 units,
 * making sheet names acceptable and telling a date from a date with a time. They are called
 * directly, with no file written, so a failure here points at the helper itself. The two
 * table-driven suites name each case, and that name becomes part of the test's name.
 */
#include "platform/sheet/detail/date_serial.hpp"
#include "platform/sheet/detail/text.hpp"
#include "platform/sheet/table.hpp"

#include <gtest/gtest.h>

namespace {

using namespace sheet::detail;

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string valid;
};

class ValidUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8, ReplacesEveryIllFormedSequence)
{
    EXPECT_EQ(validUtf8(GetParam().bytes), GetParam().valid);
}

// Each offending byte gets its own U+FFFD (EF BF BD), not each sequence: the surrogate's three
// bytes give three. Valid bytes after a broken start survive, like the o after E3. A hex escape
// swallows any hex digits that follow it, so the plain letters placed after one must lie outside a
// to f.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ValidUtf8,
    testing::Values(Utf8Case{"WellFormed", "São Paulo € 😀", "São Paulo € 😀"},
                    Utf8Case{"Latin1Byte", "S\xE3o", "S\xEF\xBF\xBDo"},
                    Utf8Case{"StrayContinuation", "a\x80z", "a\xEF\xBF\xBDz"},
                    Utf8Case{"Overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80x",
                             "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
                    Utf8Case{"Truncated", "ab\xE2\x82", "ab\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16, CutKeepsPairsWhole)
{
    // The text has four units: one for a, two for the emoji, one for é. A limit of 2 falls inside
    // the pair and keeps only "a"; a limit of 3 keeps the pair.
    EXPECT_EQ(toUtf16("a😀é"), u"a\U0001F600é");
    EXPECT_EQ(cutToUtf16Units("a😀é", 2), "a");
    EXPECT_EQ(cutToUtf16Units("a😀é", 3), "a😀");
    // Six bytes but three units, so a limit of 5 cuts nothing.
    EXPECT_EQ(cutToUtf16Units("ééé", 5), "ééé");
}

struct SheetNameCase {
    const char* name;
    std::string given;
    std::string kept;
};

class SheetName : public testing::TestWithParam<SheetNameCase> {};

TEST_P(SheetName, IsOneTheSpreadsheetProgramsAccept)
{
    EXPECT_EQ(sheet::validSheetName(GetParam().given), GetParam().kept);
}

// The limit of 31 counts UTF-16 units: thirty x and an emoji make 32, so the emoji goes whole.
// Apostrophes are trimmed after the cut as well, since cutting "'y" to 31 units leaves one at the
// end. A name with nothing left becomes "Planilha1".
INSTANTIATE_TEST_SUITE_P(
    Names, SheetName,
    testing::Values(SheetNameCase{"Plain", "Relatório", "Relatório"},
                    SheetNameCase{"Empty", "", "Planilha1"},
                    SheetNameCase{"ForbiddenCharacters", "a:b\\c/d?e*f[g]h", "a_b_c_d_e_f_g_h"},
                    SheetNameCase{"ApostrophesAtTheEnds", "'Saldo'", "Saldo"},
                    SheetNameCase{"OnlyApostrophes", "'''", "Planilha1"},
                    SheetNameCase{"ThirtyOneCharacters", std::string(40, 'x'), std::string(31, 'x')},
                    SheetNameCase{"CutOnWholeCharacters", std::string(30, 'x') + "😀",
                                  std::string(30, 'x')},
                    SheetNameCase{"ApostropheLeftAtTheCut", std::string(30, 'x') + "'y",
                                  std::string(30, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeOfDay, IsSeenToTheMillisecond)
{
    // Whole numbers are midnights. A day has 86400000 milliseconds, so the next value lies one
    // millisecond later and already counts as a time.
    EXPECT_FALSE(hasTimeOfDay(45366.0));
    EXPECT_TRUE(hasTimeOfDay(45366.0 + 1.0 / 86400000.0));
    // A midnight that went through arithmetic is still midnight.
    EXPECT_FALSE(hasTimeOfDay(45366.0 + 0.1 + 0.2 - 0.3));
    EXPECT_FALSE(hasTimeOfDay(45366.0 - 1e-12));
}

}

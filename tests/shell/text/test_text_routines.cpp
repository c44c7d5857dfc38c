/*
 * Checks padding, trimming and repeating of text through tables of cases, one table per group of
 * routines. Blank means the space character throughout: tabs and line breaks are content. Widths
 * that are already reached and counts of zero or less add nothing.
 */
#include "shell/text/text_routines.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace shell;

namespace {

struct AlignCase {
    const char* text;
    int width;
    const char* expected;
};

// PrintToString puts the text in quotes and escapes controls, so blanks at its ends can be seen in
// a failure message.
void PrintTo(const AlignCase& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.text)) << ", " << c.width;
}


class AlinhaEsquerdaTest : public testing::TestWithParam<AlignCase> {};

TEST_P(AlinhaEsquerdaTest, FillsToTheWidthOfTheUntrimmedText)
{
    const auto& c = GetParam();
    EXPECT_EQ(AlinhaEsquerda(c.text, c.width), c.expected);
}

// The fill is the width less the length before trimming, added after the trimmed text. " AB" at
// width 4 lacks one, so "AB" gets one blank and ends at 3 characters, not 4. "AÇÃO" is 4
// characters in 6 bytes: counting bytes would add nothing at width 6.
INSTANTIATE_TEST_SUITE_P(Cases, AlinhaEsquerdaTest, testing::Values(
    AlignCase{"ABC", 5, "ABC  "},
    AlignCase{"ABCDEFG", 5, "ABCDEFG"},     // longer than the width: not cut
    AlignCase{"ABCDE", 5, "ABCDE"},
    AlignCase{"", 3, "   "},
    AlignCase{"ABC", 0, "ABC"},
    AlignCase{"ABC", -2, "ABC"},
    // The missing width counts the blanks that trimming removes.
    AlignCase{" AB", 4, "AB "},
    AlignCase{"AB  ", 6, "AB  "},
    AlignCase{"   ", 5, "  "},
    AlignCase{"\tA", 4, "\tA  "},           // a tab is no blank
    // Widths count characters, not bytes.
    AlignCase{"AÇÃO", 6, "AÇÃO  "},
    AlignCase{"€", 2, "€ "}));

struct TrimCase {
    const char* text;
    const char* both;
    const char* left;
    const char* right;
};

void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.text));
}


class TiraBrancosTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TiraBrancosTest, RemovesOnlyBlanks)
{
    const auto& c = GetParam();
    EXPECT_EQ(TiraBrancos(c.text), c.both);
    EXPECT_EQ(TiraBrancosEsquerda(c.text), c.left);
    EXPECT_EQ(TiraBrancosDireita(c.text), c.right);
}

// Trimming stops at the first character that is no space. " \r\n" thus loses its leading space on
// the left and nothing on the right, where the line break shields it.
INSTANTIATE_TEST_SUITE_P(Cases, TiraBrancosTest, testing::Values(
    TrimCase{"  a b  ", "a b", "a b  ", "  a b"},
    TrimCase{"", "", "", ""},
    TrimCase{"    ", "", "", ""},
    TrimCase{"\t a \t", "\t a \t", "\t a \t", "\t a \t"},
    TrimCase{" \ta\t ", "\ta\t", "\ta\t ", " \ta\t"},
    TrimCase{" \r\n", "\r\n", "\r\n", " \r\n"},
    TrimCase{" ção ", "ção", "ção ", " ção"}));

struct RepeatCase {
    char character;
    int count;
    const char* expected;
};

void PrintTo(const RepeatCase& c, std::ostream* os)
{
    *os << '\'' << c.character << "', " << c.count;
}


class RepeteCaractereTest : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeteCaractereTest, RepeatsOrGivesNothing)
{
    const auto& c = GetParam();
    EXPECT_EQ(RepeteCaractere(c.character, c.count), c.expected);
    // Espacos must agree with RepeteCaractere for a blank, so the blank cases serve both.
    if (c.character == ' ') {
        EXPECT_EQ(Espacos(c.count), c.expected);
    }
}

// A negative count gives an empty text; taken as an unsigned size it would be huge.
INSTANTIATE_TEST_SUITE_P(Cases, RepeteCaractereTest, testing::Values(
    RepeatCase{'0', 4, "0000"},
    RepeatCase{'0', 1, "0"},
    RepeatCase{'0', 0, ""},
    RepeatCase{'0', -1, ""},
    RepeatCase{' ', 3, "   "},
    RepeatCase{' ', 0, ""},
    RepeatCase{' ', -3, ""}));

}

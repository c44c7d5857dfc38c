// SubstituiTexto and JuntaLinhas.

#include "shell/text_replace.hpp"

#include <gtest/gtest.h>

namespace shelltest {
namespace {

struct Replacement {
    const char* text;
    const char* search;
    const char* replacement;
    const char* result;
};

// Cases give the text, what to look for, what to put in and the expected whole text.
class SubstituiTexto : public testing::TestWithParam<Replacement> {};

TEST_P(SubstituiTexto, ReplacesEveryOccurrenceOnce)
{
    const Replacement& r = GetParam();
    EXPECT_EQ(shell::SubstituiTexto(r.text, r.search, r.replacement), r.result);
}

// The search runs left to right and goes on after each match, never inside the text just put in.
// "aaa" with "aa" to "b" takes the first pair and leaves one a, hence "ba"; "aba" with "a" to "aa"
// stops at "aabaa" instead of growing. An empty search changes nothing, and case counts.
INSTANTIATE_TEST_SUITE_P(Cases, SubstituiTexto,
                         testing::Values(Replacement{"110.042.490.114", ".", "", "110042490114"},
                                         Replacement{"abc", "", "x", "abc"},
                                         Replacement{"aaa", "aa", "b", "ba"},
                                         Replacement{"aba", "a", "aa", "aabaa"},
                                         Replacement{"Abc abc", "abc", "X", "Abc X"},
                                         Replacement{"", "a", "b", ""},
                                         Replacement{"ação ação", "ção", "cao", "acao acao"}));

struct Joining {
    const char* text;
    const char* result;
};

class JuntaLinhas : public testing::TestWithParam<Joining> {};

TEST_P(JuntaLinhas, TrimsEachLineAndJoinsWithOneBlank)
{
    EXPECT_EQ(shell::JuntaLinhas(GetParam().text), GetParam().result);
}

// LF, CR and CRLF each end a line. An empty line between two others still gets its joining blank,
// so "a\n\nb" has two, while breaks at the end leave none.
INSTANTIATE_TEST_SUITE_P(Cases, JuntaLinhas,
                         testing::Values(Joining{"a\n\nb", "a  b"}, Joining{"  a  \r\n b \r\n", "a b"},
                                         Joining{"a\rb", "a b"}, Joining{"\tum\t\ndois", "um dois"},
                                         Joining{"", ""}, Joining{"\n\n", ""}));

}
}

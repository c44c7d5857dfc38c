/*
 * Checks the conversion of a classic filter string, in which descriptions and pattern lists
 * alternate between "|" signs, into the list of name filters that Qt file dialogs take. Each case
 * gives one classic string and the complete list expected from it.
 */
#include "platform/ui/file_filter.hpp"

#include "tests/platform/ui/qt_printers.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FilterCase {
    const char* name;
    const char* classic;
    QStringList expected;
    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }
};

class QtNameFilters : public testing::TestWithParam<FilterCase> {};

TEST_P(QtNameFilters, ConvertsClassicPairs)
{
    // The literals are UTF-8 and are decoded explicitly, which the accented case depends on.
    EXPECT_EQ(ui::qtNameFilters(QString::fromUtf8(GetParam().classic)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FileFilter, QtNameFilters,
    testing::Values(
        // Qt reads the patterns from the last parentheses, so the description's own
        // "(*.xlsx)" must give way to the patterns that match.
        FilterCase{"TwoPairs", "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS",
                   {"Excel XLSX (*.XLSX)", "Excel XLS (*.XLS)"}},
        FilterCase{"SeveralPatterns", "Arquivos texto|*.txt;*.TXT", {"Arquivos texto (*.txt *.TXT)"}},
        FilterCase{"BlanksAroundPatterns", "Planilhas (xls, xlsx)| *.xls ; *.xlsx ", {"Planilhas (*.xls *.xlsx)"}},
        FilterCase{"NoPatternsMatchAll", "Todos|", {"Todos (*)"}},
        FilterCase{"NoDescription", "|*.csv", {"*.csv"}},
        FilterCase{"DanglingDescriptionDropped", "Texto|*.txt|Sobra", {"Texto (*.txt)"}},
        FilterCase{"TrailingSeparator", "Texto|*.txt|", {"Texto (*.txt)"}},
        FilterCase{"Accents", "Declaração (*.dec)|*.dec", {"Declaração (*.dec)"}},
        FilterCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

} // namespace

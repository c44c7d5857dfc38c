// The demo road's months of layouts 002 to 016: the demo month copied into a month of each
// layout's years, closed through the settlement window and written by the layout's writer
// window. Each file is read as a file of its layout: its guide version's tables, its frame and
// the rules between registers.

#include "tests/efd/demo/demo_road.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace efdtest {
namespace {

struct DemoMonth {
    const char* layout;
    const char* first;  // DT_INI of 0000
    const char* last;   // DT_FIN of 0000
    // The rule families left out on this month.
    std::set<std::string> skip;
    // The guide-table findings still expected of the writer ("REG field NAME: problem"); any
    // other finding fails.
    std::vector<std::string> guideGaps;
};

// What is no fault of the writer: layout 009 has block K, which its window writes when the
// settlement asks for it (the copied month does); the guide tables of that layout (2.0.17) print
// block K but date it from 2016, after the layout's year, so the reference set leaves its
// registers out of layout 009.
const std::vector<std::string> BlockKOf009{"K001: no register", "K100: no register", "K200: no register",
                                           "K220: no register", "K230: no register", "K235: no register",
                                           "K990: no register"};

// The codes the lines of block K carry, which the rules cannot read in layout 009 for the same
// reason: a block-0 listing one of them names is named all the same.
bool namedByBlockK(const std::vector<EfdLine>& lines, const std::string& problem)
{
    const std::string tail = "\" is listed but no register names it";
    const std::size_t end = problem.rfind(tail);
    const std::size_t start = end == std::string::npos ? end : problem.rfind('"', end - 1);
    if (start == std::string::npos)
        return false;
    const std::string code = problem.substr(start + 1, end - start - 1);
    return std::any_of(lines.begin(), lines.end(), [&](const EfdLine& line) {
        return line.code().front() == 'K'
               && std::find(line.fields.begin() + 1, line.fields.end(), code) != line.fields.end();
    });
}

class DemoOlderLayouts : public testing::TestWithParam<DemoMonth> {};

// The blocks of the file in their order, as its lines give them.
std::string blocksOf(const std::vector<EfdLine>& lines)
{
    std::string blocks;
    for (const EfdLine& line : lines)
        if (blocks.empty() || blocks.back() != line.code().front())
            blocks += line.code().front();
    return blocks;
}

TEST_P(DemoOlderLayouts, TheMonthIsWrittenAsAFileOfItsLayout)
{
    const DemoRoad& road = demoRoad();
    ASSERT_EQ(road.status, 0) << road.output;
    const DemoMonth& month = GetParam();
    const std::string path = (road.folder / ("efd-" + std::string(month.layout) + ".txt")).string();
    ASSERT_TRUE(std::filesystem::exists(path)) << road.output;
    const auto lines = readEfd(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().field(2), month.layout);
    EXPECT_EQ(lines.front().field(4), month.first);
    EXPECT_EQ(lines.front().field(5), month.last);
    // The copied month's documents and settlement are in it.
    EXPECT_FALSE(withCode(lines, "C100").empty());
    EXPECT_EQ(withCode(lines, "E110").size(), 1u);

    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, month.layout);
    // And the coupons its invoices refer to (the CF-e from layout 011, whose writers know C116),
    // and the entries of its CIAP goods.
    if (std::string(month.layout) >= "005") {
        for (const char* code : {"C114", "G130", "G140"})
            EXPECT_FALSE(withCode(lines, code).empty()) << code;
        if (std::string(month.layout) >= "011")
            EXPECT_FALSE(withCode(lines, "C116").empty());
    }
    for (const std::string& problem : guideProblems(lines, guide)) {
        const bool known = std::any_of(month.guideGaps.begin(), month.guideGaps.end(), [&](const std::string& gap) {
            return problem.find(" " + gap) != std::string::npos;
        });
        if (!known && !misreadAmountOfTheTables(problem))
            ADD_FAILURE() << path << ": " << problem;
    }
    expectValidFrame(lines, blocksOf(lines));
    RuleOptions options;
    options.skip = month.skip;
    const bool blockKUnread = month.guideGaps == BlockKOf009;
    for (const std::string& problem : registerRuleProblems(lines, guide, options))
        if (!(blockKUnread && namedByBlockK(lines, problem)))
            ADD_FAILURE() << path << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(Months, DemoOlderLayouts,
                         testing::Values(
                             DemoMonth{"002", "01122009", "31122009", {}, {}},
                             DemoMonth{"003", "01122010", "31122010", {}, {}},
                             DemoMonth{"004", "01122011", "31122011", {}, {}},
                             DemoMonth{"005", "01062012", "30062012", {}, {}},
                             DemoMonth{"006", "01122012", "31122012", {}, {}},
                             DemoMonth{"007", "01122013", "31122013", {}, {}},
                             DemoMonth{"008", "01122014", "31122014", {}, {}},
                             DemoMonth{"009", "01122015", "31122015", {}, BlockKOf009},
                             DemoMonth{"010", "01122016", "31122016", {}, {}},
                             DemoMonth{"011", "01122017", "31122017", {}, {}},
                             DemoMonth{"012", "01122018", "31122018", {}, {}},
                             DemoMonth{"013", "01122019", "31122019", {}, {}},
                             DemoMonth{"014", "01122020", "31122020", {}, {}},
                             DemoMonth{"015", "01122021", "31122021", {}, {}},
                             DemoMonth{"016", "01122022", "31122022", {}, {}}),
                         [](const testing::TestParamInfo<DemoMonth>& info) {
                             return std::string("Layout") + info.param.layout;
                         });

}
}

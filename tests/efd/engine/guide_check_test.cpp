// The guide check itself: a line that breaks one rule of the field tables is reported,
// naming the line, the register and the field.

#include "tests/efd/engine/efd_guide_check.hpp"

#include <algorithm>

namespace efdtest {
namespace {

TEST(GuideCheck, ReportsEachBrokenRuleByLineRegisterAndField)
{
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, "018");
    ASSERT_EQ(guide.version, "3.1.6");
    EXPECT_EQ(guide.registers.count("1600"), 0u);  // dropped for the layout

    struct Case {
        const char* line;
        const char* problem;  // empty: none
    };
    for (const Case& c : {
             Case{"|0190|UN|Unidade|", ""},
             Case{"|0190|UN|", "2 fields, the guide has 3"},
             Case{"|0190||Unidade|", "field UNID: required field is empty"},
             Case{"|0190|UNIDADE|Unidade|", "field UNID: longer than 6"},
             Case{"|H005|31022024|10,00|01|", "field DT_INV: not a date DDMMYYYY"},
             Case{"|H005|29022024|10,001|01|", "field VL_INV: more than 2 decimals"},
             Case{"|H005|29022024|10.00|01|", "field VL_INV: not a number"},
             Case{"|H005|29022024|-1,00|01|", "field VL_INV: not a number"},
             Case{"|H005|29022024|1,00|1|", "field MOT_INV: not exactly 2 characters"},
             Case{"|0200|X|D||Y|UN|04|||||||", "field COD_ANT_ITEM: field not to be given"},
         }) {
        SCOPED_TRACE(c.line);
        // The register's parent level first, so only the line's own problem shows.
        const auto lines = parseEfd(std::string("|0001|0|\r\n") + (std::string(c.line).rfind("|H", 0) == 0 ? "|H001|0|\r\n" : "")
                                    + c.line + "\r\n");
        std::vector<std::string> problems;
        for (const auto& problem : guideProblems(lines, guide))
            if (problem.find("line 1 ") != 0)
                problems.push_back(problem);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
    // A register two levels below the line before it.
    const auto deep = guideProblems(parseEfd("|0000|018|\r\n|0001|0|\r\n|H010|X|UN|1|1|1|0||||1|\r\n"), guide);
    EXPECT_TRUE(std::any_of(deep.begin(), deep.end(), [](const std::string& problem) {
        return problem.find("line 3 H010: level 3 after level 1") == 0;
    }));
}

}
}

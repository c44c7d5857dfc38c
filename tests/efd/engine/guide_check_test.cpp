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


// The required-field rule as each guide version's table and text give it: the entries or exits
// column by the document's side (its own IND_OPER, its parent's, or the one side its register
// exists for), and the exceptions by situation and model.
TEST(GuideCheck, RequiredFieldsFollowTheSideSituationAndModelOfEachGuide)
{
    auto line = [](std::initializer_list<std::string> fields) {
        std::string text = "|";
        for (const std::string& field : fields)
            text += field + "|";
        return text + "\r\n";
    };
    const std::string cfe = "35160112345678000195599000000010001230145670";
    auto c800 = [&](const std::string& situation, const std::string& date, const std::string& total,
                    const std::string& sat) {
        const bool data = !total.empty();
        const std::string zero = data ? "0" : "";
        return line({"C800", "59", situation, "123", date, total, "", "", "", sat, cfe, zero, total, zero, zero,
                     zero, zero});
    };
    auto c100 = [&](const std::string& operation, const std::string& part, const std::string& model,
                    const std::string& entryDate, const std::string& stBase) {
        return line({"C100", operation, operation == "0" ? "1" : "0", part, model, "00", "1", "10",
                     std::string(44, '1'), "01012016", entryDate, "10,00", "0", "0", "0", "10,00", "9", "0", "0",
                     "0", "0", "0", stBase, "", "", "", "", "", ""});
    };
    auto c113 = [&](const std::string& layout, const std::string& part) {
        std::string text = line({"C110", "X", "Texto"});
        if (layout == "010")
            return text + line({"C113", "1", "0", part, "65", "1", "", "5", "01012016"});
        return text + line({"C113", "1", "0", part, "65", "1", "", "5", "01012016", std::string(44, '1')});
    };
    struct Case {
        const char* layout;
        std::string lines;    // after |C001|0|
        const char* problem;  // empty: none
    };
    for (const Case& c : {
             // C800 stands for exits only: its exits column holds, NR_SAT included.
             Case{"010", c800("00", "01012016", "10,00", ""), "field NR_SAT: required field is empty"},
             Case{"016", c800("00", "01012016", "10,00", "900000001"), ""},
             // A cancelled CF-e keeps its number, equipment and key, and gives nothing else.
             Case{"012", c800("02", "", "", "900000001"), ""},
             Case{"012", c800("02", "", "", ""), "field NR_SAT: required field is empty"},
             Case{"012", c800("02", "01012016", "", "900000001"), "field DT_DOC: field not to be given"},
             // An entry gives its entry date (O/OC), an exit need not.
             Case{"010", c100("0", "P1", "55", "", ""), "field DT_E_S: required field is empty"},
             Case{"010", c100("1", "P1", "55", "", ""), ""},
             // An NFC-e names no participant and none of the taxes it does not bear.
             Case{"018", c100("1", "", "65", "", ""), ""},
             Case{"018", c100("1", "P1", "65", "", ""), "field COD_PART: field not to be given"},
             Case{"018", c100("1", "", "65", "", "0"), "field VL_BC_ICMS_ST: field not to be given"},
             // C113 citing an NFC-e: its participant up to 2.0.19, either way in 2.0.20 and
             // 2.0.22, none from 3.0.1.
             Case{"010", c100("1", "", "65", "", "") + c113("010", ""), "field COD_PART: required field is empty"},
             Case{"010", c100("1", "", "65", "", "") + c113("010", "P1"), ""},
             Case{"011", c100("1", "", "65", "", "") + c113("011", ""), ""},
             Case{"012", c100("1", "", "65", "", "") + c113("012", "P1"), ""},
             Case{"013", c100("1", "", "65", "", "") + c113("013", ""), ""},
             Case{"018", c100("1", "", "65", "", "") + c113("018", "P1"), "field COD_PART: field not to be given"},
         }) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.lines);
        const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, c.layout);
        std::vector<std::string> problems;
        for (const auto& problem : guideProblems(parseEfd("|C001|0|\r\n" + c.lines), guide))
            if (problem.find("line 1 ") != 0)
                problems.push_back(problem);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << problems.front();
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}
}
}

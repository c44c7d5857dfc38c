// Blocks E and G of the demo road's EFD file: the month's settlement with its special debit and
// obligations, ICMS-ST, DIFAL and FCP per state, IPI, and the CIAP of its two goods, with the
// goods in block 0.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace efdtest {
namespace {

long centavos(const std::string& valor)
{
    return std::stol(valor.substr(0, valor.find(','))) * 100 + std::stol(valor.substr(valor.find(',') + 1));
}

class DemoBlocosEG : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::Connection conn(database.connect());
        testsupport::applyDemoData(conn);
        // A folder of each test's own: ctest runs the tests of this fixture side by side.
        const std::filesystem::path pasta = std::filesystem::path(DEMO_OUT_DIR).concat(
            std::string("-eg-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        const testsupport::DemoScriptRun run =
            testsupport::runDemoScript(HOST_BINARY, MODULE_LIBRARY, database.conninfo(), pasta);
        output = run.output;
        ASSERT_EQ(run.status, 0) << output;
        lines = readEfd((pasta / "efd.txt").string());
        lines017 = readEfd((pasta / "efd-017.txt").string());
    }

    long count(const std::string& code) const { return long(withCode(lines, code).size()); }
    EfdLine one(const std::string& code) const
    {
        const auto found = withCode(lines, code);
        EXPECT_EQ(found.size(), 1u) << code;
        return found.empty() ? EfdLine{{code}} : found.front();
    }

    testsupport::TestDatabase database;
    std::string output;
    std::vector<EfdLine> lines;
    std::vector<EfdLine> lines017;
};

TEST_F(DemoBlocosEG, CarryTheSettlementAndTheCiap)
{
    for (const char* code : {"E001", "E100", "E110", "E111", "E112", "E113", "E116", "E200", "E210", "E250", "E300",
                             "E310", "E316", "E500", "E510", "E520", "G001", "G110", "G125", "G130", "G140", "0300",
                             "0305", "0600"})
        EXPECT_GT(count(code), 0) << code;

    // The rate differential of the use-and-consumption purchases is own ICMS: DEB_ESP sums their
    // C197 lines with the Fundersul of its own (100,00 + 20,00 + 510,00) and the E111 debits of
    // DEB_ESP (FEEF 64,00, 45,00 and 25,00), each with its E116; never a DIFAL state of its own.
    EXPECT_EQ(one("E110").field(15), "764,00");
    for (const auto& line : withCode(lines, "E300"))
        EXPECT_NE(line.field(2), "MS");
    // The obligations: the settlement's amount to pay (1.180,00) and each special debit.
    long obrigacoes = 0;
    for (const auto& line : withCode(lines, "E116"))
        obrigacoes += centavos(line.field(3));
    EXPECT_EQ(obrigacoes, 118000 + centavos(one("E110").field(15)));

    // G110 agrees with its G125 lines, and the appropriation with its instalments.
    const EfdLine g110 = one("G110");
    EXPECT_EQ(one("G001").field(2), "0");
    EXPECT_EQ(g110.field(4), "8400,00");
    EXPECT_EQ(g110.field(5), "175,00");
    long parcelas = 0;
    for (const auto& line : withCode(lines, "G125"))
        parcelas += centavos(line.field(10));
    EXPECT_EQ(parcelas, centavos(g110.field(5)));
    const std::string taxa = g110.field(8);  // four decimals
    const long indice = std::stol(taxa.substr(0, taxa.find(','))) * 10000 + std::stol(taxa.substr(taxa.find(',') + 1));
    EXPECT_EQ(centavos(g110.field(9)), (parcelas * indice + 5000) / 10000);
    EXPECT_EQ(count("0300"), 2);
}

// The settlement registers of both demo files follow the guide's arithmetic: the adjustment
// codes of the demo month say what its settlement does with each amount.
TEST_F(DemoBlocosEG, SettlementRegistersFollowTheGuide)
{
    RuleOptions options;
    options.skip = {"references", "unique", "documents", "identifiers"};
    for (const std::string& problem : registerRuleProblems(lines017, loadGuide(EFD_GUIDE_DIR, "017"), options))
        ADD_FAILURE() << "017: " << problem;
    for (const std::string& problem : registerRuleProblems(lines, loadGuide(EFD_GUIDE_DIR, "018"), options))
        ADD_FAILURE() << "018: " << problem;
}
}
}

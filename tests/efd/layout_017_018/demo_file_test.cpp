// The EFD file of the demo road (`./run demo`: block H ticked, the inventory at the period's
// end): every line follows the guide of its layout, and blocks 0 and H carry every register
// the demo company's business has.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace efdtest {
namespace {

// Every rule between registers holds on the demo files, and no fault of a writer passes.
RuleOptions demoRules()
{
    RuleOptions options;
    options.openWriterFaultsPass = false;
    return options;
}

class DemoFile : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::Connection conn(database.connect());
        testsupport::applyDemoData(conn);
        const testsupport::DemoScriptRun run =
            testsupport::runDemoScript(HOST_BINARY, MODULE_LIBRARY, database.conninfo(), DEMO_OUT_DIR);
        output = run.output;
        ASSERT_EQ(run.status, 0) << output;
    }

    std::string path() const { return (std::filesystem::path(DEMO_OUT_DIR) / "efd.txt").string(); }

    testsupport::TestDatabase database;
    std::string output;
};

TEST_F(DemoFile, FollowsTheGuideAndCarriesBlocksZeroAndH)
{
    expectFileFollowsTheRules(path(), EFD_GUIDE_DIR, "0BCDEGHK19", demoRules());

    const auto lines = readEfd(path());
    const auto counts = countsOf(lines);
    // 0300, 0305, 0600 follow the CIAP rows of block G; 0450 and 0460 the texts of block C.
    for (const char* code : {"0000", "0001", "0002", "0005", "0015", "0100", "0150", "0190", "0200", "0205", "0220",
                             "0400", "0500", "0990", "H001", "H005", "H010", "H990"})
        EXPECT_GT(counts.count(code) ? counts.at(code) : 0, 0) << code;
    EXPECT_EQ(withCode(lines, "H001").front().field(2), "0");
    // Block D: the CT-e of a freight taken and one issued, the telephone and internet bill.
    for (const char* code : {"D001", "D100", "D190", "D195", "D197", "D500", "D590", "D990"})
        EXPECT_GT(counts.count(code) ? counts.at(code) : 0, 0) << code;
    EXPECT_EQ(withCode(lines, "D001").front().field(2), "0");
    // Each participant once; 0015 lists other states only.
    std::set<std::string> participantes;
    for (const auto& line : withCode(lines, "0150"))
        EXPECT_TRUE(participantes.insert(line.field(2)).second) << line.field(2);
    for (const auto& line : withCode(lines, "0015"))
        EXPECT_NE(line.field(2), "MS");
    // H005 is the sum of the H010 values; every COD_CTA of H010 is an account of 0500.
    std::set<std::string> contas;
    for (const auto& line : withCode(lines, "0500"))
        contas.insert(line.field(6));
    long cents = 0;
    for (const auto& line : withCode(lines, "H010")) {
        const std::string v = line.field(6);
        cents += std::stol(v.substr(0, v.find(','))) * 100 + std::stol(v.substr(v.find(',') + 1));
        EXPECT_EQ(contas.count(line.field(10)), 1u) << line.field(10);
    }
    const std::string total = withCode(lines, "H005").front().field(3);
    EXPECT_EQ(std::stol(total.substr(0, total.find(','))) * 100 + std::stol(total.substr(total.find(',') + 1)), cents);
    EXPECT_NE(output.find("demo: block H with the inventory of"), std::string::npos) << output;
    // The cattle settlement's note cites the producers' notes, its complement cites it; every
    // referenced document names a participant of 0150, but an NFC-e, which names none.
    std::vector<std::string> gado;
    for (const auto& line : withCode(lines, "C113")) {
        if (line.field(4) == "940001")
            gado.push_back(line.field(5) + " " + line.field(8));
        if (line.field(5) == "65")
            EXPECT_EQ(line.field(4), "");
        else
            EXPECT_EQ(participantes.count(line.field(4)), 1u) << line.field(4);
    }
    EXPECT_EQ(gado, (std::vector<std::string>{"55 118", "04 3561", "55 9401"}));
}

}
}

// The EFD file of the demo road: the month's slaughter and the breadcrumbs booked by hand are
// produced in K230, and the carcasses consume the steers' heads as offal.

#include "tests/efd/engine/efd_file.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace efdtest {
namespace {

TEST(DemoBlocoKAbate, CarcassesAndHandBookedProductionWithTheOffalTheyConsumed)
{
    testsupport::TestDatabase database;
    {
        testsupport::Connection conn(database.connect());
        testsupport::applyDemoData(conn);
    }
    const std::filesystem::path pasta = std::string(DEMO_OUT_DIR) + "-bloco-k-abate";
    const testsupport::DemoScriptRun run =
        testsupport::runDemoScript(HOST_BINARY, MODULE_LIBRARY, database.conninfo(), pasta);
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;

    // Each K230 of the two products with what it consumed.
    std::vector<std::vector<std::string>> grupos;
    bool dentro = false;
    for (const EfdLine& line : readEfd((pasta / "efd.txt").string())) {
        if (line.code() == "K230")
            dentro = line.field(5) == "92001" || line.field(5) == "92003";
        if (dentro && line.code() == "K230")
            grupos.push_back({"K230", line.field(5), line.field(6)});
        if (dentro && line.code() == "K235")
            grupos.push_back({"K235", line.field(3), line.field(4)});
    }
    // 1007.5 kg of carcass, all of the group's production weight: the four heads are its offal.
    EXPECT_EQ(grupos, (std::vector<std::vector<std::string>>{
                          {"K230", "92001", "1007,500"}, {"K235", "92002", "4,000"}, {"K230", "92003", "350,000"}}));
}

}
}

// The demo road's month of its company of profile B, a telephone and internet company: its exit
// bills consolidated in D600 to D690, the plan that is not its service's principal product named
// by the service's code as 0200 lists it, and the file read against its guide and every rule
// between registers.

#include "tests/efd/demo/demo_road.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

TEST(DemoPerfilB, TheBillsAreConsolidatedAndTheirServiceIsListedIn0200)
{
    const DemoRoad& road = demoRoad();
    ASSERT_EQ(road.status, 0) << road.output;
    const std::string path = (road.folder / "efd-perfil-b.txt").string();
    ASSERT_TRUE(std::filesystem::exists(path)) << road.output;
    // Every family of the rules; the ERP keeps no class of consumption, so D600's COD_CONS is the
    // writer's known blank.
    expectFileFollowsTheRules(path, EFD_GUIDE_DIR, "0BCDEGHK19");

    const auto lines = readEfd(path);
    EXPECT_EQ(lines.front().field(14), "B");
    EXPECT_TRUE(withCode(lines, "D500").empty());
    // The bills of two days, of two products of one service: a D600 a day, each item by the
    // service's code, the one 0200 lists.
    ASSERT_EQ(withCode(lines, "D600").size(), 2u);
    Strings itensD610;
    for (const EfdLine& line : withCode(lines, "D610")) {
        itensD610.push_back(line.field(3));
        EXPECT_EQ(line.field(2), "0104") << "the class of the service's material";
    }
    EXPECT_EQ(itensD610, (Strings{"M990001", "M990001"}));
    Strings itens;
    for (const EfdLine& line : withCode(lines, "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (Strings{"M990001"}));
    // The consumers of consolidated bills are named nowhere.
    EXPECT_TRUE(withCode(lines, "0150").empty());
}

}
}

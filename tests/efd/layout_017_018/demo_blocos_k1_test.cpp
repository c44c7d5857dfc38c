// The EFD file of the demo road (`./run demo`, with "Gerar Bloco K" and "Gera Registro 1400"
// ticked): every register of blocks K and 1 the demo company's business has, each under its
// parent, and the guide's tables hold for every line.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace efdtest {
namespace {

// Every rule between registers holds on the demo files, and no fault of a writer passes.
RuleOptions demoRules()
{
    RuleOptions options;
    options.openWriterFaultsPass = false;
    return options;
}

TEST(DemoBlocosK1, CarriesEveryRegisterOfBlocksKAndOneTheBusinessHas)
{
    testsupport::TestDatabase database;
    {
        testsupport::Connection conn(database.connect());
        testsupport::applyDemoData(conn);
    }
    // A folder of its own: the other demo file test may run at the same time.
    const std::filesystem::path pasta = std::string(DEMO_OUT_DIR) + "-blocos-k1";
    const testsupport::DemoScriptRun run =
        testsupport::runDemoScript(HOST_BINARY, MODULE_LIBRARY, database.conninfo(), pasta);
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;
    const std::string path = (pasta / "efd.txt").string();

    expectFileFollowsTheRules(path, EFD_GUIDE_DIR, "0BCDEGHK19", demoRules());
    const auto lines = readEfd(path);
    const auto counts = countsOf(lines);
    // Not in the demo: the slaughterhouse's deboning and carcass quarters (the company makes
    // biscuits and pasta) and transport documents for 1400.
    for (const char* code : {"K001", "K010", "K100", "K200", "K220", "K230", "K235", "K250", "K255", "K260", "K265",
                             "K290", "K291", "K292", "K300", "K301", "K302", "K990", "1001", "1010", "1100", "1105",
                             "1110", "1400", "1601", "1700", "1710", "1990"})
        EXPECT_GT(counts.count(code) ? counts.at(code) : 0, 0) << code;
    EXPECT_EQ(withCode(lines, "K001").front().field(2), "0");
    EXPECT_EQ(withCode(lines, "K010").front().field(2), "1");
    EXPECT_EQ(withCode(lines, "1010").front().fields,
              (std::vector<std::string>{"1010", "S", "N", "N", "N", "S", "N", "S", "S", "N", "N", "N", "N", "N"}));
    // A reclassification of every kind the demo has: gift baskets transformed into staple baskets
    // and shipped as them on another day, a composite entry item, biscuits reclassified by an
    // order, and steers moved to the slaughter stock.
    std::multiset<std::pair<std::string, std::string>> reclassificacoes;
    for (const auto& line : withCode(lines, "K220"))
        reclassificacoes.insert({line.field(3), line.field(4)});
    EXPECT_EQ(reclassificacoes, (std::multiset<std::pair<std::string, std::string>>{
                                    {"601", "603"}, {"603", "601"}, {"603", "602"}, {"603", "801"}, {"603", "801"},
                                    {"M109001", "M109002"}}));
    // Every item and participant of the two blocks is listed in block 0.
    std::set<std::string> itens, participantes;
    for (const auto& line : withCode(lines, "0200"))
        itens.insert(line.field(2));
    for (const auto& line : withCode(lines, "0150"))
        participantes.insert(line.field(2));
    // The field of each register that names an item of 0200.
    const std::map<std::string, std::vector<int>> camposDeItem = {
        {"K200", {3}}, {"K220", {3, 4}}, {"K230", {5}}, {"K235", {3}}, {"K250", {3}}, {"K255", {3}},
        {"K260", {3}}, {"K265", {2}},    {"K291", {2}}, {"K292", {2}}, {"K301", {2}}, {"K302", {2}},
        {"1105", {7}}};
    for (const auto& line : lines) {
        if (const auto it = camposDeItem.find(line.code()); it != camposDeItem.end())
            for (const int campo : it->second)
                EXPECT_EQ(itens.count(line.field(campo)), 1u) << line.code() << " " << line.field(campo);
        if (line.code() == "1110" || line.code() == "1601")
            EXPECT_EQ(participantes.count(line.field(2)), 1u) << line.code() << " " << line.field(2);
    }
    EXPECT_NE(output.find("demo: \"Gerar Bloco K\" ticked, \"Gera Registro 1400\" ticked"), std::string::npos)
        << output;
}

}
}

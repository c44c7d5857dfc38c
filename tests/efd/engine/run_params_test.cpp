// Parameters per node: a query that two nodes share takes each node's own values, a node's
// own value wins over the run value of the same name, and a kept row gives the run only the
// columns its node names.

#include "tests/efd/engine/engine_fixture.hpp"

namespace enginetest {
namespace {

const std::map<std::string, std::string, std::less<>> Rotulo = {
    {"Q_Rotulo", "SELECT CAST(:reg AS varchar) reg, CAST(:rotulo AS varchar) rotulo FROM dual"},
    {"Q_Soma", "SELECT 'C600' reg, :n + 1 soma FROM dual"},
};

std::vector<std::string> fieldsOf(const std::vector<efdtest::EfdLine>& lines, const std::string& code)
{
    std::vector<std::string> out;
    for (const auto& line : efdtest::withCode(lines, code))
        out.push_back(line.field(2));
    return out;
}

TEST_F(EngineTest, SharedQueryTakesTwoValuesInOneRun)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_Rotulo", .columns = 2, .params = "reg=C100, rotulo=A"},
        {.code = "C170", .query = "Q_Rotulo", .columns = 2, .parent = "C100", .params = "reg=C170,rotulo=filho"},
        {.code = "C400", .query = "Q_Rotulo", .columns = 2, .params = "reg=C400, rotulo=B"},
        // Without values of its own the node takes the run's.
        {.code = "C500", .query = "Q_Rotulo", .columns = 2},
        {.code = "C600", .query = "Q_Soma", .columns = 2, .params = "n=41"},
        // Quoted digits stay text, leading zero and all.
        {.code = "C800", .query = "Q_Rotulo", .columns = 2, .params = "reg=C800, rotulo='010'"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    RunValues runValues = values();
    runValues.set("reg", db::Variant("C500"));
    runValues.set("rotulo", db::Variant("da execucao"));

    run(layout, {}, Rotulo, runValues);

    const auto all = lines();
    EXPECT_EQ(fieldsOf(all, "C100"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(fieldsOf(all, "C170"), (std::vector<std::string>{"filho"}));
    EXPECT_EQ(fieldsOf(all, "C400"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(fieldsOf(all, "C500"), (std::vector<std::string>{"da execucao"}));
    EXPECT_EQ(fieldsOf(all, "C600"), (std::vector<std::string>{"42"}));  // digits bind as a number
    EXPECT_EQ(fieldsOf(all, "C800"), (std::vector<std::string>{"010"}));
    efdtest::expectValidFrame(all, "0CD9");
}

TEST_F(EngineTest, KeptRowGivesTheRunOnlyTheColumnsItNames)
{
    // The 0000 row has a column "nome" too; the later query's :nome stays the run's value.
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000_Outro", .columns = 3, .keep = Keep::FirstRow, .keepColumns = "gera_c190"},
        {.code = "C100", .query = "Q_Nome", .columns = 2, .gate = "ComC190"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    Hooks hooks;
    hooks.gates["ComC190"] = [](RunContext& run) { return run.value("gera_c190").toInt() == 1; };

    run(layout, hooks,
        {{"Q_0000_Outro", "SELECT '0000' reg, 7 cod, 'OUTRO' nome, 1 gera_c190 FROM dual"},
         {"Q_Nome", "SELECT 'C100' reg, CAST(:nome AS varchar) nome FROM dual"}});

    EXPECT_EQ(fieldsOf(lines(), "C100"), (std::vector<std::string>{"EMPRESA"}));
}

TEST_F(EngineTest, FaultsOfTheNewFieldsAreRaisedBeforeAnythingIsWritten)
{
    struct Case {
        const char* label;
        Node node;
    };
    for (const Case& c : {
             Case{"kept row without columns", {.code = "C100", .query = "Q_C100", .columns = 3, .keep = Keep::FirstRow}},
             Case{"columns without a kept row", {.code = "C100", .query = "Q_C100", .columns = 3, .keepColumns = "id"}},
             Case{"params without a value", {.code = "C100", .query = "Q_C100", .columns = 3, .params = "id"}},
             Case{"param from the parent and the node",
                  {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "0000", .fromParent = "id_nota=cod",
                   .params = "id_nota=1"}},
         }) {
        SCOPED_TRACE(c.label);
        const Node tree[] = {{.code = "0000", .query = "Q_0000", .columns = 3}, c.node};
        const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
        EXPECT_THROW(run(layout), TreeError);
    }
}

TEST_F(EngineTest, BlockOutsideTheLayoutsRangeGoesWithItsNodes)
{
    const Block blocks[] = {
        SmallBlocks[0], SmallBlocks[1],
        {.letter = 'D', .openingQuery = "Q_D001", .movementRows = "D100", .since = "019"},
        SmallBlocks[3],
    };
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "D100", .query = "Q_D100", .columns = 2},
        {.code = "D110", .query = "Q_D100", .columns = 2, .parent = "D100"},
    };
    const Layout layout{.code = "018", .blocks = blocks, .tree = tree};

    run(layout);

    for (const auto& code : codes())
        EXPECT_NE(code.front(), 'D') << code;
    efdtest::expectValidFrame(lines(), "0C9");
}

}
}

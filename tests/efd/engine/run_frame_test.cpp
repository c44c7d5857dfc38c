// The run of a small tree: the frame of the file, children per parent row, gates, movement,
// counts in key 2 and block 9.

#include "tests/efd/engine/engine_fixture.hpp"

#include "platform/db/errors.hpp"

namespace enginetest {
namespace {

// The order of the nodes matters: 0000 keeps gera_c190 from its first row, and the gate of C190
// reads it much later in the run. The two spellings of fromParent, with and without spaces and
// with ID or id, both have to bind the note's id to :id_nota.
const Node SmallTree[] = {
    {.code = "0000", .query = "Q_0000", .columns = 3, .keep = Keep::FirstRow, .keepColumns = "gera_c190"},
    {.code = "0001", .query = "Q_0001", .columns = 2},
    {.code = "C100", .query = "Q_C100", .columns = 3},
    {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID"},
    {.code = "C190", .query = "Q_C190", .columns = 2, .parent = "C100", .gate = "ComC190", .fromParent = "id_nota = id"},
    {.code = "D100", .query = "Q_D100", .columns = 2},
};

// Key 2 of telva.clausula_in holds the counts per register. Clearing it at the start keeps the
// counts of an earlier run in the same session out of this one.
const int ChaveQtdRegistros[] = {2};
const Layout Small{.code = "018", .blocks = SmallBlocks, .tree = SmallTree, .clearKeysAtStart = ChaveQtdRegistros};

// The gate reads a run value that only exists once 0000 has kept it, so a tree that uses ComC190
// needs a node with keepColumns "gera_c190" before it.
Hooks smallHooks()
{
    Hooks hooks;
    hooks.gates["ComC190"] = [](RunContext& run) { return run.value("gera_c190").toInt() == 1; };
    return hooks;
}

// Puts each line back together from its fields, the register code being the first one: C170, 1 and
// 10,00 give "|C170|1|10,00|". The line ending is not part of the result.
std::vector<std::string> texts(const std::vector<efdtest::EfdLine>& lines)
{
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string text = "|";
        for (const auto& field : line.fields)
            text += field + "|";
        out.push_back(text);
    }
    return out;
}

// Fixes every line and its place, so a change in the fixture's rows also moves the totals at the
// end of the file.
TEST_F(EngineTest, SmallTreeWritesTheWholeFrame)
{
    run(Small, smallHooks());

    // Each closing line counts itself. C990 is 11: C001, then 4, 3 and 2 lines for the three
    // notes, then C990. Block 9 has 9001, fourteen 9900 lines, 9990 and 9999, hence 17, and 9999
    // gives 3 + 11 + 2 + 17 = 33. The 9900 lines go by code, digits before letters, which puts
    // 9001 ahead of C001; the last three list 9900, 9990 and 9999 themselves. The escapes in N2
    // are single bytes, as the file is not written in UTF-8.
    EXPECT_EQ(texts(lines()), (std::vector<std::string>{
        "|0000|7|EMPRESA|", "|0001|0|", "|0990|3|",
        "|C001|0|",
        "|C100|N1|Nota um|", "|C170|1|10,00|", "|C170|2|20,50|", "|C190|2|",
        "|C100|N2|A\xE7\xE3o com barra|", "|C170|1|5,00|", "|C190|1|",
        "|C100|N3|linha  quebrada|", "|C190|0|",
        "|C990|11|",
        "|D001|1|", "|D990|2|",
        "|9001|0|",
        "|9900|0000|1|", "|9900|0001|1|", "|9900|0990|1|", "|9900|9001|1|",
        "|9900|C001|1|", "|9900|C100|3|", "|9900|C170|3|", "|9900|C190|3|", "|9900|C990|1|",
        "|9900|D001|1|", "|9900|D990|1|",
        "|9900|9900|14|", "|9900|9990|1|", "|9900|9999|1|",
        "|9990|17|", "|9999|33|"}));
    efdtest::expectValidFrame(lines(), "0CD9");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
}

// C190 counts 3 because its query gives one line per note, also for the note without items. 9001
// has its row in key 2, while 9900, 9990 and 9999 have none.
TEST_F(EngineTest, CountsOfEveryRegisterRunAreStoredAlsoWhenZero)
{
    run(Small, smallHooks());

    // D100 ran (its count 0 stays out of block 9); the body of D did not run without movement.
    EXPECT_EQ(storedCounts(),
              "0000=1 0001=1 0990=1 9001=1 C001=1 C100=3 C170=3 C190=3 C990=1 D001=1 D990=1");
}

TEST_F(EngineTest, ClosedGateKeepsTheRegisterOutWithItsCount)
{
    // The local variable hides the fixture's method of the same name, which is why the call is
    // qualified.
    RunValues values = EngineTest::values();
    Hooks hooks = smallHooks();
    // Replaces the gate from smallHooks, so C190 stays out whatever gera_c190 holds. Its sibling
    // C170 under the same parent must still write its 3 lines.
    hooks.gates["ComC190"] = [](RunContext&) { return false; };

    run(Small, hooks, {}, values);

    const auto counts = efdtest::countsOf(lines());
    EXPECT_EQ(counts.count("C190"), 0u);
    EXPECT_EQ(counts.at("C170"), 3);
    EXPECT_EQ(storedCounts().find("C190"), std::string::npos);
    efdtest::expectValidFrame(lines(), "0CD9");
}

TEST_F(EngineTest, ChildTakesItsParametersFromEachParentRow)
{
    std::vector<std::string> seen;
    Hooks hooks = smallHooks();
    // Called for each row of C170 while the current row of C100 can still be read through the run.
    // Columns count from 0 and column 0 is the register code, so raw(1) is the note's number on
    // one side and the item on the other. The third note has no items and leaves no entry.
    hooks.rows["Visto"] = [&](RunContext& run, const db::ResultRow& row) {
        seen.push_back(std::string(run.row("C100")->raw(1)) + ":" + std::string(row.raw(1)));
    };
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3, .keep = Keep::FirstRow, .keepColumns = "gera_c190"},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID", .hook = "Visto"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    run(layout, hooks);

    EXPECT_EQ(seen, (std::vector<std::string>{"N1:1", "N1:2", "N2:1"}));
}

TEST_F(EngineTest, BlockWithoutMovementOpensWithOneAndClosesWithTwo)
{
    exec("DELETE FROM telva.teste_nota");

    run(Small, smallHooks());

    // Skips the three lines of block 0 (0000, 0001, 0990) and takes the next four, the whole of
    // blocks C and D. The indicator 1 in the opening line means no movement, and the closing 2
    // counts the opening line and itself.
    const auto all = texts(lines());
    const std::vector<std::string> blocks(all.begin() + 3, all.begin() + 7);
    EXPECT_EQ(blocks, (std::vector<std::string>{"|C001|1|", "|C990|2|", "|D001|1|", "|D990|2|"}));
    efdtest::expectValidFrame(lines(), "0CD9");
}

TEST_F(EngineTest, BlockWhosePresenceGateIsClosedIsNotWritten)
{
    // Only block D is replaced, at its own position; the others are reused by index, so this
    // depends on the order of SmallBlocks. The tree still has its D100 node, which must not bring
    // the block back.
    const Block blocks[] = {
        SmallBlocks[0], SmallBlocks[1],
        {.letter = 'D', .presence = "ComD", .openingQuery = "Q_D001"},
        SmallBlocks[3],
    };
    const Layout layout{.code = "018", .blocks = blocks, .tree = SmallTree};
    Hooks hooks = smallHooks();
    hooks.gates["ComD"] = [](RunContext&) { return false; };

    run(layout, hooks);

    for (const auto& code : codes())
        EXPECT_NE(code.front(), 'D');
    efdtest::expectValidFrame(lines(), "0C9");
    EXPECT_EQ(storedCounts().find("D"), std::string::npos);
}

TEST_F(EngineTest, MovementGateAndRowsDecideTogether)
{
    struct Case {
        bool gate;
        const char* d100;
        const char* indMov;
    };
    // The indicator is 0 only when the gate is open and D100 has a row; a closed gate or an empty
    // query is enough to turn it to 1.
    for (const Case& c : {Case{true, "SELECT 'D100' reg, 'x' c FROM dual", "0"},
                          Case{false, "SELECT 'D100' reg, 'x' c FROM dual", "1"},
                          Case{true, "SELECT 'D100' reg, 'x' c FROM dual WHERE false", "1"}}) {
        SCOPED_TRACE(std::string(c.d100) + (c.gate ? " gate open" : " gate closed"));
        const Block blocks[] = {
            SmallBlocks[0], SmallBlocks[1],
            {.letter = 'D', .openingQuery = "Q_D001", .movementRows = "D100", .movementGate = "BlocoD"},
            SmallBlocks[3],
        };
        // The cases run one after another in the same session, so key 2 is cleared for each one;
        // the first case leaves a D100 count behind.
        const Layout layout{.code = "018", .blocks = blocks, .tree = SmallTree, .clearKeysAtStart = ChaveQtdRegistros};
        Hooks hooks = smallHooks();
        hooks.gates["BlocoD"] = [gate = c.gate](RunContext&) { return gate; };

        run(layout, hooks, {{"Q_D100", c.d100}});

        // field() counts from 1, unlike the fields vector, so field(2) is the value right after
        // the code.
        for (const auto& line : efdtest::withCode(lines(), "D001"))
            EXPECT_EQ(line.field(2), c.indMov);
        efdtest::expectValidFrame(lines(), "0CD9");
    }
}

TEST_F(EngineTest, ClosingQueryGetsTheBlockLines)
{
    const Block blocks[] = {
        SmallBlocks[0],
        {.letter = 'C', .openingQuery = "Q_C001", .movementRows = "C100", .closing = Closing::Query,
         .closingQuery = "Q_C990"},
        SmallBlocks[3],
    };
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
    };
    const Layout layout{.code = "018", .blocks = blocks, .tree = tree};

    // The run binds the number of lines of block C to :qtd_lin_c. The query returns it unchanged,
    // so the number must already include the C990 line that is yet to be written: 5 here, for
    // C001, three C100 and C990.
    run(layout, smallHooks(), {{"Q_C990", "SELECT 'C990' reg, CAST(:qtd_lin_c AS integer) qtd FROM dual"}});

    efdtest::expectValidFrame(lines(), "0C9");
}

TEST_F(EngineTest, RegisterInTwoGroupsIsListedOnceWithItsTotal)
{
    // Both nodes write the three notes, so C100 appears 6 times and block 9 must add the two up in
    // one 9900 line.
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    run(layout);

    EXPECT_EQ(efdtest::countsOf(lines()).at("C100"), 6);
    efdtest::expectValidFrame(lines(), "0CD9");
}

TEST_F(EngineTest, SecondRunOfTheSameSessionStartsFromEmptyKeysAndCounters)
{
    run(Small, smallHooks());
    // Read before the second run, which writes to the same path.
    const std::string first = efdtest::readBytes(path());
    run(Small, smallHooks());

    EXPECT_EQ(efdtest::readBytes(path()), first);
}

TEST_F(EngineTest, KeysOfAnotherSessionDoNotReachTheFile)
{
    testsupport::Connection other(database.connect());
    testsupport::exec(other, "INSERT INTO telva.clausula_in (chave, caracter, numero) VALUES (2, 'C500', 9)");
    exec("INSERT INTO telva.clausula_in (chave, caracter, numero) VALUES (2, 'C400', 4)");

    run(Small, smallHooks());

    const auto counts = efdtest::countsOf(lines());
    EXPECT_EQ(counts.count("C500"), 0u);
    // The other connection still sees its C500 row and nothing else in key 2: the run neither
    // cleared its keys nor stored counts there.
    EXPECT_EQ(testsupport::scalar(other, "SELECT count(*) FROM telva.clausula_in WHERE chave = 2"), "1");
    EXPECT_EQ(counts.count("C400"), 0u);  // the own row went with the keys cleared at the start
    efdtest::expectValidFrame(lines(), "0CD9");
}

TEST_F(EngineTest, LayoutCodeChoosesTheNodesOfItsRange)
{
    // Both limits include their own code: 018 takes the node since 018 and passes over the one
    // until 017. The two share a query and differ in the number of columns, so the field count,
    // code included, tells which one ran.
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3, .until = "017"},
        {.code = "C100", .query = "Q_C100", .columns = 2, .since = "018"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    run(layout);

    for (const auto& line : efdtest::withCode(lines(), "C100"))
        EXPECT_EQ(line.fields.size(), 2u);
}

class Observador : public RunObserver {
public:
    std::string blocks;

protected:
    // Keeps one letter per stretch of calls for the same block, so 0, 0, C, C, D, 9 gives "0CD9".
    // A block reported again after another one would add its letter again and fail the comparison.
    // The check for empty comes first because back() needs at least one character.
    void show(char block, std::int64_t) override
    {
        if (blocks.empty() || blocks.back() != block)
            blocks += block;
    }
};

TEST_F(EngineTest, ObserverHearsEveryBlockInOrder)
{
    Observador observer;

    run(Small, smallHooks(), {}, values(), &observer);

    EXPECT_EQ(observer.blocks, "0CD9");
}

}
}

namespace enginetest {
namespace {

struct CountCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* label;
    bool gate;
    Count count;
    const char* stored;  // the C190 row of key 2, or "" for none
};

class CountModes : public EngineTest, public testing::WithParamInterface<CountCase> {};

// The query never returns a row, so the only count that can be stored is 0; the gate and the count
// mode decide whether it is stored at all.
TEST_P(CountModes, StoreTheCountAsTheNodeSays)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C190", .query = "Q_Vazia", .columns = 2, .gate = "Porta", .count = GetParam().count},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    Hooks hooks;
    hooks.gates["Porta"] = [gate = GetParam().gate](RunContext&) { return gate; };

    run(layout, hooks, {{"Q_Vazia", "SELECT 'C190' reg, 1 x FROM dual WHERE false"}});

    EXPECT_EQ(scalar("SELECT CAST(numero AS integer) FROM telva.clausula_in WHERE chave = 2 AND caracter = 'C190'"),
              GetParam().stored);
    efdtest::expectValidFrame(lines(), "0CD9");
}

// Always stores the 0 even though the gate kept the query from running, while WhenRun needs the
// query to have run and WhenWritten needs at least one line.
INSTANTIATE_TEST_SUITE_P(
    Modes, CountModes,
    testing::Values(CountCase{"WhenRunRan", true, Count::WhenRun, "0"},
                    CountCase{"WhenRunGatedOut", false, Count::WhenRun, ""},
                    CountCase{"AlwaysGatedOut", false, Count::Always, "0"},
                    CountCase{"WhenWrittenWithoutLines", true, Count::WhenWritten, ""},
                    CountCase{"Never", true, Count::Never, ""}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.label); });


// The run's memory, plan, JIT and cursor settings hold inside its own transaction and end with it; a run
// inside a transaction opened by its caller leaves the connection's settings alone.
TEST_F(EngineTest, RunSettingsEndWithItsOwnTransaction)
{
    // D100 writes the settings into the file itself, which shows the values in force during the
    // run and not those seen after it.
    const std::map<std::string, std::string, std::less<>> settings = {
        {"Q_D100", "SELECT 'D100' reg, current_setting('work_mem') || ' ' || current_setting('plan_cache_mode') || ' ' "
                   "|| current_setting('jit') || ' ' || current_setting('cursor_tuple_fraction') s"}};
    const std::string setting = "SELECT current_setting('work_mem') || ' ' || current_setting('plan_cache_mode') || ' ' "
                                "|| current_setting('jit') || ' ' || current_setting('cursor_tuple_fraction')";
    const std::string before = scalar(setting);
    // If the connection already had the run's values, the comparisons below could not tell a
    // change from none, so the test stops here.
    ASSERT_NE(before, "128MB force_generic_plan off 1");

    run(Small, smallHooks(), settings);
    // Without this flag a file with no D100 line would pass the loop unnoticed.
    bool seen = false;
    for (const auto& line : lines())
        if (line.fields.at(0) == "D100") {
            EXPECT_EQ(line.fields.at(1), "128MB force_generic_plan off 1");
            seen = true;
        }
    EXPECT_TRUE(seen);
    EXPECT_EQ(scalar(setting), before);

    Database1.startTransaction();
    run(Small, smallHooks(), settings);
    // Must come before the rollback, which would undo a setting changed inside the transaction and
    // hide it.
    EXPECT_EQ(scalar(setting), before);
    Database1.rollback();
    for (const auto& line : lines())
        if (line.fields.at(0) == "D100")
            EXPECT_EQ(line.fields.at(1), before);
}

// A hook query over the period is planned for its values the first time it runs, while the
// registers' statements keep the run's plans made once; in a caller's transaction nothing
// changes the setting.
TEST_F(EngineTest, HookQueriesArePlannedForTheirValuesTheFirstTime)
{
    const std::map<std::string, std::string, std::less<>> sql = {
        {"Q_Plano", "SELECT current_setting('plan_cache_mode') modo"},
        {"Q_D100", "SELECT 'D100' reg, current_setting('plan_cache_mode') s"}};
    const std::string before = scalar("SELECT current_setting('plan_cache_mode')");
    std::vector<std::string> seen;
    Hooks hooks = smallHooks();
    // The gate runs once per C100 row, so the three notes give three readings of the plan mode
    // within one run.
    hooks.gates["ComC190"] = [&](RunContext& run) {
        seen.emplace_back(run.open("Q_Plano").raw(0));
        return true;
    };

    run(Small, hooks, sql);
    // Only the first opening of Q_Plano sees the custom plan mode; from the second note on the
    // run's generic mode is back, and D100, which comes later, sees it too.
    EXPECT_EQ(seen, (std::vector<std::string>{"force_custom_plan", "force_generic_plan", "force_generic_plan"}));
    for (const auto& line : lines())
        if (line.fields.at(0) == "D100")
            EXPECT_EQ(line.fields.at(1), "force_generic_plan");

    // The hook keeps adding to the same vector, so the readings of the first run have to go before
    // the second.
    seen.clear();
    Database1.startTransaction();
    run(Small, hooks, sql);
    Database1.rollback();
    EXPECT_EQ(seen, (std::vector<std::string>{before, before, before}));
}

}
}

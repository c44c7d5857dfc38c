// Children fetched ahead (one round trip per batch of parent rows) and in batches (one
// execution per batch) write the very file that children fetched per row write: over several
// cursor batches, with a gate that keeps some parent rows out, and under a parent that
// re-runs per row and uses only its first row.

#include "tests/efd/engine/engine_fixture.hpp"

#include "efd/engine/output_file.hpp"
#include "platform/db/background_cursor.hpp"
#include "platform/db/errors.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace enginetest {
namespace {

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// C100 over every note; C170 its items, kept out for every seventh note; C175 under the
// first item only, with the item's note and number; C190 the count of the note's items.
std::vector<Node> treeFetching(Fetch fetch)
{
    return {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .gate = "NotaNaoSetima",
         .fromParent = "id_nota=ID", .fetch = fetch},
        {.code = "C110", .query = "Q_C110", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID",
         .rows = Rows::First, .fetch = fetch},
        {.code = "C113", .query = "Q_C113", .columns = 3, .parent = "C110", .fromParent = "id_nota,item",
         .fetch = fetch},
        {.code = "C190", .query = "Q_C190", .columns = 2, .parent = "C100", .fromParent = "id_nota=ID", .fetch = fetch},
    };
}

const int Chaves[] = {2};

const std::map<std::string, std::string, std::less<>> AheadQueries = {
    {"Q_C110", "SELECT 'C110' reg, id_nota, item FROM telva.teste_item WHERE id_nota = :id_nota ORDER BY item"},
    {"Q_C113", "SELECT 'C113' reg, CAST(:id_nota AS integer) nota, CAST(:item AS integer) item FROM dual"},
};

Hooks aheadHooks()
{
    Hooks hooks;
    hooks.gates["NotaNaoSetima"] = [](RunContext& run) { return std::stoi(std::string(run.row("C100")->raw(3))) % 7 != 0; };
    return hooks;
}

TEST_F(EngineTest, ChildrenFetchedAheadWriteTheFileOfChildrenFetchedPerRow)
{
    // 1 000 notes: more than two batches of the cursor; some with no items.
    exec("INSERT INTO telva.teste_nota SELECT n, 'N' || n, 'Nota ' || n FROM generate_series(4, 1000) n");
    exec("INSERT INTO telva.teste_item SELECT n, i, n + i FROM generate_series(4, 1000) n, generate_series(1, 3) i"
         " WHERE n % 5 <> 0 AND i <= 1 + n % 3");

    const auto perRow = treeFetching(Fetch::PerRow);
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = perRow, .clearKeysAtStart = Chaves}, aheadHooks(),
        AheadQueries);
    const std::string expected = contentsOf(path());
    const auto counts = efdtest::countsOf(lines());
    EXPECT_EQ(counts.at("C113"), counts.at("C100") - 201);  // note 3 and every fifth have no items

    const auto ahead = treeFetching(Fetch::Ahead);
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = ahead, .clearKeysAtStart = Chaves}, aheadHooks(),
        AheadQueries);

    const std::string written = contentsOf(path());
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_TRUE(written == expected) << "first difference at byte " << (differ.first - written.begin()) << ": "
                                     << std::string(differ.first, std::min(differ.first + 60, written.end()));
}

// The same registers written for one execution per batch of parent rows: arrays of the
// parents' values, the rows ordered by them; C190 keeps the count of 0 of a note without items.
const std::map<std::string, std::string, std::less<>> BatchQueries = {
    {"Q_C170", "SELECT 'C170' reg, item, replace(to_char(valor, 'FM9990.00'), '.', ',') vl_item, id_nota"
               " FROM telva.teste_item WHERE id_nota = ANY(:id_nota) ORDER BY id_nota, item"},
    {"Q_C110", "SELECT 'C110' reg, id_nota, item FROM telva.teste_item WHERE id_nota = ANY(:id_nota)"
               " ORDER BY id_nota, item"},
    {"Q_C113", "SELECT 'C113' reg, id_nota nota, item, id_nota FROM unnest(CAST(:id_nota AS integer[]),"
               " CAST(:item AS integer[])) k(id_nota, item) ORDER BY id_nota, item"},
    {"Q_C190", "SELECT 'C190' reg, count(i.item) itens, n.id id_nota FROM unnest(CAST(:id_nota AS integer[])) n(id)"
               " LEFT JOIN telva.teste_item i ON i.id_nota = n.id GROUP BY n.id ORDER BY n.id"},
};

TEST_F(EngineTest, ChildrenFetchedInBatchesWriteTheFileOfChildrenFetchedPerRow)
{
    exec("INSERT INTO telva.teste_nota SELECT n, 'N' || n, 'Nota ' || n FROM generate_series(4, 1000) n");
    exec("INSERT INTO telva.teste_item SELECT n, i, n + i FROM generate_series(4, 1000) n, generate_series(1, 3) i"
         " WHERE n % 5 <> 0 AND i <= 1 + n % 3");
    const auto perRow = treeFetching(Fetch::PerRow);
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = perRow, .clearKeysAtStart = Chaves}, aheadHooks(),
        AheadQueries);
    const std::string expected = contentsOf(path());

    const auto batch = treeFetching(Fetch::Batch);
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = batch, .clearKeysAtStart = Chaves}, aheadHooks(),
        BatchQueries);

    const std::string written = contentsOf(path());
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_TRUE(written == expected) << "first difference at byte " << (differ.first - written.begin()) << ": "
                                     << std::string(differ.first, std::min(differ.first + 60, written.end()));
}

// A batch whose rows of one parent do not come together would hand that parent only part of
// them; the run fails naming the register instead.
TEST_F(EngineTest, BatchWithoutItsParentsRowsTogetherFailsNamingTheRegister)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID",
         .fetch = Fetch::Batch},
    };
    try {
        run(Layout{.code = "018", .blocks = SmallBlocks, .tree = tree}, {},
            {{"Q_C170", "SELECT 'C170' reg, item, valor, id_nota FROM telva.teste_item WHERE id_nota = ANY(:id_nota)"
                        " ORDER BY item, id_nota"}});
        FAIL() << "the run went through";
    } catch (const RegisterError& error) {
        EXPECT_EQ(error.code(), "C170");
        EXPECT_NE(std::string(error.what()).find("não vêm juntas"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(EngineTest, ChildFetchedAheadFailingInItsBatchTakesTheFailurePath)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170_Falha", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID",
         .fetch = Fetch::Ahead},
    };
    try {
        run(Layout{.code = "018", .blocks = SmallBlocks, .tree = tree}, {},
            {{"Q_C170_Falha", "SELECT 'C170' reg, item, 10 / (id_nota - 2) x FROM telva.teste_item WHERE id_nota = :id_nota"}});
        FAIL() << "the run went through";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), "22012");
    }

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_FALSE(std::filesystem::exists(OutputFile::partialPath(path())));
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in"), "0");
}

// The items read beside the run, for the whole period at once, give each note its own rows:
// the rows of the notes the gate keeps out and of notes that are not there are passed over,
// and the children of an item run on its row.
TEST_F(EngineTest, ChildrenStreamedWriteTheFileOfChildrenFetchedPerRow)
{
    exec("INSERT INTO telva.teste_nota SELECT n, 'N' || n, 'Nota ' || n FROM generate_series(4, 3000) n"
         " WHERE n % 11 <> 0");
    exec("INSERT INTO telva.teste_item SELECT n, i, n + i FROM generate_series(4, 3100) n, generate_series(1, 3) i"
         " WHERE n % 5 <> 0 AND i <= 1 + n % 3");
    const auto tree = [](Fetch fetch, std::string_view query) {
        return std::vector<Node>{
            {.code = "0000", .query = "Q_0000", .columns = 3},
            {.code = "C100", .query = "Q_C100", .columns = 3},
            {.code = "C170", .query = query, .columns = 3, .parent = "C100", .gate = "NotaNaoSetima",
             .fromParent = "id_nota=ID", .fetch = fetch},
            {.code = "C171", .query = "Q_C171", .columns = 2, .parent = "C170", .fromParent = "item"},
            {.code = "C190", .query = "Q_C190", .columns = 2, .parent = "C100", .fromParent = "id_nota=ID",
             .fetch = Fetch::Batch},
        };
    };
    auto queries = BatchQueries;
    queries["Q_C171"] = "SELECT 'C171' reg, CAST(:item AS integer) item FROM dual";
    queries["Q_C170_Periodo"] = "SELECT 'C170' reg, item, replace(to_char(valor, 'FM9990.00'), '.', ',') vl_item, id_nota"
                                " FROM telva.teste_item ORDER BY id_nota, item";
    const auto perRow = tree(Fetch::Batch, "Q_C170");
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = perRow, .clearKeysAtStart = Chaves}, aheadHooks(), queries);
    const std::string expected = contentsOf(path());

    const auto streamed = tree(Fetch::Stream, "Q_C170_Periodo");
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = streamed, .clearKeysAtStart = Chaves}, aheadHooks(),
        queries);

    const std::string written = contentsOf(path());
    EXPECT_NE(written.find("|C171|"), std::string::npos);
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_TRUE(written == expected) << "first difference at byte " << (differ.first - written.begin()) << ": "
                                     << std::string(differ.first, std::min(differ.first + 60, written.end()));

    // Inside a transaction of the caller the stream sees what that transaction wrote.
    Database1.startTransaction();
    Database1.execute("DELETE FROM telva.teste_item WHERE id_nota = 4");
    Database1.execute("INSERT INTO telva.teste_item VALUES (4, 1, 99)");
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = streamed, .clearKeysAtStart = Chaves}, aheadHooks(),
        queries);
    Database1.rollback();
    EXPECT_NE(contentsOf(path()).find("|C170|1|99,00|\r\n|C171|1|\r\n"), std::string::npos);
}

// The children of a streamed register fetch ahead or in batches over the stream's batches as
// they do under a cursor: the same file as fetched per row, also where a batch of the stream
// starts with rows that no parent row takes (notes left out by the gate or not there).
TEST_F(EngineTest, ChildrenOfAStreamFetchedAheadOrInBatchesWriteTheFileOfChildrenFetchedPerRow)
{
    exec("INSERT INTO telva.teste_nota SELECT n, 'N' || n, 'Nota ' || n FROM generate_series(4, 3000) n"
         " WHERE n % 11 <> 0");
    exec("INSERT INTO telva.teste_item SELECT n, i, n + i FROM generate_series(4, 3100) n, generate_series(1, 3) i"
         " WHERE n % 5 <> 0 AND i <= 1 + n % 3");
    const auto tree = [](Fetch fetch, std::string_view query) {
        return std::vector<Node>{
            {.code = "0000", .query = "Q_0000", .columns = 3},
            {.code = "C100", .query = "Q_C100", .columns = 3},
            {.code = "C170", .query = "Q_C170_Periodo", .columns = 3, .parent = "C100", .gate = "NotaNaoSetima",
             .fromParent = "id_nota=ID", .fetch = Fetch::Stream},
            {.code = "C171", .query = query, .columns = 3, .parent = "C170", .fromParent = "id_nota,item",
             .fetch = fetch},
        };
    };
    auto queries = BatchQueries;
    queries["Q_C170_Periodo"] = "SELECT 'C170' reg, item, replace(to_char(valor, 'FM9990.00'), '.', ',') vl_item, id_nota"
                                " FROM telva.teste_item ORDER BY id_nota, item";
    queries["Q_C171"] = "SELECT 'C171' reg, CAST(:item AS integer) item, CAST(:id_nota AS integer) id_nota FROM dual";
    queries["Q_C171_Lote"] = "SELECT 'C171' reg, item, id_nota FROM unnest(CAST(:id_nota AS integer[]),"
                             " CAST(:item AS integer[])) k(id_nota, item) ORDER BY id_nota, item";
    const auto perRow = tree(Fetch::PerRow, "Q_C171");
    run(Layout{.code = "018", .blocks = SmallBlocks, .tree = perRow, .clearKeysAtStart = Chaves}, aheadHooks(), queries);
    const std::string expected = contentsOf(path());
    EXPECT_GT(efdtest::countsOf(lines()).at("C171"), db::BackgroundCursor::DefaultBatchSize);

    for (const auto& [fetch, query] : {std::pair{Fetch::Ahead, "Q_C171"}, std::pair{Fetch::Batch, "Q_C171_Lote"}}) {
        const auto fetched = tree(fetch, query);
        run(Layout{.code = "018", .blocks = SmallBlocks, .tree = fetched, .clearKeysAtStart = Chaves}, aheadHooks(),
            queries);
        const std::string written = contentsOf(path());
        const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
        EXPECT_TRUE(written == expected) << query << ": first difference at byte " << (differ.first - written.begin())
                                         << ": " << std::string(differ.first, std::min(differ.first + 60, written.end()));
    }
}

// A stream that starts with the run takes the values the run starts with; one whose value a
// row keeps waits for that row's value, also over a value of the same name that the run had.
TEST_F(EngineTest, ChildStreamedTakesTheValueItsRowKept)
{
    exec("INSERT INTO telva.teste_nota SELECT n, 'N' || n, 'Nota ' || n FROM generate_series(4, 9) n");
    exec("INSERT INTO telva.teste_item SELECT n, 1, n FROM generate_series(4, 9) n");
    for (const std::string_view keep : {"", "ultima"}) {
        const Node tree[] = {
            {.code = "0000", .query = "Q_0000_Ultima", .columns = 3, .keep = keep.empty() ? Keep::Nothing : Keep::FirstRow,
             .keepColumns = keep},
            {.code = "C100", .query = "Q_C100", .columns = 3},
            {.code = "C170", .query = "Q_C170_Ate", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID",
             .fetch = Fetch::Stream},
        };
        RunValues runValues = values();
        runValues.set("ultima", db::Variant(5));
        run(Layout{.code = "018", .blocks = SmallBlocks, .tree = tree}, {},
            {{"Q_0000_Ultima", "SELECT '0000' reg, :codigo_empresa cod, 7 ultima FROM dual"},
             {"Q_C170_Ate", "SELECT 'C170' reg, item, id_nota FROM telva.teste_item WHERE id_nota <= :ultima"
                            " ORDER BY id_nota"}},
            runValues);
        const auto counts = efdtest::countsOf(lines());
        // The fixture's three items of notes 1 and 2, and one per note up to the value.
        EXPECT_EQ(counts.at("C170"), keep.empty() ? 3 + 2 : 3 + 4) << "kept: " << keep;
    }
}

TEST_F(EngineTest, ChildStreamedFailingTakesTheFailurePath)
{
    exec("INSERT INTO telva.teste_item SELECT n, 1, n FROM generate_series(1, 3) n");
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170_Falha", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID",
         .fetch = Fetch::Stream},
    };
    try {
        run(Layout{.code = "018", .blocks = SmallBlocks, .tree = tree}, {},
            {{"Q_C170_Falha", "SELECT 'C170' reg, item, 10 / (id_nota - 2) x, id_nota FROM telva.teste_item"
                              " ORDER BY id_nota"}});
        FAIL() << "the run went through";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), "22012");
    }

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_FALSE(std::filesystem::exists(OutputFile::partialPath(path())));
}

TEST_F(EngineTest, OnlyAChildOfAQueryFetchesAhead)
{
    Hooks hooks;
    hooks.steps["Passo"] = [](RunContext&) {};
    for (const auto& tree : {
             std::vector<Node>{{.code = "C100", .query = "Q_C100", .columns = 3, .fetch = Fetch::Ahead}},
             std::vector<Node>{{.code = "Passo", .output = Output::None, .hook = "Passo", .block = 'C'},
                               {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "Passo", .fetch = Fetch::Ahead}},
             // In batches, a child needs the parent's values to select by.
             std::vector<Node>{{.code = "C100", .query = "Q_C100", .columns = 3},
                               {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .fetch = Fetch::Batch}},
             // A stream needs the columns that match its rows to the parent's.
             std::vector<Node>{{.code = "C100", .query = "Q_C100", .columns = 3},
                               {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .fetch = Fetch::Stream}},
         }) {
        EXPECT_THROW(run(Layout{.code = "018", .blocks = SmallBlocks, .tree = tree}, hooks), TreeError);
    }
}

}
}

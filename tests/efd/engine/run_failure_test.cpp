// The failure path: what the user sees, what stays on disk and in the database, for a query
// that fails in the middle, a check that stops the run, a query short of its register's
// columns, a folder as the target and a full disk.

#include "tests/efd/engine/engine_fixture.hpp"

#include "efd/engine/output_file.hpp"
#include "platform/db/errors.hpp"
#include "shell/text/line_writer.hpp"

#include <filesystem>
#include <fstream>

namespace enginetest {
namespace {

const int Chaves[] = {2, 13};

// C170 divides by zero on the items of note 2: the run fails in the middle of block C.
const Node FailingTree[] = {
    {.code = "0000", .query = "Q_0000", .columns = 3},
    {.code = "Passe", .query = "Q_Passe", .output = Output::None, .intoKey = 13, .keyColumn = "id"},
    {.code = "C100", .query = "Q_C100", .columns = 3},
    {.code = "C170", .query = "Q_C170_Falha", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID"},
};

const std::map<std::string, std::string, std::less<>> FailingQueries = {
    {"Q_Passe", "SELECT id FROM telva.teste_nota"},
    {"Q_C170_Falha", "SELECT 'C170' reg, item, 10 / (id_nota - 2) x FROM telva.teste_item WHERE id_nota = :id_nota"},
};

class Failure : public EngineTest {
protected:
    Failure() { std::ofstream(path()) << Anterior; }

    // The run removes only its own partial file: the earlier file stays as it was.
    static constexpr char Anterior[] = "|0000|arquivo anterior|\r\n";
    void expectNothingLeft()
    {
        EXPECT_EQ(efdtest::readBytes(path()), Anterior);
        EXPECT_FALSE(std::filesystem::exists(OutputFile::partialPath(path())));
        EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in"), "0");
    }
};

TEST_F(Failure, QueryFailingInTheMiddleLeavesNoFileAndNoCounts)
{
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = FailingTree, .clearKeysAtStart = Chaves};
    try {
        run(layout, {}, FailingQueries);
        FAIL() << "the run went through";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), "22012");
    }

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
    expectNothingLeft();
}

TEST_F(Failure, RowsOfAnEarlierRunSurviveAFailedOne)
{
    exec("INSERT INTO telva.clausula_in (chave, numero) VALUES (13, 99)");
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = FailingTree, .clearKeysAtStart = Chaves};

    EXPECT_THROW(run(layout, {}, FailingQueries), db::DatabaseError);

    EXPECT_EQ(scalar("SELECT string_agg(CAST(numero AS integer) || '', ',') FROM telva.clausula_in WHERE chave = 13"), "99");
}

// The rows a pass holds back go with the next statement; a cleanup that comes first (the
// block's cursors closing), whose failure would mean only that its cursor is gone, does not
// send them: the user reads why the server refused them, not that the transaction is aborted.
TEST_F(Failure, HeldRowsRefusedAfterTheBlocksCursorsCloseRaiseTheirOwnError)
{
    exec("CREATE FUNCTION telva.recusa_chave_13() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'chave 13 recusada'; END $$");
    exec("CREATE TRIGGER recusa_chave_13 BEFORE INSERT ON telva.clausula_in_row FOR EACH ROW"
         " WHEN (NEW.chave = 13) EXECUTE FUNCTION telva.recusa_chave_13()");
    // The pass is the last register of block C: its rows are held when the block ends.
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "Passe", .query = "Q_Passe", .output = Output::None, .intoKey = 13, .keyColumn = "id"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree, .clearKeysAtStart = Chaves};
    try {
        run(layout, {}, FailingQueries);
        FAIL() << "the run went through";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.primary(), "chave 13 recusada") << error.what();
    }
    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    expectNothingLeft();
}

// The context keeps what its run counted and stored: a second execute is refused before it
// touches the file or the lists.
TEST_F(Failure, SecondExecuteOfARunIsRefused)
{
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = FailingTree, .clearKeysAtStart = Chaves};
    auto queries = fixtureQueries();
    queries.insert(FailingQueries.begin(), FailingQueries.end());
    queries["Q_C170_Falha"] = queries["Q_C170"];
    efd::engine::Run once(layout, {}, Database1, values(), SqlSource::texts(queries));
    once.execute(path());
    const std::string file = efdtest::readBytes(path());
    const std::string counts = storedCounts();
    ASSERT_NE(counts, "");

    EXPECT_THROW(once.execute(path()), db::UsageError);

    EXPECT_EQ(efdtest::readBytes(path()), file);
    EXPECT_EQ(storedCounts(), counts);
    EXPECT_FALSE(std::filesystem::exists(OutputFile::partialPath(path())));
}

TEST_F(Failure, CheckWithoutARowShowsItsMessageThenTheFailure)
{
    const Node tree[] = {
        {.code = "Exercicio", .query = "Q_Vazia", .rows = Rows::First, .output = Output::None,
         .ifEmpty = IfEmpty::Stop, .message = "Não existe Configuração do Exercício! "},
        {.code = "0000", .query = "Q_0000", .columns = 3},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    EXPECT_THROW(run(layout, {}, {{"Q_Vazia", "SELECT 1 FROM dual WHERE false"}}), db::SilentAbort);

    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text, "Não existe Configuração do Exercício! ");
    EXPECT_EQ(user->messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(user->messages()[1].text, "Erro ao tentar gerar o arquivo!");
    expectNothingLeft();
}

TEST_F(Failure, ClosingPartOffersTheReportInsteadOfTheErrorMessage)
{
    int reports = 0;
    Hooks hooks;
    hooks.inconsistencyReport = [&](RunContext&) { return std::function<void()>([&] { ++reports; }); };
    const Layout layout{.code = "004", .blocks = SmallBlocks, .tree = FailingTree, .clearKeysAtStart = Chaves,
                        .failure = FailurePolicy::ClosingPart};

    EXPECT_THROW(run(layout, hooks, FailingQueries), db::DatabaseError);

    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(user->messages().empty());
    expectNothingLeft();
}

TEST_F(Failure, QueryShortOfItsRegistersColumnsFailsNamingRegisterAndQuery)
{
    // C170 writes 9 fields, its query has 3 columns: refused at its first result, before a
    // line of it is written.
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170", .columns = 9, .parent = "C100", .fromParent = "id_nota=ID"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    try {
        run(layout);
        FAIL() << "the run went through";
    } catch (const RegisterError& error) {
        EXPECT_EQ(error.code(), "C170");
        EXPECT_EQ(error.query(), "Q_C170");
        EXPECT_EQ(error.key(), "linha de C100 ID=1");
        EXPECT_NE(std::string(error.what()).find("a consulta devolve 3 colunas, o registro tem 9"), std::string::npos)
            << error.what();
    }
    expectNothingLeft();

    // A top-level register, also when its query is opened ahead by the block's movement test.
    const Node topLevel[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 5},
    };
    const Layout second{.code = "018", .blocks = SmallBlocks, .tree = topLevel};
    try {
        run(second);
        FAIL() << "the run went through";
    } catch (const RegisterError& error) {
        EXPECT_EQ(error.code(), "C100");
        EXPECT_EQ(error.query(), "Q_C100");
    }
    expectNothingLeft();
}

TEST_F(Failure, ValueTooWideForItsMaskStopsTheRunNamingRegisterFieldAndValue)
{
    // Note 2's item is worth 12345,00: four integer digits of its mask in Q_C170 cannot hold it,
    // nor can the checked form of that mask, and efd_decimal's sixteen cannot hold it times
    // 10^13. None is written as "#"s; the checked forms name the value.
    exec("UPDATE telva.teste_item SET valor = 12345 WHERE id_nota = 2");
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree, .clearKeysAtStart = Chaves};
    struct Caso {
        const char* consulta;
        const char* causa;
    };
    for (const Caso& caso :
         {Caso{"SELECT 'C170' reg, item, replace(to_char(valor, 'FM9990.00'), '.', ',') vl_item"
               " FROM telva.teste_item WHERE id_nota = :id_nota ORDER BY item",
               "o valor do campo VL_ITEM passa de 4 dígitos inteiros (####,##)"},
          Caso{"SELECT 'C170' reg, item, replace(telva_fis.efd_mascara(valor, 'FM9990.00', 9999.995), '.', ',') vl_item"
               " FROM telva.teste_item WHERE id_nota = :id_nota ORDER BY item",
               "o valor 12345,00 não cabe no campo VL_ITEM"},
          Caso{"SELECT 'C170' reg, item, telva_fis.efd_decimal(valor * 1e13, 2) vl_item"
               " FROM telva.teste_item WHERE id_nota = :id_nota ORDER BY item",
               "o valor 123450000000000000,00 não cabe no campo VL_ITEM"}}) {
        user->clear();
        try {
            run(layout, {}, {{"Q_C170", caso.consulta}});
            ADD_FAILURE() << "the run went through";
        } catch (const RegisterError& error) {
            EXPECT_EQ(error.code(), "C170");
            EXPECT_EQ(error.key(), "linha de C100 ID=2");
            EXPECT_EQ(std::string(error.what()), "Registro C170 (Q_C170), linha de C100 ID=2: " + std::string(caso.causa));
        }
        EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
        expectNothingLeft();
    }
}

TEST_F(Failure, FolderAsTargetIsRefusedBeforeTheRunAndStays)
{
    const Node tree[] = {{.code = "0000", .query = "Q_0000", .columns = 3},
                         {.code = "Passe", .query = "Q_Passe", .output = Output::None, .intoKey = 13, .keyColumn = "id"}};
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    const std::string folder = path() + ".pasta";
    std::filesystem::create_directory(folder);  // empty: the clean-up must not take it either
    auto queries = fixtureQueries();
    queries.insert(FailingQueries.begin(), FailingQueries.end());
    efd::engine::Run run(layout, {}, Database1, values(), SqlSource::texts(queries));

    EXPECT_THROW(run.execute(folder), TargetIsFolder);

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(user->messages().empty());  // not a failed run: the error window tells why
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in"), "0");

    // A folder where the partial file goes is refused the same way, and stays.
    std::filesystem::create_directory(OutputFile::partialPath(path()));
    efd::engine::Run again(layout, {}, Database1, values(), SqlSource::texts(queries));
    EXPECT_THROW(again.execute(path()), TargetIsFolder);
    EXPECT_TRUE(std::filesystem::is_directory(OutputFile::partialPath(path())));
    EXPECT_EQ(efdtest::readBytes(path()), Anterior);
}

TEST_F(Failure, FullDiskRollsTheRunBackAndLeavesTheEarlierFile)
{
    // The partial file is the full device: every write of the final flush fails.
    std::filesystem::create_symlink("/dev/full", OutputFile::partialPath(path()));
    const Node tree[] = {{.code = "0000", .query = "Q_0000", .columns = 3},
                         {.code = "Passe", .query = "Q_Passe", .output = Output::None, .intoKey = 13, .keyColumn = "id"},
                         {.code = "C100", .query = "Q_C100", .columns = 3}};
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree, .clearKeysAtStart = Chaves};

    EXPECT_THROW(run(layout, {}, FailingQueries), shell::TextFileError);

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    expectNothingLeft();  // no key 13, no counts: the commit never came
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST_F(Failure, PathThatCannotBeCreatedTakesTheFailurePath)
{
    const Node tree[] = {{.code = "0000", .query = "Q_0000", .columns = 3}};
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    efd::engine::Run run(layout, {}, Database1, values(), SqlSource::texts(fixtureQueries()));

    EXPECT_THROW(run.execute("/nao/existe/efd.txt"), shell::TextFileError);

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
}

TEST_F(Failure, FaultOfTheTablesIsRaisedBeforeAnythingIsWritten)
{
    struct Case {
        const char* label;
        Node node;
    };
    for (const Case& c : {
             Case{"unknown parent", {.code = "C170", .query = "Q_C170", .columns = 3, .parent = "C999"}},
             Case{"unknown gate", {.code = "C100", .query = "Q_C100", .columns = 3, .gate = "Nenhum"}},
             Case{"unknown query", {.code = "C100", .query = "Q_Nenhuma", .columns = 3}},
             Case{"step without hook", {.code = "C100", .output = Output::None}},
             Case{"block of no letter", {.code = "X100", .query = "Q_C100", .columns = 3}},
             Case{"top level with parent links", {.code = "C100", .query = "Q_C100", .columns = 3, .fromParent = "id"}},
         }) {
        SCOPED_TRACE(c.label);
        const Node tree[] = {{.code = "0000", .query = "Q_0000", .columns = 3}, c.node};
        const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

        EXPECT_THROW(run(layout), TreeError);
        EXPECT_TRUE(std::filesystem::exists(path()));  // the earlier file is untouched
    }
    EXPECT_TRUE(user->messages().empty());
}

}
}

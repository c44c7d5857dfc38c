// One state of the database per file: while another session edits the notes and items and
// commits in the middle of the run (the run's own connection or its stream waiting for the
// edit's lock), the file is the one of the state at the run's start.

#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/engine/engine_fixture.hpp"

#include "platform/db/errors.hpp"

#include <string>
#include <vector>

namespace enginetest {
namespace {

const int Chaves[] = {2};

// C170 read beside the run, for the whole period; C190 on the run's connection per note.
const Node Tree[] = {
    {.code = "0000", .query = "Q_0000", .columns = 3},
    {.code = "C100", .query = "Q_C100", .columns = 3},
    {.code = "C170", .query = "Q_C170_Periodo", .columns = 3, .parent = "C100", .fromParent = "id_nota=ID",
     .fetch = Fetch::Stream},
    {.code = "C190", .query = "Q_C190", .columns = 2, .parent = "C100", .fromParent = "id_nota=ID"},
};

const std::map<std::string, std::string, std::less<>> Queries = {
    {"Q_C170_Periodo", "SELECT 'C170' reg, item, replace(to_char(valor, 'FM9990.00'), '.', ',') vl_item, id_nota"
                       " FROM telva.teste_item ORDER BY id_nota, item"},
};

// The table whose lock the run meets first: the notes on the run's own connection, the items
// on the stream's.
class OneState : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(OneState, FileIsOfTheStateAtTheRunsStartWhileAnotherSessionCommits)
{
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = Tree, .clearKeysAtStart = Chaves};
    run(layout, {}, Queries);
    const std::string before = efdtest::readBytes(path());
    ASSERT_NE(before.find("|C170|"), std::string::npos);
    {
        efdtest::EditDuringRun edit(database,
                                    {"UPDATE telva.teste_nota SET descricao = 'mudada' WHERE id = 1",
                                     "DELETE FROM telva.teste_nota WHERE id = 2",
                                     "UPDATE telva.teste_item SET valor = 350 WHERE id_nota = 1",
                                     "INSERT INTO telva.teste_item VALUES (3, 1, 7)"},
                                    GetParam());
        run(layout, {}, Queries);
        EXPECT_NE(edit.finish(), "") << "the run never waited for the edit";
    }
    EXPECT_EQ(efdtest::readBytes(path()), before);

    run(layout, {}, Queries);
    EXPECT_NE(efdtest::readBytes(path()).find("|C100|N3|"), std::string::npos);
    EXPECT_EQ(efdtest::readBytes(path()).find("|C100|N2|"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Waiting, OneState, testing::Values("telva.teste_nota", "telva.teste_item"));

// A session that ended is cleaned away by the next connection to write its first scratch row.
// A run whose first row comes after another cleaner removed that session (since the run's
// snapshot) goes through: the session is gone already.
TEST_F(EngineTest, RunWritingItsFirstRowAfterAnotherCleanerRemovedAnEndedSessionGoesThrough)
{
    exec("INSERT INTO telva.sessao (sessao, pid, backend_start) VALUES (-5, 0, now())");
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000_Notas", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree, .clearKeysAtStart = Chaves};
    {
        // The other connection's first write cleans the ended session; the run waits for it at
        // its first line, before any row of its own.
        efdtest::EditDuringRun cleaner(database, {"SELECT telva.sessao_atual()"}, "telva.teste_nota");
        run(layout, {},
            {{"Q_0000_Notas", "SELECT '0000' reg, :codigo_empresa cod, (SELECT min(numero) FROM telva.teste_nota) nome"
                              " FROM dual"}});
        EXPECT_NE(cleaner.finish(), "");
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.sessao WHERE sessao = -5"), "0");
    EXPECT_EQ(codes().back(), "9999");
    EXPECT_NE(storedCounts(), "");
}

}
}

// The file reaches its path only with the run's commit: a failure of the rename or of the
// commit leaves the earlier file at the path and none of the run's rows; a completed run
// replaces the earlier file and leaves nothing beside it.

#include "tests/efd/engine/engine_fixture.hpp"

#include "efd/engine/output_file.hpp"
#include "platform/db/errors.hpp"

#include <filesystem>
#include <fstream>

namespace enginetest {
namespace {

namespace fs = std::filesystem;

const int Chaves[] = {13};

class PutInPlace : public EngineTest {
protected:
    PutInPlace() { std::ofstream(path()) << Anterior; }

    static constexpr char Anterior[] = "|0000|arquivo anterior|\r\n";

    // The tree writes key 13 of the scratch list in the run's transaction.
    Layout layout() const
    {
        return Layout{.code = "018", .blocks = SmallBlocks, .tree = Tree, .clearKeysAtStart = Chaves};
    }
    void expectAsBefore()
    {
        EXPECT_EQ(efdtest::readBytes(path()), Anterior);
        EXPECT_FALSE(fs::exists(OutputFile::partialPath(path())));
        EXPECT_FALSE(fs::exists(OutputFile::asidePath(path())));
        EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in_row"), "0");
    }
    // A commit that the server refuses: a deferred check on the scratch list's rows.
    void refuseAtCommit()
    {
        exec("CREATE FUNCTION telva.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS"
             " $$ BEGIN RAISE EXCEPTION 'recusado no commit'; END $$");
        exec("CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER INSERT ON telva.clausula_in_row"
             " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION telva.recusa_no_commit()");
    }

    static constexpr Node Tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3, .hook = "Durante"},
        {.code = "Passe", .query = "Q_Passe", .output = Output::None, .intoKey = 13, .keyColumn = "id"},
        {.code = "C100", .query = "Q_C100", .columns = 3},
    };
    std::map<std::string, std::string, std::less<>> queries() const
    {
        return {{"Q_Passe", "SELECT id FROM telva.teste_nota"}};
    }
    Hooks hooks(std::function<void()> durante = {}) const
    {
        Hooks h;
        h.rows["Durante"] = [durante](RunContext&, const db::ResultRow&) {
            if (durante)
                durante();
        };
        return h;
    }
};

TEST_F(PutInPlace, CompletedRunReplacesTheEarlierFileAndLeavesNothingBeside)
{
    run(layout(), hooks(), queries());

    EXPECT_EQ(codes().front(), "0000");
    EXPECT_NE(efdtest::readBytes(path()), Anterior);
    EXPECT_FALSE(fs::exists(OutputFile::partialPath(path())));
    EXPECT_FALSE(fs::exists(OutputFile::asidePath(path())));
    EXPECT_NE(scalar("SELECT count(*) FROM telva.clausula_in_row WHERE chave = 13"), "0");
}

TEST_F(PutInPlace, FailedCommitPutsTheEarlierFileBack)
{
    refuseAtCommit();

    EXPECT_THROW(run(layout(), hooks(), queries()), db::DatabaseError);

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    expectAsBefore();
}

TEST_F(PutInPlace, FailedRenameCommitsNothing)
{
    // The earlier file goes and a folder takes the path while the run writes: the new file
    // cannot be put there.
    const auto pasta = [this] {
        fs::remove(path());
        fs::create_directory(path());
    };

    EXPECT_THROW(run(layout(), hooks(pasta), queries()), TargetIsFolder);

    EXPECT_TRUE(fs::is_directory(path()));
    EXPECT_FALSE(fs::exists(OutputFile::partialPath(path())));
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in_row"), "0");
}

TEST_F(PutInPlace, FailedRenameMovesTheEarlierFileBack)
{
    // The partial file vanishes from the folder while the run writes: the earlier file is
    // already aside when the rename fails.
    const auto some = [this] { fs::remove(OutputFile::partialPath(path())); };

    EXPECT_THROW(run(layout(), hooks(some), queries()), fs::filesystem_error);

    expectAsBefore();
}

TEST_F(PutInPlace, FileLeftAsideByAnEarlierCutOffRunIsKept)
{
    std::ofstream(OutputFile::asidePath(path())) << "deixado";

    run(layout(), hooks(), queries());

    EXPECT_EQ(efdtest::readBytes(OutputFile::asidePath(path())), "deixado");
    EXPECT_FALSE(fs::exists(OutputFile::asidePath(path()) + ".1"));
}

}
}

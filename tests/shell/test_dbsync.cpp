// DBSync and LeParametrosSessao: the host's connection parameters become Database1's list and
// the language; the rows go; the host's connection is borrowed.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/errors.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/language_dispatcher.hpp"
#include "shell/datamodule_library.hpp"
#include "shell/module_error.hpp"
#include "shell/session_parameters.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"

#include <stdexcept>
#include <vector>

namespace shelltest {
namespace {

// One row to put into TELVA_SESSION. The strings go into the SQL text as they are, so a name or
// value with a single quote would break the insert.
struct Row {
    std::string name;
    int order;
    std::string value;
};

// The rows are written first and then one sync runs. Database1's list, the active language and the
// count of remaining rows are compared afterwards.
struct SyncCase {
    const char* label;
    std::vector<Row> rows;
    std::vector<std::string> params;  // Database1's list afterwards
    int language;
    int rowsLeft;                     // of the rows written, still in TELVA_SESSION
};

void PrintTo(const SyncCase& c, std::ostream* out)
{
    *out << c.label;
}

class DBSyncParameters : public ModuleTest, public testing::WithParamInterface<SyncCase> {
protected:
    // Inserts in the order of the vector, not by n_value, so a case can list its rows out of order
    // and show that the reading sorts them.
    void write(const std::vector<Row>& rows)
    {
        for (const Row& row : rows)
            exec("insert into telva.telva_session (name, n_value, c_value) values ('" + row.name + "', "
                 + std::to_string(row.order) + ", '" + row.value + "')");
    }
};

TEST_P(DBSyncParameters, BecomeTheParameterListAndTheLanguage)
{
    const SyncCase& c = GetParam();
    write(c.rows);

    sync();

    // Lines are compared in order, which matters because the first LANGUAGE line decides the
    // language.
    EXPECT_EQ(database1().params().lines(), c.params);
    EXPECT_EQ(ui::langDispatcher().activeLanguage(), c.language);
    EXPECT_EQ(scalar("select count(*) from telva.telva_session"), std::to_string(c.rowsLeft));
    // The same pointer as the host's shows that the sync attached the given connection and opened
    // none of its own.
    EXPECT_EQ(database1().handle(), host.get());
}

// Language 1 is the result whenever no usable LANGUAGE line exists. In "prefix twice in a name"
// both "*BDE*" parts go, so "*BDE*LANG*BDE*UAGE" becomes "LANGUAGE". In the n_value case the rows
// sort to 3, 2, u, and the first LANGUAGE line gives language 3. Of the five names in the "stay"
// case only "*BDE*SERVER NAME" starts with the exact prefix, so four rows are left.
INSTANTIATE_TEST_SUITE_P(
    Rows, DBSyncParameters,
    testing::Values(
        SyncCase{"language 2", {{"*BDE*LANGUAGE", 1, "2"}}, {"LANGUAGE=2"}, 2, 0},
        SyncCase{"no language", {{"*BDE*DEFAULT COMPANY", 1, "3"}}, {"DEFAULT COMPANY=3"}, 1, 0},
        SyncCase{"language not a number", {{"*BDE*LANGUAGE", 1, "x"}}, {"LANGUAGE=x"}, 1, 0},
        SyncCase{"names without the prefix stay",
                 {{"LANGUAGE", 1, "3"}, {"BDE*LANGUAGE", 2, "3"}, {"x*BDE*LANGUAGE", 3, "3"},
                  {"*bde*LANGUAGE", 4, "3"}, {"*BDE*SERVER NAME", 5, "erp"}},
                 {"SERVER NAME=erp"}, 1, 4},
        SyncCase{"prefix twice in a name", {{"*BDE*LANG*BDE*UAGE", 1, "3"}}, {"LANGUAGE=3"}, 3, 0},
        SyncCase{"n_value order, the first of a name counts",
                 {{"*BDE*LANGUAGE", 2, "2"}, {"*BDE*USER NAME", 3, "u"}, {"*BDE*LANGUAGE", 1, "3"}},
                 {"LANGUAGE=3", "LANGUAGE=2", "USER NAME=u"}, 3, 0},
        SyncCase{"empty value", {{"*BDE*PASSWORD", 1, ""}}, {"PASSWORD="}, 1, 0}),
    [](const testing::TestParamInfo<SyncCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "language 2" becomes
        // "language_2". Labels must still differ after this replacement. The cast is needed
        // because std::isalnum is undefined for negative char values.
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The first sync uses up its row, so the second finds none. It must replace the old list and
// language instead of keeping them.
TEST_F(ModuleTest, SecondDBSyncWithoutRowsLeavesAnEmptyListAndLanguage1)
{
    exec("insert into telva.telva_session (name, n_value, c_value) values ('*BDE*LANGUAGE', 1, '2')");
    sync();
    ASSERT_EQ(ui::langDispatcher().activeLanguage(), 2);

    sync();

    EXPECT_TRUE(database1().params().isEmpty());
    EXPECT_EQ(ui::langDispatcher().activeLanguage(), 1);
}

// The first sync sets a state that differs from the defaults, so language 3 afterwards can only be
// the kept one. Dropping the view makes the second read fail on the server.
TEST_F(ModuleTest, FailingReadRaisesAndKeepsTheAttachedConnectionWithItsParameters)
{
    exec("insert into telva.telva_session (name, n_value, c_value) values ('*BDE*LANGUAGE', 1, '3')");
    sync();
    exec("drop view telva.telva_session");

    EXPECT_THROW(sync(), db::DatabaseError);

    EXPECT_EQ(database1().handle(), host.get());
    EXPECT_EQ(database1().params().lines(), std::vector<std::string>{"LANGUAGE=3"});
    EXPECT_EQ(ui::langDispatcher().activeLanguage(), 3);
    // Runs directly on the host's connection, and would fail if the failed read had closed it or
    // left it in an aborted transaction.
    EXPECT_EQ(testsupport::scalar(host, "select 1"), "1");
}

TEST_F(ModuleTest, AttachingRunsNoLogin)
{
    // An own login would set the role and the company; the host's connection keeps its own.
    sync();
    EXPECT_EQ(scalar("select current_user"), "postgres");
    EXPECT_EQ(scalar("select pkg_telva.get_empresa()"), "");
}

// The error goes to ui::handleException directly, so the window appears only if sync() has
// installed it as the handler. An empty message list shows that no plain message box stood in for
// it.
TEST_F(ModuleTest, InstallsTheErrorWindowAsTheExceptionHandler)
{
    sync();

    ui::handleException(std::runtime_error("Falha qualquer"));

    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(user->modalRuns()[0].className, "shell::TF_Erro");
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(ModuleTest, WithoutTheDataModuleDBSyncRefuses)
{
    // Takes the data module away, so the following sync has nothing to attach the connection to.
    shell::LibExit();
    EXPECT_THROW(sync(), std::logic_error);
}

// Each pass starts with two rows: a good one with n_value 0 and a bad one with n_value 1. The
// count must stay 2, so the good row is not removed either. One break is CR LF in a value, the
// other a bare LF in a name.
TEST_F(SyncedTest, AParameterWithALineBreakIsRefusedAndNothingIsDeleted)
{
    // A value that would add a line of its own ("PASSWORD=...") to the parameter list.
    for (const char* row : {"('*BDE*SQLQRYMODE', 1, E'LOCAL\\r\\nPASSWORD=segredo')",
                            "(E'*BDE*LANG\\nUAGE', 1, '2')"}) {
        exec("delete from telva.telva_session");
        exec("insert into telva.telva_session (name, n_value, c_value) values ('*BDE*LANGUAGE', 0, '1'), " +
             std::string(row));
        EXPECT_THROW(shell::LeParametrosSessao(), shell::Erro) << row;
        EXPECT_EQ(scalar("select count(*) from telva.telva_session"), "2") << row;
    }
}

// The name matches in either case and spaces around the number are ignored. The whole value must
// be an integer: "2x" and "2,0" give 1, not the 2 they begin with.
TEST(IdiomaDosParametros, ReadsAnIntegerOr1)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"LANGUAGE=2", 2}, {"LANGUAGE= 3 ", 3}, {"language=2", 2}, {"LANGUAGE=", 1}, {"LANGUAGE=2,0", 1},
        {"LANGUAGE=2x", 1}, {"OTHER=2", 1},
    };
    for (const auto& [line, language] : cases) {
        db::TextLines params;
        params.setText(line);
        EXPECT_EQ(shell::IdiomaDosParametros(params), language) << line;
    }
}

}
}

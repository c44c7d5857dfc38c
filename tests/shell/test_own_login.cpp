// Database1's own login (a query opens before DBSync bound a handle): the three statements of
// Database1AfterConnect, and a role password that never shows.

#include "platform/db/errors.hpp"
#include "shell/data_base.hpp"
#include "shell/datamodule_library.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace shelltest {
namespace {

// Lets the data module's database log in by itself. The fixture registers a role password on the
// server, a test builds the module with the right password, a wrong one or none, and the first
// query opened starts the login. Further queries then read back what the login set up, or the test
// inspects the failure: its code, its texts and the state of the connection afterwards.
constexpr char RolePassword[] = "K7W0A4Z1B2L4L8L4U2A1Y4D6C3Z7Y";

class OwnLogin : public testing::Test {
protected:
    OwnLogin()
    {
        // The password is registered over a connection of its own, before a module tries to log in
        // with it.
        testsupport::Connection admin(database.connect());
        testsupport::exec(admin, std::string("select telva.define_senha_role('TELVA_USER', '") + RolePassword + "')");
    }

    // read() is not given the module, so the caller has to keep the returned pointer in a local
    // for as long as it queries.
    std::unique_ptr<shell::TDataModule_Library> dataModule(std::optional<std::string> rolePassword)
    {
        return std::make_unique<shell::TDataModule_Library>(
            nullptr, shell::ConfiguracaoInstalacao{.serverName = database.conninfo(), .userName = {}, .password = {},
                                                  .rolePassword = rolePassword});
    }

    // The expression goes into the statement unchanged. Opening the query logs in if the database
    // is not connected yet, so a login error surfaces here.
    static std::string read(const char* expression)
    {
        shell::ConsultaDataBase query(std::string("select ") + expression + " from dual");
        query.open();
        return query.fields(0).asString();
    }

    testsupport::TestDatabase database;
};

struct CompanyCase {
    std::optional<std::string> parameter;  // DEFAULT COMPANY; nullopt: no such line
    std::string company;
};

class OwnLoginCompany : public OwnLogin, public testing::WithParamInterface<CompanyCase> {};

TEST_P(OwnLoginCompany, EnablesTheRoleAppliesTheLanguageSettingsAndSetsTheCompany)
{
    auto module = dataModule(RolePassword);
    db::TextLines& params = module->Database1.params();
    // The default list already holds DEFAULT COMPANY=1, so the line is removed first; otherwise
    // the nullopt case would test the default instead of a missing line. This has to come before
    // the first query, which logs in with these parameters.
    params.remove(params.indexOfName("DEFAULT COMPANY"));
    if (GetParam().parameter)
        params.setValue("DEFAULT COMPANY", *GetParam().parameter);

    // The first query logs in.
    EXPECT_EQ(read("current_user"), "telva_user");
    EXPECT_TRUE(module->Database1.ownsConnection());
    EXPECT_EQ(read("current_setting('datestyle')"), "ISO, DMY");
    EXPECT_EQ(read("pkg_telva.get_empresa()"), GetParam().company);
}

// A number is used as it stands, so "7" gives company 7, while "x" and a missing line both fall
// back to 1.
INSTANTIATE_TEST_SUITE_P(DefaultCompany, OwnLoginCompany,
                         testing::Values(CompanyCase{"7", "7"}, CompanyCase{"x", "1"}, CompanyCase{std::nullopt, "1"},
                                         CompanyCase{"1", "1"}));

TEST_F(OwnLogin, DefaultParameterListAsTheInstallationsHaveIt)
{
    // The comparison includes the order. The last three lines come from the configuration, and the
    // role password "x" does not appear in the list.
    const std::vector<std::string> expected = {
        "NET PROTOCOL=TNS", "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8", "LANGDRIVER=BLLT1PT0",
        "SQLQRYMODE=SERVER", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "SCHEMA CACHE TIME=-1", "MAX ROWS=-1",
        "BATCH COUNT=200", "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=", "ENABLE BCD=FALSE",
        "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE", "ROWSET SIZE=20", "BLOBS TO CACHE=6144",
        "BLOB SIZE=8192", "DEFAULT COMPANY=1", "SERVER NAME=erp", "USER NAME=erp_user", "PASSWORD=segredo",
    };
    EXPECT_EQ(shell::TDataModule_Library::ParametrosPadrao(
                  {.serverName = "erp", .userName = "erp_user", .password = "segredo", .rolePassword = "x"}),
              expected);
}

TEST_F(OwnLogin, WrongRolePasswordFailsTheLoginWithoutShowingIt)
{
    const std::string wrong = "SENHAERRADA1234567890ABCDEFGH";
    auto module = dataModule(wrong);
    try {
        read("1");
        FAIL() << "the login should fail";
    } catch (const db::DatabaseError& error) {
        // 28P01 is PostgreSQL's code for an invalid password. Both the user's text and the
        // technical text are searched, since either could quote the failed statement.
        EXPECT_EQ(error.sqlState(), "28P01");
        EXPECT_EQ(std::string(error.what()).find(wrong), std::string::npos);
        EXPECT_EQ(error.technicalText().find(wrong), std::string::npos);
    }
    // A login that fails at the role must not leave a connection open without that role.
    EXPECT_FALSE(module->Database1.connected());
}

TEST_F(OwnLogin, MissingRolePasswordFailsTheLogin)
{
    auto module = dataModule(std::nullopt);
    EXPECT_THROW(read("1"), db::DatabaseError);
    EXPECT_FALSE(module->Database1.connected());
}

TEST_F(OwnLogin, SetEmpresaSetsTheConnectionsCompany)
{
    auto module = dataModule(RolePassword);
    // No query has logged in yet, and still the company read back is 42, not the 1 of the default
    // parameters.
    module->SetEmpresa(42);
    EXPECT_EQ(read("pkg_telva.get_empresa()"), "42");
}

}
}

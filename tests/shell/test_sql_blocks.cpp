// AlternaBlocoSQL on a query's text, and the switched query run on the server.

#include "tests/shell/module_fixture.hpp"

#include "shell/data_base.hpp"
#include "shell/sql_blocks.hpp"

namespace shelltest {
namespace {

// Switches named blocks of an SQL text on and off, first on plain strings and then on a query that
// runs. A block that is off is one long comment between (R) markers, with its parameters written
// with two colons. Switched on, it stands between two short comments marked (I) and (F), its text
// is live and its parameters have one colon. The two constants are the same query with CRITERIO-A
// off and on, so each is the expected result of switching the other.
constexpr char Comentado[] =
    "select count(*) from telva_fis.empresa where 1 = 1\n"
    "/*CRITERIO-A(R) and codigo_empresa = ::codigo_empresa CRITERIO-A(R)*/\n"
    "/*CRITERIO-B(R) and uf = ::uf CRITERIO-B(R)*/\n";

constexpr char AtivoA[] =
    "select count(*) from telva_fis.empresa where 1 = 1\n"
    "/*CRITERIO-A(I)*/ and codigo_empresa = :codigo_empresa /*CRITERIO-A(F)*/\n"
    "/*CRITERIO-B(R) and uf = ::uf CRITERIO-B(R)*/\n";

struct Switch {
    const char* label;
    const char* before;
    std::vector<std::string> names;
    bool activate;
    const char* after;
};

void PrintTo(const Switch& s, std::ostream* out)
{
    *out << s.label;
}

class AlternaBlocoSQLText : public testing::TestWithParam<Switch> {};

TEST_P(AlternaBlocoSQLText, SwitchesTheNamedBlocks)
{
    const Switch& s = GetParam();
    // Given a string, the function returns the switched text; given a query, as in the tests
    // further down, it rewrites that query's own SQL.
    EXPECT_EQ(shell::AlternaBlocoSQL(std::string(s.before), s.names, s.activate), s.after);
}

// The order of the names does not matter: {"B", "A"} switches both blocks where they stand. A name
// that is not in the text, or a begin marker without its end, leaves the text as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlternaBlocoSQLText,
    testing::Values(
        Switch{"on", Comentado, {"CRITERIO-A"}, true, AtivoA},
        Switch{"off doubles the colons", AtivoA, {"CRITERIO-A"}, false, Comentado},
        Switch{"without markers", "select 1 from dual where x = :x", {"CRITERIO-A"}, true,
               "select 1 from dual where x = :x"},
        Switch{"off when already off", Comentado, {"CRITERIO-A", "CRITERIO-B"}, false, Comentado},
        Switch{"a block twice",
               "/*K(R) ::a K(R)*/ x /*K(R) ::b K(R)*/", {"K"}, true, "/*K(I)*/ :a /*K(F)*/ x /*K(I)*/ :b /*K(F)*/"},
        Switch{"names in order",
               "/*A(R) ::a A(R)*/ /*B(R) ::b B(R)*/", {"B", "A"}, true, "/*A(I)*/ :a /*A(F)*/ /*B(I)*/ :b /*B(F)*/"},
        Switch{"other names untouched", Comentado, {"CRITERIO-C"}, true, Comentado},
        Switch{"begin marker without its end", "/*A(R) ::a", {"A"}, true, "/*A(R) ::a"}),
    [](const testing::TestParamInfo<Switch>& info) {
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(SyncedTest, AlternaBlocoSQLMakesTheBlocksParametersThoseOfTheQuery)
{
    exec("insert into telva_fis.empresa (codigo_empresa, razao_social, uf) values (1, 'A', 'MS'), (2, 'B', 'SP')");
    shell::ConsultaDataBase query(Comentado);
    // The doubled colons inside the comments do not count as parameters.
    EXPECT_EQ(query.params().count(), 0);
    query.open();
    EXPECT_EQ(query.fields(0).asInteger(), 2);

    shell::AlternaBlocoSQL(query, {"CRITERIO-A"}, true);

    EXPECT_FALSE(query.active());
    ASSERT_EQ(query.params().count(), 1);
    // The parameter exists only since the switch, so its value can be set only now, before the
    // query is opened again.
    query.paramByName("codigo_empresa").setAsInteger(2);
    query.open();
    EXPECT_EQ(query.fields(0).asInteger(), 1);

    shell::AlternaBlocoSQL(query, {"CRITERIO-A"}, false);
    EXPECT_EQ(query.params().count(), 0);
    EXPECT_EQ(query.sql().text(), Comentado);
}

TEST_F(SyncedTest, AlternaBlocoSQLWritesTheTextBackEvenWhenNothingChanged)
{
    shell::ConsultaDataBase query("select 1 from dual");
    query.open();
    shell::AlternaBlocoSQL(query, {"CRITERIO-A"}, true);
    // Switching closes the query even if no block matched, so a caller has to reopen it in either
    // case.
    EXPECT_FALSE(query.active());
    // The text read back ends in a newline that the constructor's text did not have.
    EXPECT_EQ(query.sql().text(), "select 1 from dual\n");
}

}
}

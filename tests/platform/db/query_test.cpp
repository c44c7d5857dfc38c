// Parameters, binding and running statements.

#include "db_fixture.hpp"

#include "platform/db/errors.hpp"
#include "printers.hpp"

#include <ostream>

using db::Currency;
using db::DateTime;
using db::Variant;
using dbtest::DbTest;

// One row of the binding table: the value goes in as a parameter and comes back as a bare output
// column, which pins both the type declared for it and the text it reads back as.
struct BindCase {
    const char* name;
    Variant value;
    Oid serverType;    // as the server describes the column that returns the parameter
    const char* text;  // asString of the value read back
};

void PrintTo(const BindCase& c, std::ostream* out)
{
    *out << c.name;
}

class QueryBinding : public DbTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(QueryBinding, EachKindGoesWithItsType)
{
    const auto& c = GetParam();
    // Nothing in this statement gives the parameter a type, so the type of the column shows what
    // the binding declared. Looking up P for :p also relies on names ignoring case.
    auto q = query("SELECT :p AS value");
    q->paramByName("P").setValue(c.value);
    q->open();
    EXPECT_EQ(q->fieldByName("value").typeOid(), c.serverType);
    EXPECT_EQ(q->fieldByName("value").asString(), c.text);
}

// SmallInt and Byte share the type of Integer, while LongWord shares that of Int64, because
// 4000000000 is above 2147483647. The single 0.1f has to read back as 0,1, without the stray
// digits it would show if simply widened to double.
INSTANTIATE_TEST_SUITE_P(
    Table, QueryBinding,
    ::testing::Values(
        BindCase{"Integer", Variant(42), 23, "42"},
        BindCase{"SmallInt", Variant(short(-7)), 23, "-7"},
        BindCase{"Byte", Variant(static_cast<unsigned char>(200)), 23, "200"},
        BindCase{"Int64", Variant(1LL << 40), 20, "1099511627776"},
        BindCase{"LongWord", Variant(4000000000u), 20, "4000000000"},
        BindCase{"Double", Variant(12.5), 701, "12,5"},
        BindCase{"Single", Variant(0.1f), 701, "0,1"},
        BindCase{"Currency", Variant(Currency::parse("12345678901234.5678")), 1700, "12345678901234,5678"},
        BindCase{"Date", Variant(DateTime::fromParts(2024, 1, 31, 10, 20, 30)), 1114, "31/01/2024 10:20:30"},
        BindCase{"Boolean", Variant(true), 16, "True"},
        // Unknown to the server: a bare output column resolves to text.
        BindCase{"String", Variant("O'Brien; DROP TABLE x --"), 25, "O'Brien; DROP TABLE x --"},
        BindCase{"Null", Variant::null(), 25, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DbTest, AnIntegerColumnComparesWithAStringParameter)
{
    sql("CREATE TABLE pessoa (id integer, nome varchar(20))");
    sql("INSERT INTO pessoa VALUES (41, 'Ana'), (42, 'Bia')");
    auto q = query("SELECT nome FROM pessoa WHERE id = :1");
    // A string goes out with no declared type, so the server takes it from the id column and
    // compares 42 as an integer. Declared as text, it would be refused, since the server has no
    // integer = text comparison.
    q->paramByName("1").setAsString("42");
    q->open();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName("nome").asString(), "Bia");
}

TEST_F(DbTest, RepeatedNameCarriesOneValue)
{
    auto q = query("SELECT :valor + 1 AS a, :VALOR * 2 AS b");
    EXPECT_EQ(q->params().count(), 1);
    // Three spellings reach one parameter, so this single assignment feeds both columns: 5 + 1 is
    // 6 and 5 * 2 is 10.
    q->paramByName("Valor").setAsInteger(5);
    q->open();
    EXPECT_EQ(q->fieldByName("a").asInteger(), 6);
    EXPECT_EQ(q->fieldByName("b").asInteger(), 10);
}

TEST_F(DbTest, DoubledColonsAndCommentedBlocksReachTheServerAsWritten)
{
    auto q = query("SELECT '::' AS quoted, 'a' || '::' AS lit /* ::x */");
    EXPECT_EQ(q->params().count(), 0);
    q->open();
    EXPECT_EQ(q->fieldByName("quoted").asString(), "::");
    // The quoted pairs stay doubled, while ::x in the comment goes out as :x without becoming a
    // parameter. The closing line feed is there because the SQL is kept as lines.
    EXPECT_EQ(q->sentText(), "SELECT '::' AS quoted, 'a' || '::' AS lit /* :x */\n");
}

TEST_F(DbTest, ChangingTheSqlClosesAndKeepsTheValuesOfNamesThatStay)
{
    auto q = query("SELECT :a AS a");
    q->paramByName("a").setAsInteger(1);
    q->open();
    // Editing the SQL of an open query closes it and collects the parameters again: a keeps its 1
    // and the new b starts as null.
    q->sql().add(", :b AS b");
    EXPECT_FALSE(q->active());
    EXPECT_EQ(q->params().count(), 2);
    EXPECT_EQ(q->paramByName("A").asInteger(), 1);
    EXPECT_TRUE(q->paramByName("b").isNull());
    EXPECT_THROW(q->paramByName("c"), db::ParamNotFound);
}

TEST_F(DbTest, ExecSqlReturnsRowsAffected)
{
    sql("CREATE TABLE t (id integer)");
    sql("INSERT INTO t SELECT generate_series(1, 5)");
    auto q = query("UPDATE t SET id = id + 10 WHERE id > :minimo");
    q->paramByName("minimo").setAsInteger(2);
    // Rows 3, 4 and 5 pass the filter and become 13, 14 and 15; with 1 and 2 left alone the sum is
    // 45.
    EXPECT_EQ(q->execSql(), 3);
    EXPECT_EQ(q->rowsAffected(), 3);
    EXPECT_EQ(scalar("SELECT sum(id) FROM t"), "45");
    EXPECT_THROW(q->open(), db::UsageError);  // no rows to open
    auto select = query("SELECT 1 AS x");
    select->open();
    EXPECT_THROW(select->execSql(), db::UsageError);
}

TEST_F(DbTest, AQueryWhoseDatabaseGoesIsClosedAndSaysSo)
{
    // Held by pointer so that it can be destroyed before q, which refers to it. The query must
    // then be closed and refuse to open instead of reaching the destroyed object.
    auto database = std::make_unique<db::Database>("Gone");
    database->attach(m_conn);
    db::Query q(*database);
    q.setSql("SELECT 1 AS x");
    q.open();
    database.reset();
    EXPECT_FALSE(q.active());
    EXPECT_THROW(q.open(), db::UsageError);

    // An unknown database name is accepted when set and reported on open.
    db::Query byName;
    byName.setDatabaseName("nowhere");
    byName.setSql("SELECT 1");
    EXPECT_THROW(byName.open(), db::UsageError);
}

// BuscaValorCampo, LeConfiguracao and ProximoSequencial, with the names they put into SQL.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/date_time.hpp"
#include "platform/db/errors.hpp"
#include "shell/lookup.hpp"
#include "shell/module_error.hpp"
#include "shell/sql_identifier.hpp"

namespace shelltest {
namespace {

// Exercises the lookups that put table, column and sequence names into SQL: first the check on the
// names, then lookups by keys of several types, the configuration row and the sequences. A
// malformed name is refused before a statement goes out, while a well-formed name that does not
// exist reaches the server and comes back as an error. Tests and lookups share one session, so a
// setting, role or transaction started by a test also governs the lookup that follows.
TEST(IdentificadorValido, PlainOrSchemaQualifiedNamesOnly)
{
    // A dollar sign or digit may follow the first character but not be it, and one dot may split
    // schema from name.
    for (const char* good : {"empresa", "TELVA_FIS.EMPRESA", "_x", "col$1", "a1.b_2", "ID_HISTORICO_ICMS"})
        EXPECT_TRUE(shell::IdentificadorValido(good)) << good;
    for (const char* bad : {"", "1abc", "$x", "a.b.c", ".a", "a.", "a b", "a;drop table x", "a--", "\"a\"",
                            "x'", "a(b)", "*", "ação", "a,b"})
        EXPECT_FALSE(shell::IdentificadorValido(bad)) << bad;
}

class Lookup : public SyncedTest {
protected:
    Lookup()
    {
        exec("create table telva.item_teste (id integer, codigo varchar(10), data timestamp(0), valor numeric,"
             " descricao varchar(40), cancelado numeric(1))");
        // Two rows share id 2, so a lookup can match more than one. Their date, 3 May, is row 1's
        // 5 March with day and month swapped: a misread date finds a wrong row instead of none.
        exec("insert into telva.item_teste values"
             " (1, '42', '2024-03-05 00:00:00', 12.5, 'primeiro', 0),"
             " (2, 'A1', '2024-05-03 00:00:00', 7, 'segundo', 1),"
             " (2, 'A2', '2024-05-03 10:30:00', 7, 'terceiro', 0)");
    }
};

// One lookup of descricao where keyColumn equals key, narrowed by condition unless that is empty.
// A null in expected means that no row was found.
struct KeyCase {
    const char* label;
    const char* keyColumn;
    db::Variant key;
    const char* condition;
    db::Variant expected;
};

// googletest finds this overload through the argument's namespace and prints the label of a
// failing case instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.label;
}

class BuscaValorCampo : public Lookup, public testing::WithParamInterface<KeyCase> {};

TEST_P(BuscaValorCampo, FindsTheFirstRowByItsKey)
{
    // Dates and numbers must not depend on how the server reads "dd/mm/yyyy" or a comma.
    exec("set datestyle = 'SQL, MDY'");
    const KeyCase& c = GetParam();
    const db::Variant value = shell::BuscaValorCampo("telva.item_teste", "descricao", c.keyColumn, c.condition, c.key);
    EXPECT_EQ(value, c.expected) << value.toString();
}

// The key's type need not be the column's: the number 42 finds the text '42' and the text "1"
// finds the integer 1. Time counts in a date key: 3 May 10:30 finds "terceiro" and passes over
// "segundo", which has the same day at midnight. A null key finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, BuscaValorCampo,
    testing::Values(KeyCase{"integer key", "id", db::Variant(1), "", db::Variant("primeiro")},
                    KeyCase{"no row is null", "id", db::Variant(9), "", db::Variant::null()},
                    KeyCase{"two rows give the first", "id", db::Variant(2), "", db::Variant("segundo")},
                    KeyCase{"extra condition", "id", db::Variant(2), "cancelado = 0", db::Variant("terceiro")},
                    KeyCase{"number against a text column", "codigo", db::Variant(42), "", db::Variant("primeiro")},
                    KeyCase{"text key", "codigo", db::Variant("A2"), "", db::Variant("terceiro")},
                    KeyCase{"text against a number column", "id", db::Variant("1"), "", db::Variant("primeiro")},
                    KeyCase{"date is 5 March, not 3 May", "data", db::Variant(db::DateTime::fromDate(2024, 3, 5)), "",
                            db::Variant("primeiro")},
                    KeyCase{"date with time", "data", db::Variant(db::DateTime::fromParts(2024, 5, 3, 10, 30)), "",
                            db::Variant("terceiro")},
                    KeyCase{"fraction", "valor", db::Variant(12.5), "", db::Variant("primeiro")},
                    KeyCase{"currency", "valor", db::Variant(db::Currency::parse("12,5")), "", db::Variant("primeiro")},
                    KeyCase{"null key", "id", db::Variant::null(), "", db::Variant::null()}),
    [](const testing::TestParamInfo<KeyCase>& info) {
        // googletest takes only letters, digits and underscores in a test name, so "no row is
        // null" becomes "no_row_is_null". Labels must stay distinct after this replacement. The
        // cast matters because std::isalnum is undefined for negative char values.
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(Lookup, BuscaValorCampoReturnsTheColumnsType)
{
    EXPECT_EQ(shell::BuscaValorCampo("TELVA.ITEM_TESTE", "VALOR", "CODIGO", "", db::Variant("A1")), db::Variant(7));
    EXPECT_EQ(shell::BuscaValorCampo("telva.item_teste", "data", "id", "", db::Variant(1)).toDateTime(),
              db::DateTime::fromDate(2024, 3, 5));
}

TEST_F(Lookup, NamesThatAreNoIdentifiersRunNothing)
{
    // An aborted transaction refuses every statement: an IdentificadorInvalido proves that
    // none was sent.
    exec("begin");
    // The division by zero puts the transaction begun above into the aborted state, which lasts
    // until the rollback.
    EXPECT_THROW(exec("select 1/0"), std::runtime_error);
    const std::string bad = "telva.item_teste where 1=1 or id";
    EXPECT_THROW(shell::BuscaValorCampo(bad, "descricao", "id", "", db::Variant(1)), shell::IdentificadorInvalido);
    EXPECT_THROW(shell::BuscaValorCampo("telva.item_teste", "(select 1)", "id", "", db::Variant(1)),
                 shell::IdentificadorInvalido);
    EXPECT_THROW(shell::BuscaValorCampo("telva.item_teste", "descricao", "1=1 or id", "", db::Variant(1)),
                 shell::IdentificadorInvalido);
    EXPECT_THROW(shell::LeConfiguracao("ativa_log_auditoria from telva.config_telva union select 1 --"),
                 shell::IdentificadorInvalido);
    EXPECT_THROW(shell::ProximoSequencial("telva.sq'); drop table telva.item_teste; --"),
                 shell::IdentificadorInvalido);
    // The counter-check: a valid name does reach the server and meets the aborted transaction, so
    // a statement sent by one of the calls above would have raised DatabaseError instead.
    EXPECT_THROW(shell::LeConfiguracao("ativa_log_auditoria"), db::DatabaseError);
    exec("rollback");
    EXPECT_EQ(scalar("select count(*) from telva.item_teste"), "3");
}

TEST_F(SyncedTest, LeConfiguracaoReadsTheFirstRow)
{
    EXPECT_EQ(shell::LeConfiguracao("ativa_log_auditoria"), db::Variant(1));
    EXPECT_EQ(shell::LeConfiguracao("PERMITE_ALT_PERIODO_APURACAO"), db::Variant(0));
    EXPECT_TRUE(shell::LeConfiguracao("numero_pagina_livro_entrada").isNull());
    // With no row left the answer is null, the same as for a row whose column is null; callers
    // cannot tell the two apart.
    exec("delete from telva.config_telva");
    EXPECT_TRUE(shell::LeConfiguracao("ativa_log_auditoria").isNull());
}

TEST_F(SyncedTest, LeConfiguracaoOfAnUnknownColumnRaisesTheServersError)
{
    // Keywords and functions are no columns either: never the server's user or time.
    for (const char* column : {"coluna_que_nao_existe", "current_user", "CURRENT_TIMESTAMP", "session_user"}) {
        try {
            shell::LeConfiguracao(column);
            ADD_FAILURE() << column;
        } catch (const db::DatabaseError& error) {
            // 42703 is PostgreSQL's code for an undefined column: the keyword was looked up as a
            // column name, not evaluated.
            EXPECT_EQ(error.sqlState(), "42703") << column;
        }
    }
}

TEST_F(Lookup, BuscaValorCampoNamesOnlyColumnsAndTables)
{
    EXPECT_THROW(shell::BuscaValorCampo("telva.item_teste", "current_user", "id", "", db::Variant(1)), db::DatabaseError);
    EXPECT_THROW(shell::BuscaValorCampo("telva.item_teste", "descricao", "user", "", db::Variant("postgres")),
                 db::DatabaseError);
    // Each part is quoted on its own, and lower-cased first: PostgreSQL folds unquoted names to
    // lower case but takes quoted ones literally, so "Empresa" in quotes would miss the table.
    EXPECT_EQ(shell::IdentificadorCitado("TELVA_FIS.Empresa"), "\"telva_fis\".\"empresa\"");
}

class Sequence : public SyncedTest {
protected:
    // The first value drawn is the start value itself, hence 41 and then 42 in the next test.
    Sequence() { exec("create sequence telva_fis.sq_teste start with 41"); }
};

TEST_F(Sequence, NextValuesOfATrimmedName)
{
    EXPECT_EQ(shell::ProximoSequencial("TELVA_FIS.SQ_TESTE"), 41);
    EXPECT_EQ(shell::ProximoSequencial("  telva_fis.sq_teste \t"), 42);
}

TEST_F(Sequence, MissingSequenceHasItsOwnMessage)
{
    try {
        shell::ProximoSequencial(" telva_fis.sq_nenhuma ");
        FAIL();
    } catch (const shell::Erro& error) {
        // The message carries the trimmed name, without the blanks the caller passed.
        EXPECT_STREQ(error.what(), "Sequence telva_fis.sq_nenhuma não existe!");
    }
}

// setUp is the SQL that spoils the sequence or the session before the call, and sqlState is the
// server code that must come through.
struct SequenceFailure {
    const char* label;
    const char* setUp;
    const char* sqlState;
};

void PrintTo(const SequenceFailure& f, std::ostream* out)
{
    *out << f.label;
}

class SequenceFailures : public Sequence, public testing::WithParamInterface<SequenceFailure> {};

TEST_P(SequenceFailures, OtherFailuresAreNotAMissingSequence)
{
    // Sent straight through libpq with the result dropped unchecked, because one of the set-ups is
    // meant to fail. PQexec also takes several statements in one string.
    PQclear(PQexec(host, GetParam().setUp));
    try {
        shell::ProximoSequencial("telva_fis.sq_teste");
        FAIL();
    } catch (const shell::Erro& error) {
        FAIL() << "reported as " << error.what();
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), GetParam().sqlState);
    }
}

// The codes are PostgreSQL's: 42501 is insufficient privilege, 42809 wrong object type and 25P02 a
// statement inside a failed transaction.
INSTANTIATE_TEST_SUITE_P(Failures, SequenceFailures,
                         testing::Values(SequenceFailure{"no rights", "set role telva_user", "42501"},
                                         SequenceFailure{"not a sequence",
                                                         "drop sequence telva_fis.sq_teste;"
                                                         " create table telva_fis.sq_teste (x int)",
                                                         "42809"},
                                         SequenceFailure{"aborted transaction", "begin; select 1/0", "25P02"}));

TEST_F(Sequence, LostConnectionIsRaisedAsSuch)
{
    loseConnection();
    EXPECT_THROW(shell::ProximoSequencial("telva_fis.sq_teste"), db::ConnectionLost);
}

}
}

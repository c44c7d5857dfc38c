// The WHERE and ORDER BY rewriting at the marker lines, on texts with and without markers.

#include "framework/sql_where.hpp"

#include "platform/db/errors.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using framework::LinhasSql;

constexpr const char* W = framework::MarcaWhere;
constexpr const char* O = framework::MarcaOrderBy;

// Only the text is compared, with a break after each line so that a mismatch prints as readable
// SQL; one element holding a line break therefore equals two elements.
std::string joined(const LinhasSql& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(SqlLiteral, DoublesTheQuoteOfItsKind)
{
    EXPECT_EQ(framework::Literal("D'Ávila"), "'D''Ávila'");
    // The leading quote is doubled behind the opening one, which gives three in a row, so the
    // semicolon and dashes after it remain part of the literal.
    EXPECT_EQ(framework::Literal("'; drop table x; --"), "'''; drop table x; --'");
    EXPECT_EQ(framework::Identificador("Código"), "\"Código\"");
    EXPECT_EQ(framework::Identificador("a\"b"), "\"a\"\"b\"");
}

// --- the search ---------------------------------------------------------------------------

TEST(EnvolvePesquisa, WrapsTheCallersLinesAndAddsTheOrderColumn)
{
    // The caller's text is cut at its line breaks, and the final break adds no empty line. The
    // order column is trimmed before it is quoted. Both markers follow the closing parenthesis, so
    // later searches and sorts act on the outer SELECT.
    EXPECT_EQ(framework::EnvolvePesquisa("select a,\nb from t\n", " nome "),
              (LinhasSql{"SELECT * FROM (", "select a,", "b from t", ") T", W, O, "ORDER BY \"nome\""}));
    // An empty column leaves the order marker last with no ORDER BY behind it; the caller's own
    // order by stays inside the sub-select.
    EXPECT_EQ(framework::EnvolvePesquisa("select 1 from dual order by 1", ""),
              (LinhasSql{"SELECT * FROM (", "select 1 from dual order by 1", ") T", W, O}));
}

struct PredicadoCase {
    const char* operador;
    const char* valor;
    const char* sql;
    const char* bound;
};

class PredicadoTable : public testing::TestWithParam<PredicadoCase> {};

TEST_P(PredicadoTable, WritesTheOperatorAndBindsTheTrimmedValue)
{
    const framework::PredicadoLigado p = framework::Predicado(GetParam().operador, GetParam().valor);
    EXPECT_EQ(p.sql, GetParam().sql);
    // The kind is checked as well, because the text 10 does not show whether a string or a number
    // was bound. An empty value must also arrive as a string.
    EXPECT_EQ(p.valor.kind(), db::VariantKind::String);
    EXPECT_EQ(p.valor.toString(), GetParam().bound);
}

// With Contendo the value is trimmed before the percent signs are added, so " abc " becomes %abc%
// and not % abc %. LIKE takes a backslash as its escape character, so each one is doubled there,
// while under = it is bound as typed. The quotes in x' or '1'='1 need no doubling, since the value
// goes into the parameter and not into the SQL.
INSTANTIATE_TEST_SUITE_P(Operators, PredicadoTable, testing::Values(
    PredicadoCase{"Contendo", " abc ", "LIKE :pesquisa_valor ", "%abc%"},
    PredicadoCase{"Iniciado", "abc", "LIKE :pesquisa_valor ", "abc%"},
    PredicadoCase{"Finalizado", "abc", "LIKE :pesquisa_valor ", "%abc"},
    PredicadoCase{"=", "D'Ávila", "= :pesquisa_valor ", "D'Ávila"},
    PredicadoCase{"<=", "10", "<= :pesquisa_valor ", "10"},
    PredicadoCase{"<>", "", "<> :pesquisa_valor ", ""},
    PredicadoCase{"Contendo", "x' or '1'='1", "LIKE :pesquisa_valor ", "%x' or '1'='1%"},
    // a backslash means itself in a pattern; % and _ stay wildcards
    PredicadoCase{"Contendo", "C:\\pasta_1%", "LIKE :pesquisa_valor ", "%C:\\\\pasta_1%%"},
    PredicadoCase{"=", "a\\b", "= :pesquisa_valor ", "a\\b"}));

struct ExpressaoCase {
    framework::TipoColuna tipo;
    framework::ModoCaixa modo;
    bool comoTexto;
    const char* expected;
};

class ExpressaoTable : public testing::TestWithParam<ExpressaoCase> {};

TEST_P(ExpressaoTable, TurnsColumnsIntoTextOnlyWhereTheComparisonNeedsIt)
{
    const ExpressaoCase& c = GetParam();
    EXPECT_EQ(framework::ExpressaoColuna("col", c.tipo, c.modo, c.comoTexto), c.expected);
}

using framework::ModoCaixa;
using framework::TipoColuna;
// A text column is not cast, whatever comoTexto says. A number stays bare in Identico mode unless
// text is asked for, but Maiusculas casts it even when comoTexto is false, because Upper needs a
// text argument. The ICU collation lets accented letters change case independently of the
// database's locale. TO_CHAR gives a date a fixed shape that does not follow the session's date
// style.
INSTANTIATE_TEST_SUITE_P(Modes, ExpressaoTable, testing::Values(
    ExpressaoCase{TipoColuna::Texto, ModoCaixa::Identico, false, "\"col\""},
    ExpressaoCase{TipoColuna::Texto, ModoCaixa::Maiusculas, true, "Upper(\"col\" COLLATE \"und-x-icu\")"},
    ExpressaoCase{TipoColuna::Texto, ModoCaixa::Minusculas, false, "Lower(\"col\" COLLATE \"und-x-icu\")"},
    ExpressaoCase{TipoColuna::Numero, ModoCaixa::Identico, false, "\"col\""},
    ExpressaoCase{TipoColuna::Numero, ModoCaixa::Identico, true, "CAST(\"col\" AS varchar)"},
    ExpressaoCase{TipoColuna::Numero, ModoCaixa::Maiusculas, false,
                  "Upper(CAST(\"col\" AS varchar) COLLATE \"und-x-icu\")"},
    ExpressaoCase{TipoColuna::Data, ModoCaixa::Identico, true, "TO_CHAR(\"col\", 'DD/MM/YYYY')"}));

// The value has to change case as the column does in ExpressaoColuna, or an accented word would
// not match itself. In UTF-8 ã takes two bytes, so converting ASCII letters byte by byte would
// leave it unchanged.
TEST(ValorNoModo, FollowsTheCaseModeAlsoForAccents)
{
    EXPECT_EQ(framework::ValorNoModo("joão d'ávila", ModoCaixa::Maiusculas), "JOÃO D'ÁVILA");
    EXPECT_EQ(framework::ValorNoModo("JOÃO", ModoCaixa::Minusculas), "joão");
    EXPECT_EQ(framework::ValorNoModo("JoÃo", ModoCaixa::Identico), "JoÃo");
}

struct RewriteCase {
    const char* name;
    LinhasSql before;
    LinhasSql after;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name for a
// failing parameter instead of its contents.
void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }

class TrocaWhereTable : public testing::TestWithParam<RewriteCase> {};

TEST_P(TrocaWhereTable, ReplacesOnlyTheWherePart)
{
    EXPECT_EQ(joined(framework::TrocaWhere(GetParam().before, "x = 1")), joined(GetParam().after));
}

// The lines between the last WHERE marker and the order marker behind it are replaced. With the
// caller's own markers there are two pairs: the first sits inside the parentheses and keeps where
// z = 3, and the new clause goes behind the second WHERE marker. A missing WHERE marker is
// created, in front of the order marker if there is one, because a WHERE after ORDER BY is invalid
// SQL.
INSTANTIATE_TEST_SUITE_P(Texts, TrocaWhereTable, testing::Values(
    RewriteCase{"fresh", {"SELECT * FROM (", "s", ")", W, O},
                {"SELECT * FROM (", "s", ")", W, "WHERE x = 1", O}},
    RewriteCase{"previous search and order kept",
                {"SELECT * FROM (", "s", ")", W, "WHERE y = 2", O, "ORDER BY \"a\""},
                {"SELECT * FROM (", "s", ")", W, "WHERE x = 1", O, "ORDER BY \"a\""}},
    RewriteCase{"caller's own markers stay inside the sub-select",
                {"SELECT * FROM (", "select 1", W, "where z = 3", O, "order by 1", ")", W, O},
                {"SELECT * FROM (", "select 1", W, "where z = 3", O, "order by 1", ")", W, "WHERE x = 1", O}},
    RewriteCase{"no markers: the clause goes at the end", {"select 1"}, {"select 1", W, "WHERE x = 1"}},
    RewriteCase{"only the order marker", {"select 1", O, "ORDER BY 1"},
                {"select 1", W, "WHERE x = 1", O, "ORDER BY 1"}}));

class OrdenaPesquisaTable : public testing::TestWithParam<RewriteCase> {};

TEST_P(OrdenaPesquisaTable, ReplacesTheOrderPart)
{
    EXPECT_EQ(joined(framework::OrdenaPesquisa(GetParam().before, "Descrição")), joined(GetParam().after));
}

// What stands behind the order marker gives way to one ORDER BY line, so repeated clicks do not
// pile up. Without markers only the order marker is added; TrocaWhere can still put its own in
// front of it later.
INSTANTIATE_TEST_SUITE_P(Texts, OrdenaPesquisaTable, testing::Values(
    RewriteCase{"first click", {"s", W, "WHERE x = 1", O}, {"s", W, "WHERE x = 1", O, "ORDER BY \"Descrição\""}},
    RewriteCase{"order of the open replaced", {"s", W, O, "ORDER BY \"a\""}, {"s", W, O, "ORDER BY \"Descrição\""}},
    RewriteCase{"no markers", {"s"}, {"s", O, "ORDER BY \"Descrição\""}}));

class CliqueTituloConsultaTable : public testing::TestWithParam<RewriteCase> {};

TEST_P(CliqueTituloConsultaTable, AddsTheWhereMarkerOnlyWithoutAnOrderMarker)
{
    EXPECT_EQ(joined(framework::CliqueTituloConsulta(GetParam().before, "nome")), joined(GetParam().after));
}

// The order marker alone decides. If it is there, only the part behind it changes and WHERE a = 1
// stays; if not, both markers and the ORDER BY line are appended together.
INSTANTIATE_TEST_SUITE_P(Texts, CliqueTituloConsultaTable, testing::Values(
    RewriteCase{"no markers", {"select * from t"}, {"select * from t", W, O, "ORDER BY \"nome\""}},
    RewriteCase{"another column replaces the order part",
                {"select * from t", W, "WHERE a = 1", O, "ORDER BY \"codigo\""},
                {"select * from t", W, "WHERE a = 1", O, "ORDER BY \"nome\""}},
    RewriteCase{"a WHERE marker without order marker gets one more",
                {"select * from t", W, "WHERE a = 1"},
                {"select * from t", W, "WHERE a = 1", W, O, "ORDER BY \"nome\""}}));

struct OrdenaTextoCase {
    const char* name;
    const char* sql;
    const char* column;
    const char* expected;
};

void PrintTo(const OrdenaTextoCase& c, std::ostream* out) { *out << c.name; }

class OrdenaGridPorColunaTable : public testing::TestWithParam<OrdenaTextoCase> {};

// The call gets nothing but the text and the column, so the previous column and direction must be
// read from what an earlier click wrote into the text.
TEST_P(OrdenaGridPorColunaTable, CutsAtWhereAndOrderBy)
{
    EXPECT_EQ(framework::OrdenaGridPorColuna(GetParam().sql, GetParam().column), GetParam().expected);
}

// The same column flips between ASC and DESC; another column starts at ASC again. The old order
// part is cut off first, so one ORDER BY remains at the outer level. The parts are joined by
// single spaces, with where in lower case. In the long case the where inside the comment, the
// literal and the sub-select is passed over, and the one before nome is the cut.
INSTANTIATE_TEST_SUITE_P(Texts, OrdenaGridPorColunaTable, testing::Values(
    OrdenaTextoCase{"plain", "select * from t\n", "nome",
                    "select * from t order by \"nome\" ASC /* ORDER ASC */"},
    OrdenaTextoCase{"with where", "select * from t\nWHERE nome like :WordSearch\n", "nome",
                    "select * from t where nome like :WordSearch order by \"nome\" ASC /* ORDER ASC */"},
    OrdenaTextoCase{"second click descends",
                    "select * from t where a = 1 order by \"nome\" ASC /* ORDER ASC */\n", "nome",
                    "select * from t where a = 1 order by \"nome\" DESC /* ORDER DESC */"},
    OrdenaTextoCase{"third click ascends again",
                    "select * from t order by \"nome\" DESC /* ORDER DESC */\n", "nome",
                    "select * from t order by \"nome\" ASC /* ORDER ASC */"},
    OrdenaTextoCase{"another column", "select * from t order by \"nome\" ASC /* ORDER ASC */", "codigo",
                    "select * from t order by \"codigo\" ASC /* ORDER ASC */"},
    OrdenaTextoCase{"the words inside names, literals, comments and sub-selects do not count",
                    "select somewhere, \"order by\" from t /* where */\n"
                    "where nome <> 'where x order by y' and id in (select id from u where a = 1 order by 1)\n",
                    "nome",
                    "select somewhere, \"order by\" from t /* where */ where nome <> 'where x order by y' and "
                    "id in (select id from u where a = 1 order by 1) order by \"nome\" ASC /* ORDER ASC */"},
    OrdenaTextoCase{"order and by on two lines", "select * from t\nORDER\n  BY \"nome\" ASC /* ORDER ASC */",
                    "nome", "select * from t order by \"nome\" DESC /* ORDER DESC */"}));

// --- the filter ---------------------------------------------------------------------------

framework::ColunaConsulta colunaDeTeste(std::string_view name)
{
    using framework::TipoColuna;
    // The cast to unsigned char is required because tolower is undefined for negative values,
    // which the bytes of accented letters are where char is signed.
    const std::string lower = [&] {
        std::string text(name);
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }();
    // Blanks are not removed here, so the padded NOME of the first filter case is found only if
    // MontaFiltro trims it before the lookup. The clause then uses the spelling returned here.
    if (lower == "nome")
        return {"nome", TipoColuna::Texto};
    if (lower == "valor")
        return {"valor", TipoColuna::Numero};
    if (lower == "emissao")
        return {"emissao", TipoColuna::Data};
    throw db::FieldNotFound(std::string(name));
}

framework::Criterio criterio(const char* conector, const char* campo, const char* operador,
                             const char* valor1 = "", const char* valor2 = "")
{
    return {conector, campo, operador, valor1, valor2};
}

struct FiltroCase {
    const char* name;
    std::vector<framework::Criterio> criterios;
    framework::EstadoFiltro estado;
    LinhasSql clause;                  // the lines after the original text, when ready
    std::vector<std::string> valores;  // the bound values, as texts, in parameter order
};

void PrintTo(const FiltroCase& c, std::ostream* out) { *out << c.name; }

// Also checks that the names run from filtro_1 without gaps. EXPECT is used because ASSERT returns
// without a value and does not compile in a function that has a result.
std::vector<std::string> boundTexts(const framework::ValoresLigados& valores)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        EXPECT_EQ(valores[i].nome, "filtro_" + std::to_string(i + 1));
        texts.push_back(valores[i].valor.toString());
    }
    return texts;
}

class MontaFiltroTable : public testing::TestWithParam<FiltroCase> {};

TEST_P(MontaFiltroTable, WritesOneLinePerCriterionAndBindsItsValues)
{
    const FiltroCase& c = GetParam();
    const LinhasSql base{"select * from t"};
    const framework::FiltroMontado result = framework::MontaFiltro(base, c.criterios, colunaDeTeste);
    EXPECT_EQ(result.estado, c.estado);
    if (c.estado != framework::EstadoFiltro::Pronto)
        return;
    // With no criteria the clause is empty, so the result must equal the original line, without a
    // marker or a lone WHERE.
    LinhasSql expected = base;
    expected.insert(expected.end(), c.clause.begin(), c.clause.end());
    EXPECT_EQ(joined(result.sql), joined(expected));
    EXPECT_EQ(boundTexts(result.valores), c.valores);
}

using framework::EstadoFiltro;
// ENTRE takes two parameters, NULO none, and DENTRO one per element, split at commas and trimmed.
// Dates are normalised, so 31/1/2024 binds as 31/01/2024. The number 12,5 becomes 12.5 and gets a
// CAST, while -3 goes in without one. The first line has two blanks in place of a connector. One
// bad criterion spoils the whole filter, but checking goes on, because an unreadable date outranks
// CriterioInvalido even when it comes later.
INSTANTIATE_TEST_SUITE_P(Criteria, MontaFiltroTable, testing::Values(
    FiltroCase{"IGUAL on text", {criterio("  ", "NOME      ", "IGUAL          ", " ABC ")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"nome\" = :filtro_1"}, {"ABC"}},
    FiltroCase{"quote in a text", {criterio("", "nome", "IGUAL", "D'Ávila")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"nome\" = :filtro_1"}, {"D'Ávila"}},
    FiltroCase{"ENTRE on dates", {criterio("", "emissao", "ENTRE", "01/01/2024", "31/1/2024")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"emissao\" BETWEEN :filtro_1 AND :filtro_2"},
               {"01/01/2024", "31/01/2024"}},
    FiltroCase{"NULO ignores the values", {criterio("", "nome", "NULO", "xyz", "abc")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"nome\" IS NULL "}, {}},
    FiltroCase{"OU joins with OR, the first connector ignored",
               {criterio("OU", "nome", "INICIADO", "A"), criterio("OU", "nome", "FINALIZADO", "Z"),
                criterio("E", "nome", "CONTENDO", "m")},
               EstadoFiltro::Pronto,
               {W, "WHERE ", "  \"nome\" LIKE :filtro_1", "OR  \"nome\" LIKE :filtro_2", "AND  \"nome\" LIKE :filtro_3"},
               {"A%", "%Z", "%m%"}},
    FiltroCase{"a backslash in a pattern means itself, % and _ stay wildcards",
               {criterio("", "nome", "CONTENDO", "a\\b_%"), criterio("E", "nome", "IGUAL", "a\\b")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"nome\" LIKE :filtro_1", "AND  \"nome\" = :filtro_2"},
               {"%a\\\\b_%%", "a\\b"}},
    FiltroCase{"numbers: whole ones as integers, the others as typed with a point",
               {criterio("", "valor", "MAIOR IGUAL", " 12,5 "), criterio("E", "valor", "DIFERENTE", "-3")},
               EstadoFiltro::Pronto,
               {W, "WHERE ", "  \"valor\" >= CAST(:filtro_1 AS numeric)", "AND  \"valor\" <> :filtro_2"},
               {"12.5", "-3"}},
    FiltroCase{"DENTRO forms each element", {criterio("", "nome", "DENTRO", "A, B'C ,D")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"nome\" IN (:filtro_1,:filtro_2,:filtro_3)"},
               {"A", "B'C", "D"}},
    FiltroCase{"DENTRO of numbers", {criterio("", "valor", "DENTRO", "1,2")},
               EstadoFiltro::Pronto, {W, "WHERE ", "  \"valor\" IN (:filtro_1,:filtro_2)"}, {"1", "2"}},
    FiltroCase{"not a number", {criterio("", "valor", "IGUAL", "12abc")}, EstadoFiltro::CriterioInvalido, {}, {}},
    FiltroCase{"a number that hides SQL", {criterio("", "valor", "IGUAL", "1 or 1=1")},
               EstadoFiltro::CriterioInvalido, {}, {}},
    FiltroCase{"CONTENDO on a number is no number", {criterio("", "valor", "CONTENDO", "5")},
               EstadoFiltro::CriterioInvalido, {}, {}},
    FiltroCase{"DENTRO with one bad number", {criterio("", "valor", "DENTRO", "1,x")},
               EstadoFiltro::CriterioInvalido, {}, {}},
    FiltroCase{"unreadable date", {criterio("", "emissao", "IGUAL", "31/02/2024")}, EstadoFiltro::DataInvalida, {}, {}},
    FiltroCase{"unreadable second date", {criterio("", "emissao", "ENTRE", "01/01/2024", "")},
               EstadoFiltro::DataInvalida, {}, {}},
    FiltroCase{"unknown operator", {criterio("", "nome", "PARECIDO", "a")}, EstadoFiltro::CriterioInvalido, {}, {}},
    FiltroCase{"an unreadable date after an invalid criterion still has its message",
               {criterio("", "valor", "IGUAL", "x"), criterio("E", "emissao", "IGUAL", "32/01/2024")},
               EstadoFiltro::DataInvalida, {}, {}},
    FiltroCase{"a valid criterion after an invalid one does not mend it",
               {criterio("", "valor", "IGUAL", "x"), criterio("E", "nome", "IGUAL", "A")},
               EstadoFiltro::CriterioInvalido, {}, {}},
    FiltroCase{"no criteria", {}, EstadoFiltro::Pronto, {}, {}}));

TEST(MontaFiltro, RemovesThePreviousFilterAndKeepsTheOrderPartApart)
{
    const LinhasSql lines{"select * from t", W, "WHERE ", "  \"nome\" = :filtro_1", O, "ORDER BY \"nome\""};
    // The old clause is dropped from its marker on and numbering starts again at filtro_1, so no
    // parameter of the previous filter remains.
    const auto result = framework::MontaFiltro(lines, {criterio("", "valor", "MENOR", "3")}, colunaDeTeste);
    EXPECT_EQ(joined(result.sql), joined({"select * from t", W, "WHERE ", "  \"valor\" < :filtro_1"}));
    // The order part comes back separately with its marker and is absent from result.sql; it has
    // to be appended again to keep the sorting.
    EXPECT_EQ(result.orderBy, (LinhasSql{O, "ORDER BY \"nome\""}));

    const auto none = framework::MontaFiltro(lines, {}, colunaDeTeste);
    EXPECT_EQ(none.sql, (LinhasSql{"select * from t"}));
    EXPECT_EQ(none.orderBy, (LinhasSql{O, "ORDER BY \"nome\""}));
}

// The name is looked up among the query's columns, so one with a quote in it raises an exception
// and does not end up in a clause. The second call shows that a rejected criterion does not stop
// the loop: senha is still looked up after valor failed.
TEST(MontaFiltro, AColumnOutsideTheQueryIsTheDataSetsFieldNotFound)
{
    EXPECT_THROW(framework::MontaFiltro({"select 1"}, {criterio("", "senha\" from x --", "IGUAL", "1")},
                                        colunaDeTeste),
                 db::FieldNotFound);
    // Also behind a criterion that is invalid on its own.
    EXPECT_THROW(framework::MontaFiltro({"select 1"},
                                        {criterio("", "valor", "IGUAL", "x"), criterio("E", "senha", "IGUAL", "1")},
                                        colunaDeTeste),
                 db::FieldNotFound);
}

}

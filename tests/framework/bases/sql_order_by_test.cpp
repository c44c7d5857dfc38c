// The title-click sort on SQL texts with and without marker lines.

#include "framework/sql_order_by.hpp"

#include <gtest/gtest.h>

namespace {

using framework::SortDirection;

// One rewrite: the SQL given, the column and direction, and the text expected, which is compared
// exactly, line breaks included.
struct Caso {
    const char* nome;
    const char* sql;
    const char* coluna;
    SortDirection direcao;
    const char* esperado;
};

class OrdenaPorColuna : public testing::TestWithParam<Caso> {};

TEST_P(OrdenaPorColuna, RewritesTheSortAtTheMarkers)
{
    const Caso& caso = GetParam();
    db::SqlLines sql;
    sql.setText(caso.sql);
    // Rewrites the lines in place, so the result is read from the same object.
    framework::ordenaPorColuna(sql, caso.coluna, caso.direcao);
    EXPECT_EQ(sql.text(), caso.esperado);
}

// Without markers both are added at the end, followed by the sort. With them, only what follows
// the last ORDER BY marker is replaced: in SubstituiSoOOrderBy the line WHERE a > 1 stays and "a"
// becomes "b". Markers match despite case and surrounding spaces, and the line found keeps its
// spelling. None writes no direction word. A quote inside a column name is doubled, so x"y becomes
// "x""y".
INSTANTIATE_TEST_SUITE_P(
    Textos, OrdenaPorColuna,
    testing::Values(
        Caso{"SemMarcadores", "SELECT a, b\nFROM t\n", "b", SortDirection::None,
             "SELECT a, b\nFROM t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"b\"\n"},
        Caso{"SubstituiSoOOrderBy",
             "SELECT a\nFROM t\n/* Clausula WHERE */\nWHERE a > 1\n/* Clausula ORDER BY */\nORDER BY \"a\"\n",
             "b", SortDirection::None,
             "SELECT a\nFROM t\n/* Clausula WHERE */\nWHERE a > 1\n/* Clausula ORDER BY */\nORDER BY \"b\"\n"},
        Caso{"SoWhere", "SELECT a\nFROM t\n/* Clausula WHERE */\nWHERE a = 2\n", "a",
             SortDirection::Ascending,
             "SELECT a\nFROM t\n/* Clausula WHERE */\nWHERE a = 2\n/* Clausula ORDER BY */\nORDER BY \"a\" ASC\n"},
        // The search dialogs wrap a caller's text that has markers of its own: the last one
        // is the sort.
        Caso{"UltimoOrderBy",
             "SELECT * FROM (\nSELECT a FROM t\n/* Clausula ORDER BY */\nORDER BY a\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"a\" ASC\n",
             "a", SortDirection::Descending,
             "SELECT * FROM (\nSELECT a FROM t\n/* Clausula ORDER BY */\nORDER BY a\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"a\" DESC\n"},
        Caso{"MarcadorComEspacosEMaiusculas", "SELECT a FROM t\n  /* CLAUSULA WHERE */  \n", "a",
             SortDirection::None,
             "SELECT a FROM t\n  /* CLAUSULA WHERE */  \n/* Clausula ORDER BY */\nORDER BY \"a\"\n"},
        // A marker on the first line is not a tail to cut: the text would be left empty.
        Caso{"OrderByNaPrimeiraLinha", "/* Clausula ORDER BY */ SELECT a FROM t\n", "a",
             SortDirection::None,
             "/* Clausula ORDER BY */ SELECT a FROM t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"a\"\n"},
        Caso{"AspasDuplicadas", "SELECT 1 AS \"x\"\"y\" FROM dual\n", "x\"y", SortDirection::None,
             "SELECT 1 AS \"x\"\"y\" FROM dual\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"x\"\"y\"\n"}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// The first call adds the markers and sorts by a. The second finds them and swaps that sort for b,
// so a single ORDER BY remains. With the direction left out, no ASC or DESC is written.
TEST(OrdenaPorColuna, ClickedTwiceReplacesTheSortInsteadOfAddingOne)
{
    db::SqlLines sql;
    sql.setText("SELECT a, b FROM t\n");
    framework::ordenaPorColuna(sql, "a");
    framework::ordenaPorColuna(sql, "b");
    EXPECT_EQ(sql.text(),
              "SELECT a, b FROM t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"b\"\n");
}

// None and Descending both lead to Ascending, so a fresh column starts ascending and repeated
// clicks alternate.
TEST(ProximaDirecao, DescendingOnlyAfterAscending)
{
    EXPECT_EQ(framework::proximaDirecao(SortDirection::Ascending), SortDirection::Descending);
    EXPECT_EQ(framework::proximaDirecao(SortDirection::Descending), SortDirection::Ascending);
    EXPECT_EQ(framework::proximaDirecao(SortDirection::None), SortDirection::Ascending);
}

}

// The field forms of the EFD item lines: the same text as the to_char and translate they stand
// for, on the values where the two could part (rounding, signs, the format's width, nulls).
#include "tests/erpdb/erpdb_fixture.hpp"

namespace erpdbtest {
namespace {

TEST_F(ErpDatabase, EfdDecimalWritesWhatToCharWrites)
{
    // Every value of the list and a spread of fractions, at 2, 4 and 5 decimals: the rows whose
    // text differs from to_char's with the comma.
    const std::string differing = scalar(
        "select count(*) from (select x from unnest(array[NULL, 'NaN', 0, -0.004, -0.005, 0.005, 0.015, 2.675,"
        " -2.675, 0.00005, -0.00005, 1e-20, 123456789012.125, 9999999999999998.999, 9999999999999999,"
        " 9999999999999999.5, 9999999999999999.994]::numeric[]) x"
        "   union all select (g - 5000) * 0.000137 from generate_series(1, 10000) g) v(x),"
        " unnest(array[2, 4, 5]) d"
        " where telva_fis.efd_decimal(x, d) is distinct from"
        "       replace(to_char(x, 'FM9999999999999990.' || repeat('0', d)), '.', ',')");
    EXPECT_EQ(differing, "0");
    EXPECT_EQ(scalar("select telva_fis.efd_decimal(-1234.565, 2)"), "-1234,57");
}

// The checked mask of the queries, with the limit each mask has: to_char's own text for every
// value the mask holds, up to the last that rounds within it, and the value after the "#"s from
// the first that does not; an integer the same through numeric as through its own type.
TEST_F(ErpDatabase, EfdMascaraWritesWhatToCharWritesWhereTheMaskHoldsTheValue)
{
    const std::string valores =
        "unnest(array[NULL, 'NaN', 0, -0.004, -0.005, 0.005, 2.675, -2.675, 1e-20, 9.4, 9.5, 99.4, 99.49,"
        " 99.5, -99.5, 9999, 9999.49, 9999.5, 9999.94999, 9999.95, 9999.994999, 9999.995, -9999.995, 10000,"
        " 123456789.125, 9999999999.4, 9999999999.5, 999999999999999.994, 999999999999999.995,"
        " 9999999999999999.994, 9999999999999999.995, 9999999999999999.9999995, 1e16]::numeric[])";
    const std::string mascaras =
        "(values ('FM9999999999999990.00', 9999999999999999.995), ('FM999999999999990.00', 999999999999999.995),"
        " ('fm9999999999999990.000000', 9999999999999999.9999995), ('FM9990.00', 9999.995), ('FM990.00', 999.995),"
        " ('FM99990.00', 99999.995), ('FM9999.9', 9999.95), ('FM9999', 9999.5), ('FM0000', 9999.5),"
        " ('FM00', 99.5), ('00', 99.5), ('0000000000', 9999999999.5)) m(m, limite)";
    EXPECT_EQ(scalar("select count(*) from " + valores + " x, " + mascaras + " where strpos(to_char(x, m), '#') = 0"
                     " and telva_fis.efd_mascara(x, m, limite) is distinct from to_char(x, m)"),
              "0");
    EXPECT_EQ(scalar("select count(*) from " + valores + " x, " + mascaras + " where strpos(to_char(x, m), '#') > 0"
                     " and telva_fis.efd_mascara(x, m, limite) not like to_char(x, m) || '(%)'"),
              "0");
    EXPECT_EQ(scalar("select count(*) from unnest(array[0, 7, -7, 99, 100, 9999, 10000, -10000, 2147483647]) i, " +
                     mascaras + " where to_char(i, m) is distinct from to_char(CAST(i AS numeric), m)"
                     " or to_char(i, m) is distinct from to_char(CAST(i AS bigint), m)"
                     " or strpos(to_char(i, m), '#') = 0 and telva_fis.efd_mascara(i, m, limite) is distinct from to_char(i, m)"),
              "0");
}

// A value the mask cannot hold keeps to_char's "#"s, which the line writer refuses, and names
// the value after them; so do the forms built on it.
TEST_F(ErpDatabase, NumberFormsNameTheValueTheirMaskCannotHold)
{
    struct Caso {
        const char* expressao;
        const char* esperado;
    };
    for (const Caso& caso :
         {Caso{"telva_fis.efd_decimal(1e16, 2)", "################,##(10000000000000000,00)"},
          Caso{"telva_fis.efd_decimal(-12345678901234567.891, 2)", "-################,##(-12345678901234567,89)"},
          Caso{"telva_fis.efd_decimal(9999999999999999.994, 2)", "9999999999999999,99"},
          Caso{"telva_fis.efd_decimal(CAST(NULL AS numeric), 2)", "<null>"},
          Caso{"telva_fis.efd_quantidade_k(1e16)", "################,###(10000000000000000,000)"},
          Caso{"telva_fis.efd_quantidade_k(2.5)", "2,500"},
          Caso{"telva_fis.efd009_numero(1e17)", "#################,##########(100000000000000000)"},
          Caso{"telva_fis.efd009_numero(2.50)", "2,5"},
          Caso{"telva_fis.efd_mascara(9999.995, 'FM9990.00', 9999.995)", "####.##(10000.00)"},
          Caso{"telva_fis.efd_mascara(-12345.678, 'FM9990.00', 9999.995)", "-####.##(-12345.68)"},
          Caso{"telva_fis.efd_mascara(99.5, 'FM00', 99.5)", "##(100)"},
          Caso{"telva_fis.efd_mascara(51020, 'FM0000', 9999.5)", "####(51020)"},
          Caso{"telva_fis.efd_mascara(CAST(67999123456 AS bigint), '0000000000', 9999999999.5)", " ##########(67999123456)"},
          Caso{"telva_fis.efd_mascara(CAST('Infinity' AS numeric), 'FM9990.00', 9999.995)", "####.##(Infinity)"}}) {
        EXPECT_EQ(scalar(std::string("select coalesce(") + caso.expressao + ", '<null>')"), caso.esperado)
            << caso.expressao;
    }
}

TEST_F(ErpDatabase, EfdDescricaoItemDropsAccentsAndControlsAndTrims)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    for (const Caso& caso : {Caso{"  Farinha de trigo 5kg ", "Farinha de trigo 5kg"},
                             Caso{"Pão de açúcar ÁÉÍÓÚ", "Pao de acucar AEIOU"},
                             Caso{"linha\\r\\nquebrada\\tcom tab", "linha  quebrada com tab"},
                             Caso{"  \\t ", "<null>"}, Caso{"", "<null>"}}) {
        EXPECT_EQ(scalar(std::string("select coalesce(telva_fis.efd_descricao_item(E'") + caso.texto + "'), '<null>')"),
                  caso.esperado)
            << caso.texto;
    }
}

}
}

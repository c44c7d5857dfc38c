// The CAT 66 comparison on the demo month with one exit item whose ICMS was charged before by
// substitution: the refresh stores one adjustment for its note, CFOP and CST (and the same one
// again when run twice), the comparison then marks that line and counts the adjustments on
// every line, and the line's detail lists the adjustment.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "settlement/apuracao_cat66.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

namespace cat66test {
namespace {

using namespace settlement::apuracao;

class Cat66 : public testing::Test {
protected:
    Cat66()
    {
        testsupport::applyDemoData(conn);
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
             " SELECT 2, 1, 'P', date_trunc('month', LOCALTIMESTAMP(0)),"
             " date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day'");
        nota = scalar("SELECT min(id_nota_fiscal) FROM telva_fis.v_nota_saida_icms"
                      " WHERE data_emissao >= date_trunc('month', LOCALTIMESTAMP(0)) AND COALESCE(situacao_nfe, ' ') NOT IN ('C', 'G')");
        exec("CREATE TEMP TABLE item AS SELECT * FROM telva_nfe.item_nota WHERE id_nota_fiscal = " + nota + " LIMIT 1");
        exec("UPDATE item SET id_item_nota = 990001, numero_item = 99, cst_icms = '060', cfop = '5405',"
             " base_calculo_icms_st = 100, valor_icms_st = 18, aliquota_icms_st = 18");
        exec("INSERT INTO telva_nfe.item_nota SELECT * FROM item");
        base.attach(conn);
        db::Query periodo(base);
        periodo.setSql("SELECT data_inicial, data_final FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
        periodo.open();
        inicio = periodo.fieldByName("data_inicial").asDateTime();
        fim = periodo.fieldByName("data_final").asDateTime();
    }

    void exec(const std::string& sql) { testsupport::exec(conn, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(conn, sql); }

    testsupport::TestDatabase database;
    testsupport::Connection conn{database.connect()};
    db::Database base;
    std::string nota;
    db::DateTime inicio, fim;
};

TEST_F(Cat66, TheRefreshStoresTheAdjustmentsThatTheComparisonThenMarksAndDetails)
{
    db::Query comparacao(base);
    abreComparacaoCat66(comparacao, NotasCat66::Saidas, 1, inicio, fim);
    ASSERT_FALSE(comparacao.isEmpty());
    EXPECT_TRUE(precisaAtualizarCat66(comparacao));
    for (comparacao.first(); !comparacao.eof(); comparacao.next()) {
        EXPECT_EQ(comparacao.fieldByName("cst_icms").asString().size(), 3u);
        EXPECT_EQ(comparacao.fieldByName("cfop").asString().size(), 4u);
    }

    // One adjustment per note, CFOP and CST of the month's valid exits charged before by substitution.
    const int esperados = std::stoi(scalar(
        "SELECT count(DISTINCT (v.id_nota_fiscal, v.cfop, v.cst_icms)) FROM telva_fis.v_nota_saida_icms v"
        " WHERE v.codigo_empresa = 1 AND v.data_emissao >= date_trunc('month', LOCALTIMESTAMP(0))"
        " AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G') AND right(v.cst_icms, 2) = '60'"));
    EXPECT_EQ(atualizaPortariaCat66(base, 1, 2, inicio, fim, NotasCat66::Saidas), esperados);
    // A second run replaces them.
    EXPECT_EQ(atualizaPortariaCat66(base, 1, 2, inicio, fim, NotasCat66::Saidas), esperados);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_nfe.nota_fiscal_ajuste WHERE id_apuracao_icms = 2"),
              std::to_string(esperados));

    abreComparacaoCat66(comparacao, NotasCat66::Saidas, 1, inicio, fim);
    EXPECT_FALSE(precisaAtualizarCat66(comparacao));
    int marcadas = 0;
    comparacao.first();
    const int encontrados = comparacao.fieldByName("exite_c197_d197").asInteger();
    for (; !comparacao.eof(); comparacao.next()) {
        // The same count on every line: the adjustments found over the whole comparison.
        EXPECT_EQ(comparacao.fieldByName("exite_c197_d197").asInteger(), encontrados);
        if (comparacao.fieldByName("divergencia_portaria_cat").asString() == "Sim")
            marcadas += comparacao.fieldByName("portaria_cat").asInteger();
        if (comparacao.fieldByName("id_nota_fiscal").asString() == nota && comparacao.fieldByName("cfop").asString() == "5405" &&
            comparacao.fieldByName("cst_icms").asString() == "060") {
            EXPECT_EQ(comparacao.fieldByName("divergencia_portaria_cat").asString(), "Sim");
            db::Query ajustes(base);
            abreAjustesCat66(ajustes, NotasCat66::Saidas, comparacao, 2);
            ASSERT_EQ(ajustes.recordCount(), 1);
            EXPECT_EQ(ajustes.fieldByName("tipo_ajuste").asString(), "PC");
            EXPECT_EQ(ajustes.fieldByName("valor_icms").asCurrency(), db::Currency::parse("18"));
            EXPECT_EQ(ajustes.fieldByName("base_calculo_icms").asCurrency(), db::Currency::parse("100"));
        }
    }
    EXPECT_EQ(encontrados, marcadas);
    EXPECT_GT(encontrados, 0);
}

}
}

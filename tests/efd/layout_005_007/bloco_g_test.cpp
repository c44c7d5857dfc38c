// Block G of layouts 005 to 007: a month with a good acquired in it, one acquired earlier and one
// written off the year before whose instalments still run, all of one company, and exits taxed
// and exported.

#include "tests/efd/layout_005_007/blocos_g_h_1_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"

namespace efdtest {
namespace {

class BlocoG005_007 : public BlocosGH1, public testing::WithParamInterface<const char*> {
protected:
    BlocoG005_007() : BlocosGH1(GetParam())
    {
        const std::string antes = std::to_string(ano() - 2);
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao,"
             " descricao, grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1,"
             " '2010-01-02')");
        exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2010-01-02')");
        exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
        // The entries that brought the goods: one in the period, one of two items two years before.
        nota(9301, 0, 71, dia(5), 1000);
        item(9301, 1, "1000");
        nota(9302, 0, 70, antes + "-05-10", 2000);
        item(9302, 1, "1000");
        item(9302, 2, "1000");
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem,"
             " id_objeto_custo, localizacao, vida_util, data_aquisicao, data_baixa, valor_original_ciap,"
             " sequencial_item_entrada, id_item_nota) VALUES"
             " (1, 1, 'NOVO', 'EMPACOTADORA', 1, 1, 'LINHA 1', 10, '" + dia(5) + "', NULL, 480, 93011, 93011),"
             " (2, 1, 'VELHO', 'FURGAO', 1, 1, 'ENTREGAS', 5, '" + antes + "-05-12', NULL, 960, 93021, 93021),"
             " (3, 1, 'ANTIGO', 'FURGAO VENDIDO', 1, 1, 'ENTREGAS', 5, '" + antes + "-05-12', '" + std::to_string(ano() - 1)
             + "-06-30', 1440, 93022, 93022)");
        // Each good has an instalment after the period too, so that none is at its last one.
        exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
             " numero_parcela, ativo) VALUES (1, 1, '" + dia(28) + "', 10, 1, 1), (2, 2, '" + dia(28) + "', 20.009, 20, 1),"
             " (3, 3, '" + dia(28) + "', 30, 20, 0), (4, 1, '" + dia(28) + "'::date + 40, 10, 2, 1),"
             " (5, 2, '" + dia(28) + "'::date + 40, 20, 21, 1), (6, 3, '" + dia(28) + "'::date + 40, 30, 21, 0)");
        // An export of three items worth 3000 in all, and a taxed sale whose base is 800.
        nota(9401, 1, 70, dia(12), 3000, "'exp'");
        for (int i = 1; i <= 3; ++i)
            item(9401, i, "1000");
        nota(9402, 1, 70, dia(13), 1000, "'ven'");
        item(9402, 1, "1000", "800", "96");
    }

    bool ate006() const { return leiaute != "007"; }
};

TEST_P(BlocoG005_007, TheMonthsCreditsFollowTheGuide)
{
    gera();

    esperaRegras();
    // The sum of the instalments is G110's own: the good written off before the period is not in
    // it, though layouts 005 and 006 list its instalment; the initial balance is that of the SI
    // movements listed.
    EXPECT_EQ(linha("G110").fields,
              (Strings{"G110", inicio(), fim(), ate006() ? "2400,00" : "960,00", "30,01", "3800,00", "4000,00", "0,9500",
                       "28,51", "0,00"}));
    if (ate006()) {
        EXPECT_EQ(campos("G125", 2), (Strings{"ANTIGO", "NOVO", "VELHO"}));
        EXPECT_EQ(campos("G125", 4), (Strings{"SI", "IM", "SI"}));
        EXPECT_EQ(campos("G125", 10), (Strings{"30,00", "10,00", "20,01"}));
        // One G130 per movement; under each, every item of its document that brought a good.
        EXPECT_EQ(campos("G130", 3), (Strings{"70", "71", "70"}));
        EXPECT_EQ(campos("G140", 2), (Strings{"1", "2", "1", "1", "2"}));
    } else {
        EXPECT_EQ(campos("G125", 2), (Strings{"NOVO", "VELHO"}));
        EXPECT_EQ(campos("G125", 4), (Strings{"IM", "SI"}));
        EXPECT_EQ(campos("G125", 10), (Strings{"10,00", "20,01"}));
        EXPECT_EQ(campos("G130", 3), (Strings{"71", "70"}));
        EXPECT_EQ(campos("G140", 2), (Strings{"1", "1"}));
    }
    EXPECT_EQ(campos("G125", 3)[ate006() ? 1 : 0], "05" + inicio().substr(2));  // IM: at its acquisition
    EXPECT_EQ(linha("G001").field(2), "0");
    const std::size_t linhasG = withCode(linhas(), "G110").size() + withCode(linhas(), "G125").size()
                                + withCode(linhas(), "G130").size() + withCode(linhas(), "G140").size() + 2;
    EXPECT_EQ(linha("G990").field(2), std::to_string(linhasG));
}

TEST_P(BlocoG005_007, WithoutInstalmentsTheBlockIsItsTwoLines)
{
    exec("UPDATE telva_fis.conta_corrente_ciap SET data_movimento = data_movimento + INTERVAL '3 months'");

    gera();

    esperaRegras();
    EXPECT_EQ(codigosDoBloco('G'), "G001 G990");
    EXPECT_EQ(linha("G001").field(2), "1");
    EXPECT_EQ(linha("G990").field(2), "2");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoG005_007, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}

// Block E of layouts 005 to 007, read back against the guide of each layout: entries stored
// without a code named by the history's kind and the company's state, the own-ICMS obligation of
// an amount to pay, the ST totals as the later layouts give them, no rate differential, and the
// IPI settlement written for every informant.

#include "tests/efd/layout_005_007/blocos_de_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"

namespace efdtest {
namespace {

struct DiferencaE {
    const char* leiaute;
    const char* especial;         // COD_AJ_APUR of the "E" histories, reversal 0 and 1
    const char* estornoEspecial;
    const char* outrosCreditosSt;  // E210 VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST, VL_OUT_DEB_ST
    const char* ajusteCreditosSt;
    const char* outrosDebitosSt;
};

class BlocoE005_007 : public BlocosDE005_007, public testing::WithParamInterface<DiferencaE> {
protected:
    BlocoE005_007() : BlocosDE005_007(GetParam().leiaute) {}

    // Own ICMS with one entry of each history kind, stored without a code as the older periods'
    // entries are, an ST row of MG with reversals and total credit but no credit or debit
    // adjustments, and a trading informant without an IPI row.
    void apuracao()
    {
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER'), (2, '002', 'ICMS ST')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
             " (1, ' DEBITO ', 'D', 0), (2, 'ESTORNO CREDITO', 'C', 1), (3, 'CREDITO', 'C', 0),"
             " (4, 'ESTORNO DEBITO', 'D', 1), (5, 'ESPECIAL', 'E', 0), (6, 'ESTORNO ESPECIAL', 'E', 1)");
        exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 1000, valor_entrada = 400, imposto_recolher = 581,"
             " id_tabela_obrigacao_icms = 1, codigo_receita_efd = '1015', data_vencimento_recolher = '" + dia(20)
             + "', atividade_preponderante = 2 WHERE id_apuracao_icms = 10");
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " codigo_ajuste, valor) SELECT h, 10, h, NULL, 10 + h FROM generate_series(1, 6) h");
        exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, imposto_recolher,"
             " id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher, estorno_credito, estorno_debito,"
             " total_credito) VALUES (1, 10, 'MG', 0, 2, '100099', '" + dia(20) + "', 10, 5, 100)");
        exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) VALUES"
             " (1, 1, 10, 5, 'MG100001', 15), (2, 1, 10, 4, 'MG100002', 14)");
    }
};

TEST_P(BlocoE005_007, TheSettlementWithTheAdjustmentCodesOfItsHistories)
{
    apuracao();

    gera();

    esperaRegras();
    const DiferencaE& l = GetParam();
    const std::string periodo = "|" + inicio() + "|" + fim() + "|";
    const std::string mes = inicio().substr(2);
    const std::string vencimento = "20" + mes;
    EXPECT_EQ(linhasDoBloco('E'), (Linhas{
        "|E001|0|",
        "|E100" + periodo,
        // The adjustment fields are the sums of the E111 lines by their codes' kinds; the deduction
        // reversal (an ST code) counts in none of them, as the settlement counts it nowhere.
        "|E110|1000,00|0,00|11,00|12,00|400,00|0,00|13,00|14,00|0,00|596,00|15,00|581,00|0,00|0,00|",
        "|E111|MS009999|DEBITO|11|",
        "|E111|MS019999|ESTORNO CREDITO|12|",
        "|E111|MS029999|CREDITO|13|",
        "|E111|MS039999|ESTORNO DEBITO|14|",
        std::string("|E111|") + l.especial + "|ESPECIAL|15|",
        std::string("|E111|") + l.estornoEspecial + "|ESTORNO ESPECIAL|16|",
        "|E116|000|581|" + vencimento + "|1015|||||" + mes + "|",
        "|E200|MG" + periodo,
        std::string("|E210|1|0,00|0,00|0,00|") + l.outrosCreditosSt + "|" + l.ajusteCreditosSt + "|0,00|"
            + l.outrosDebitosSt + "|0,00|0,00|0,00|0,00|0,00|0,00|",
        // The company's state, not the ST row's.
        "|E220|MS139999|ESTORNO DEBITO|14|",
        "|E220|MS149999|ESPECIAL|15|",
        "|E250|002|0|" + vencimento + "|100099|||||" + mes + "|",
        // IPI whatever register 0000 says of the informant's activity.
        "|E500|0" + periodo,
        "|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        "|E990|18|",
    }));
    // Layouts 005 and 006 always write the activity as industrial.
    EXPECT_EQ(linha("0000").field(15), leiaute == "007" ? "1" : "0");
    // Every history kind has its code, the "E" ones in 005 too.
    EXPECT_EQ(problemasDoGuia(), Linhas{});
    expectValidFrame(linhas(), Blocos005_007);
    EXPECT_EQ(scalar("SELECT string_agg(caracter || '=' || numero, ' ' ORDER BY caracter) FROM telva.clausula_in"
                     " WHERE chave = 2 AND caracter LIKE 'E%'"),
              "E001=1 E100=1 E110=1 E111=6 E116=1 E200=1 E210=1 E220=2 E250=1 E500=1 E510=0 E520=1 E990=1");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoE005_007,
                         // The ST adjustments are the entries E220 lists: the reversal of debits
                         // of 14; the row's stored reversals have no entry.
                         testing::Values(DiferencaE{"005", "MS049999", "MS149999", "14,00", "0,00", "0,00"},
                                         DiferencaE{"006", "MS049999", "MS149999", "14,00", "0,00", "0,00"},
                                         DiferencaE{"007", "MS049999", "MS149999", "14,00", "0,00", "0,00"}),
                         [](const testing::TestParamInfo<DiferencaE>& info) {
                             return std::string("L") + info.param.leiaute;
                         });

// The own-ICMS obligation comes from the settlement row when there is an amount to pay: nothing,
// or a negative amount the guide has no form for, gives no line.
class ObrigacaoE116 : public BlocosDE005_007 {
protected:
    ObrigacaoE116() : BlocosDE005_007("006") {}
};

TEST_F(ObrigacaoE116, OneLineForAnAmountToPay)
{
    for (const auto& [valor, escrito] : {std::pair{"0", ""}, {"-5.5", ""}, {"12.34", "12,34"}}) {
        exec(std::string("UPDATE telva_fis.apuracao_icms SET imposto_recolher = ") + valor
             + " WHERE id_apuracao_icms = 10");
        gera();
        esperaRegras();
        const std::vector<EfdLine> obrigacoes = withCode(linhas(), "E116");
        ASSERT_EQ(obrigacoes.size(), *escrito ? 1u : 0u) << valor;
        if (*escrito)
            EXPECT_EQ(obrigacoes[0].field(3), escrito) << valor;
    }
}

}
}

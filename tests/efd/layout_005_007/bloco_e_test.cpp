// Block E of layouts 005 to 007, read back against the guide of each layout and its rules between
// registers, from the settlement as its closing stores it: entries stored without a code named by
// the history's kind and the company's state, the own-ICMS obligation of an amount to pay, the ST
// totals as the later layouts give them, no rate differential, and the IPI settlement written for
// every informant.

#include "tests/efd/layout_005_007/blocos_de_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/engine/valid_identifiers.hpp"
#include "tests/efd/registros.hpp"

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

    // Own ICMS of an exit and an entry with one entry of each history kind, stored without a
    // code as the older periods' entries are, an ST row of MG with a debit reversal and a
    // deduction (its stored total credit, which the closing does not touch, too), and a trading
    // informant without an IPI row.
    void apuracao()
    {
        documento({.id = 1, .tipo = 1, .entidade = 70, .modelo = "55", .registro = "C100"});
        documento({.id = 2, .tipo = 0, .entidade = 71, .modelo = "55", .registro = "C100"});
        exec("UPDATE telva_nfe.item_nota SET valor_icms = CASE id_nota_fiscal WHEN 1 THEN 1000 ELSE 400 END");
        storeAccessKey(host, 1);
        storeAccessKey(host, 2);
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER'), (2, '002', 'ICMS ST')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
             " (1, ' DEBITO ', 'D', 0), (2, 'ESTORNO CREDITO', 'C', 1), (3, 'CREDITO', 'C', 0),"
             " (4, 'ESTORNO DEBITO', 'D', 1), (5, 'ESPECIAL', 'E', 0), (6, 'ESTORNO ESPECIAL', 'E', 1)");
        exec("UPDATE telva_fis.apuracao_icms SET"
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
        // The debit reversal is another credit; the deduction over the credit balance goes on.
        std::string("|E210|1|0,00|0,00|0,00|") + l.outrosCreditosSt + "|" + l.ajusteCreditosSt + "|0,00|"
            + l.outrosDebitosSt + "|0,00|0,00|15,00|0,00|29,00|0,00|",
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
              "E001=1 E100=1 E110=1 E111=6 E116=1 E200=1 E210=1 E220=2 E250=1 E500=1 E510=0 E520=1 E530=0 E990=1");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoE005_007,
                         testing::Values(DiferencaE{"005", "MS049999", "MS149999", "14,00", "0,00", "0,00"},
                                         DiferencaE{"006", "MS049999", "MS149999", "14,00", "0,00", "0,00"},
                                         DiferencaE{"007", "MS049999", "MS149999", "14,00", "0,00", "0,00"}),
                         [](const testing::TestParamInfo<DiferencaE>& info) {
                             return std::string("L") + info.param.leiaute;
                         });

// The IPI adjustments of the settlement are E530 lines that add up to the other debits and
// credits of E520: each debit or credit entry with its code (its own, else its history's, else the
// guide's generic one) and its note (else its history's text), then the reversals and deductions
// the settlement row keeps as totals, on the side its closing counts them; the balance is the
// closing's amount to pay.
class AjustesIpi : public BlocosDE005_007, public testing::WithParamInterface<std::string> {
protected:
    AjustesIpi() : BlocosDE005_007(GetParam()) {}
};

TEST_P(AjustesIpi, TheAdjustmentsAreTheE530LinesThatE520Sums)
{
    exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0, NULL), (2, 'CREDITO PRESUMIDO', 'C', 0, '010'),"
         " (3, 'ESTORNO DE CREDITO', 'C', 1, NULL), (4, 'ESTORNO DE DEBITO', 'D', 1, NULL),"
         " (5, 'OUTROS CREDITOS', 'C', 0, NULL), (6, 'DEDUCAO', 'E', 0, NULL)");
    // As the closing stores it: debits 12,50 and the credit reversal 3,00, credits 5,50 and the
    // debit reversal 2,00, a balance of 8,00 less the deduction of 1,00 to pay.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, estorno_credito, estorno_debito,"
         " deducao, saldo_devedor, imposto_recolher) VALUES (10, 1, 3, 2, 1, 8, 7)");
    exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi,"
         " codigo_ajuste, valor, observacao) VALUES (1, 10, 1, NULL, 12.5, NULL), (2, 10, 2, NULL, 4, 'PRESUMIDO'),"
         " (3, 10, 3, NULL, 3, NULL), (4, 10, 4, NULL, 2, NULL), (5, 10, 5, '011', 1.5, NULL),"
         " (6, 10, 6, NULL, 1, NULL)");

    gera();

    esperaRegras();
    EXPECT_EQ(linha("E520").fields, (Linhas{"E520", "0,00", "0,00", "0,00", "15,50", "8,50", "0,00", "7,00"}));
    const auto e530 = linhasDoRegistro(linhas(), "E530");
    EXPECT_EQ(e530, (std::vector<Linhas>{{"E530", "0", "12,50", "199", "9", "", "OUTROS DEBITOS"},
                                          {"E530", "1", "4,00", "010", "9", "", "PRESUMIDO"},
                                          {"E530", "1", "1,50", "011", "9", "", "OUTROS CREDITOS"},
                                          {"E530", "0", "3,00", "199", "9", "", "ESTORNO DE CREDITOS"},
                                          {"E530", "1", "1,00", "099", "9", "", "DEDUCOES"},
                                          {"E530", "1", "2,00", "099", "9", "", "ESTORNO DE DEBITOS"}}));
    EXPECT_EQ(problemasDoGuia(), Linhas{});
    EXPECT_EQ(scalar("SELECT numero FROM telva.clausula_in WHERE chave = 2 AND caracter = 'E530'"), "6");
}

INSTANTIATE_TEST_SUITE_P(Layouts, AjustesIpi, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<std::string>& info) { return "L" + info.param; });

// The own-ICMS obligation comes from the settlement row when there is an amount to pay: nothing,
// or a negative amount the guide has no form for, gives no line.
class ObrigacaoE116 : public BlocosDE005_007 {
protected:
    ObrigacaoE116() : BlocosDE005_007("006") {}
};

TEST_F(ObrigacaoE116, OneLineForAnAmountToPay)
{
    // Stored by hand: nothing to pay, and a negative amount that no closing stores.
    apurar = false;
    for (const char* valor : {"0", "-5.5"}) {
        exec(std::string("UPDATE telva_fis.apuracao_icms SET imposto_recolher = ") + valor
             + " WHERE id_apuracao_icms = 10");
        gera();
        esperaRegras();
        EXPECT_TRUE(withCode(linhas(), "E116").empty()) << valor;
    }
    // Closed from an exit of 12.34 of ICMS.
    apurar = true;
    documento({.id = 1, .tipo = 1, .entidade = 70, .modelo = "55", .registro = "C100"});
    exec("UPDATE telva_nfe.item_nota SET valor_icms = 12.34 WHERE id_nota_fiscal = 1");
    storeAccessKey(host, 1);
    gera();
    esperaRegras();
    const std::vector<EfdLine> obrigacoes = withCode(linhas(), "E116");
    ASSERT_EQ(obrigacoes.size(), 1u);
    EXPECT_EQ(obrigacoes[0].field(3), "12,34");
}

}
}

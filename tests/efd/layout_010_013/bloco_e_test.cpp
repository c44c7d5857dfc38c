// Block E of layouts 010 to 013: the settlement as stored, read back against the guide of each
// layout - own ICMS with its entries and obligations, ICMS-ST per state, DIFAL/FCP per state
// (per row in 010), IPI behind IND_ATIV - and what tells the four layouts apart.

#include "tests/efd/layout_010_013/bloco_de_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

namespace efdtest {
namespace {

class BlocoE : public Bloco0 {
protected:
    explicit BlocoE(std::string leiaute = "013") : Bloco0(std::move(leiaute)) {}

    std::string ano() const { return std::to_string(anoDe(leiaute)); }
    std::string data(int mes, int dia) const
    {
        return "'" + ano() + "-" + (mes < 10 ? "0" : "") + std::to_string(mes) + "-" + (dia < 10 ? "0" : "")
               + std::to_string(dia) + "'";
    }

    // A settlement of every kind: own ICMS with manual, FEEF and FUNDERSUL entries (one of them
    // without origin) over the ICMS of its exits, ICMS-ST in SP (with an entry) and in PR (nothing to pay), DIFAL and FCP
    // rows of PR sharing due date and revenue code, SP staged for 0015 by an exit with ST, IPI.
    void apuracaoCompleta()
    {
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER'),"
             " (2, '002', 'ICMS ST')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
             " (1, ' OUTROS DEBITOS ', 'D', 0), (2, 'OUTROS CREDITOS', 'C', 0), (3, 'ESTORNO DE DEBITO', 'D', 1)");
        // The closing takes the totals from the documents and the entries (apura); the credit
        // carried in and the obligation are the settlement's.
        exec("UPDATE telva_fis.apuracao_icms SET saldo_credor_periodo_anterior = 50, id_tabela_obrigacao_icms = 1,"
             " codigo_receita_efd = '1015', data_vencimento_recolher = " + data(2, 10) + " WHERE id_apuracao_icms = 10");
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " codigo_ajuste, valor, observacao, origem, data_vencimento) VALUES"
             " (1, 10, 1, 'MS000002', 1234.5, NULL, 'M', NULL),"
             " (2, 10, 2, 'MS020002', 100, NULL, NULL, NULL),"
             " (3, 10, 1, 'MS050001', 30, ' FEEF DO MES ', 'F', NULL),"
             " (4, 10, 1, 'MS050002', 20, NULL, 'U', " + data(2, 15) + "),"
             " (5, 10, 1, 'MS050003', 7, NULL, 'U', " + data(2, 20) + "),"
             " (6, 10, 3, 'MS030002', 15, NULL, 'M', NULL)");
        exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,"
             " imposto_recolher, saldo_devedor, id_tabela_obrigacao_icms, codigo_receita_efd,"
             " data_vencimento_recolher, estorno_debito) VALUES"
             " (1, 10, 'SP', 200, 187.66, 187.66, 2, '100099', " + data(2, 9) + ", NULL),"
             " (2, 10, 'PR', 0, 0, 0, 2, '100099', " + data(2, 9) + ", NULL)");
        exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) VALUES (1, 1, 10, 2, 'SP120001', 12.34)");
        exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,"
             " valor_saida_fcp, imposto_recolher, saldo_devedor, codigo_receita_efd, data_vencimento_recolher) VALUES"
             " (1, 10, 'PR', 'D', 80, 0, 85, 85, '100102', " + data(2, 10) + "),"
             " (2, 10, 'PR', 'F', 0, 20, 20, 20, '100102', " + data(2, 10) + ")");
        exec("INSERT INTO telva_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal, id_historico_icms,"
             " codigo_ajuste, valor) VALUES (1, 1, 1, 'PR200001', 5)");
        exec("INSERT INTO telva_fis.substituto_tributario VALUES (1, 'SP', '110.042.490.114')");
        documento({.id = 801, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
                   .ncm = "'19053100'", .aliquotaSt = 18});
        exec("UPDATE telva_nfe.item_nota SET base_calculo_icms = 8166.67, valor_icms = 980 WHERE id_nota_fiscal = 801");
        // The IPI of the two exits below.
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
             " imposto_recolher) VALUES (10, 1, 20, 0, 20)");
        // Two exits of the same total, both with IPI in 5101/50 and ICMS of 10.
        for (const int id : {802, 803}) {
            documento({.id = id, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX",
                       .ncm = "'19053100'"});
            exec("UPDATE telva_nfe.item_nota SET cfop = '5101', cst_ipi = '50', base_calculo_ipi = 100,"
                 " aliquota_ipi = 10, valor_ipi = 10, base_calculo_icms = 83.33, valor_icms = 10"
                 " WHERE id_nota_fiscal = " + std::to_string(id));
        }
    }
};

class BlocoE013 : public BlocoE {};

TEST_F(BlocoE013, TheWholeSettlementFollowsTheGuide)
{
    apuracaoCompleta();

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    const std::string mes = "01" + ano();
    const std::string vencimento = "02" + ano();
    EXPECT_EQ(linhasDoBloco(linhas(), 'E'), (Strings{
        "|E001|0|",
        "|E100|0101" + ano() + "|3101" + ano() + "|",
        // The entries E111 lists, by their codes: the FEEF and the FUNDERSUL are special debits.
        "|E110|1000,00|0,00|1234,50|0,00|0,00|0,00|100,00|15,00|50,00|2069,50|0,00|2069,50|0,00|57,00|",
        // By history, the FUNDERSUL entries among them; the one without origin is manual.
        "|E111|MS000002|OUTROS DEBITOS|1234,5|",
        "|E111|MS050001|FEEF DO MES|30|",
        "|E111|MS050002|OUTROS DEBITOS|20|",
        "|E111|MS050003|OUTROS DEBITOS|7|",
        "|E111|MS020002|OUTROS CREDITOS|100|",
        "|E111|MS030002|ESTORNO DE DEBITO|15|",
        "|E116|000|2069,5|10" + vencimento + "|1015|||||" + mes + "|",
        "|E116|090|30|05" + vencimento + "|9800||||Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT|"
            + mes + "|",
        "|E116|090|20|15" + vencimento + "|910||||Recolhimento da contribuição destinada ao FUNDERSUL|" + mes + "|",
        "|E116|090|7|20" + vencimento + "|910||||Recolhimento da contribuição destinada ao FUNDERSUL|" + mes + "|",
        "|E200|PR|0101" + ano() + "|3101" + ano() + "|",
        "|E210|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        // A state with nothing to pay still has its obligation.
        "|E250|002|0|09" + vencimento + "|100099|||||" + mes + "|",
        "|E200|SP|0101" + ano() + "|3101" + ano() + "|",
        "|E210|1|0,00|0,00|0,00|12,34|0,00|200,00|0,00|0,00|187,66|0,00|187,66|0,00|0,00|",
        "|E220|SP120001|OUTROS CREDITOS|12,34|",
        "|E250|002|187,66|09" + vencimento + "|100099|||||" + mes + "|",
        // PR from its rows (DIFAL and FCP halves), SP staged for 0015 with the zero line; the
        // company's own state is not added.
        "|E300|PR|0101" + ano() + "|3101" + ano() + "|",
        "|E310|1|0,00|80,00|5,00|0,00|0,00|85,00|0,00|85,00|0,00|0|0,00|20,00|0,00|0,00|0,00|20,00|0,00|20,00|0,00|0|",
        "|E311|PR200001|OUTROS DEBITOS|5,00|",
        "|E316|003|105,00|10" + vencimento + "|100102|||||" + mes + "|",
        "|E300|SP|0101" + ano() + "|3101" + ano() + "|",
        "|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0|",
        "|E500|0|0101" + ano() + "|3101" + ano() + "|",
        // The two exits of equal total count each, with their bases and IPI.
        "|E510|5101|50|200|200|20|",
        "|E520|0,00|20,00|0,00|0,00|0,00|0,00|20,00|",
        "|E990|30|",
    }));
}

// An invoice whose IPI items fall under two CFOPs counts under each pair the accounting value
// of its items there, not its whole total twice.
TEST_F(BlocoE013, AnInvoiceOverTwoCfopsCountsUnderEachOnlyItsItems)
{
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
         " imposto_recolher) VALUES (10, 1, 10, 0, 10)");
    documento({.id = 804, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX",
               .ncm = "'19053100'"});
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, cst_icms)"
         " VALUES (80402, 804, 2, 601, '601', 'ITEM', '19053100', 'CX', 1, 40, 40, '5101', 12, '000')");
    exec("UPDATE telva_nfe.item_nota SET total_item = 60, valor_contabil = 60 WHERE id_item_nota = 80401");
    exec("UPDATE telva_nfe.item_nota SET cst_ipi = '50', base_calculo_ipi = valor_contabil, aliquota_ipi = 10,"
         " valor_ipi = valor_contabil / 10 WHERE id_nota_fiscal = 804");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    Strings ipi;
    for (const EfdLine& line : withCode(linhas(), "E510"))
        ipi.push_back(line.field(2) + "/" + line.field(3) + ": " + line.field(4) + " " + line.field(5) + " "
                      + line.field(6));
    EXPECT_EQ(ipi, (Strings{"5101/50: 40 40 4", "6101/50: 60 60 6"}));
}

TEST_F(BlocoE013, AnEmptySettlementOfATradingInformantHasTheCompanyStateAndNoIpi)
{
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 2 WHERE id_apuracao_icms = 10");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(linhasDoBloco(linhas(), 'E'), (Strings{
        "|E001|0|",
        "|E100|0101" + ano() + "|3101" + ano() + "|",
        "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        "|E300|MS|0101" + ano() + "|3101" + ano() + "|",
        "|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0|",
        "|E990|6|",
    }));
    // Without ST rows their counts are stored as 0; the IPI registers are not counted at all.
    EXPECT_EQ(scalar("SELECT string_agg(caracter || '=' || numero, ' ' ORDER BY caracter) FROM telva.clausula_in"
                     " WHERE chave = 2 AND caracter IN ('E200', 'E210', 'E220', 'E250', 'E500', 'E510', 'E520')"),
              "E200=0 E210=0 E220=0 E250=0");
}

// The ST credit of the refund entries, the ST reversals and the IPI adjustments (of the
// settlement and of its partial settlement), each where the guide adds them up.
class BlocoECreditosEAjustes : public BlocoE, public testing::WithParamInterface<const char*> {
protected:
    BlocoECreditosEAjustes() : BlocoE(GetParam()) {}

    void apuracao()
    {
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (2, '002', 'ICMS ST')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
             " (1, 'OUTROS DEBITOS', 'D', 0), (2, 'OUTROS CREDITOS', 'C', 0), (3, 'ESTORNO DE DEBITO', 'D', 1),"
             " (4, 'ESTORNO DE CREDITO', 'C', 1)");
        // SP: 200 retained, 30 of refund entries (CFOP 1603) and the entries of every kind; the
        // row's reversals as the closing stores them.
        exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,"
             " valor_entrada, estorno_credito, estorno_debito, saldo_devedor, imposto_recolher,"
             " id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher) VALUES"
             " (1, 10, 'SP', 200, 30, 3, 5, 165, 165, 2, '100099', " + data(2, 9) + ")");
        exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) VALUES"
             " (1, 1, 10, 2, 'SP120001', 10), (2, 1, 10, 3, 'SP130001', 5), (3, 1, 10, 1, 'SP100001', 7),"
             " (4, 1, 10, 4, 'SP110001', 3)");
        exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES"
             " (1, 'OUTROS DEBITOS', 'D', 0, '001'), (2, 'OUTROS CREDITOS', 'C', 0, '101'),"
             " (3, 'ESTORNO DE DEBITO', 'D', 1, '102'), (4, 'DEDUCAO', 'E', 0, '199')");
        exec("BEGIN; INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final)"
             " VALUES (11, 1, " + data(1, 1) + ", " + data(1, 15) + ");"
             " INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (1, 10, 11); COMMIT");
        // Debits 50; credits 20 + 5 + 4 of the partial; a deduction of 10 from the balance of 21.
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, estorno_debito, deducao,"
             " saldo_devedor, imposto_recolher) VALUES (10, 1, 5, 10, 21, 11), (11, 1, 0, 0, 0, 0)");
        exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi,"
             " codigo_ajuste, valor, observacao) VALUES (1, 10, 1, NULL, 50, NULL), (2, 10, 2, '103', 20, ' CRÉDITO '),"
             " (3, 10, 3, NULL, 5, NULL), (4, 10, 4, NULL, 10, NULL), (5, 11, 2, NULL, 4, 'PARCIAL')");
    }
};

TEST_P(BlocoECreditosEAjustes, TheRefundCreditTheReversalsAndTheIpiAdjustmentsAddUpToTheirFields)
{
    apuracao();

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // The refund credit in VL_RESSARC_ST; other credits and debits with their reversals, each an
    // E220 line.
    EXPECT_EQ(linha("E210").fields, (Strings{"E210", "1", "0,00", "0,00", "30,00", "15,00", "0,00", "200,00", "10,00",
                                             "0,00", "165,00", "0,00", "165,00", "0,00", "0,00"}));
    EXPECT_EQ(campos("E220", 2), (Strings{"SP100001", "SP120001", "SP130001", "SP110001"}));
    // Other credits take the reversal of debits, the deduction and the partial's credit.
    EXPECT_EQ(linha("E520").fields, (Strings{"E520", "0,00", "0,00", "0,00", "50,00", "39,00", "0,00", "11,00"}));
    Strings ajustes;
    for (const EfdLine& line : withCode(linhas(), "E530"))
        ajustes.push_back(line.field(2) + " " + line.field(3) + " " + line.field(4) + " " + line.field(7));
    EXPECT_EQ(ajustes, (Strings{"0 50,00 001 OUTROS DEBITOS", "1 20,00 103 CREDITO", "1 5,00 102 ESTORNO DE DEBITO",
                                "1 10,00 199 DEDUCAO", "1 4,00 101 PARCIAL"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoECreditosEAjustes, testing::Values("010", "011", "012", "013"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("L") + info.param;
                         });

// What layouts 012, 011 and 010 write differently from the same settlement.
struct Diferenca {
    const char* leiaute;
    const char* ajustesDebito;  // E110 VL_TOT_AJ_DEBITOS
    const char* debitosEspeciais;  // E110 DEB_ESP
    Strings descricoesE111;
    std::size_t obrigacoesE116;
    Strings estadosE300;
    Strings linhasE310;  // the E310 lines, field count and IND_MOV
    Strings obrigacoesE316;  // VL_OR of each E316
};

class BlocoELeiautes : public BlocoE, public testing::WithParamInterface<Diferenca> {
protected:
    BlocoELeiautes() : BlocoE(GetParam().leiaute) {}
};

TEST_P(BlocoELeiautes, OlderLayoutsDifferWhereTheirGuideDoes)
{
    const Diferenca& d = GetParam();
    apuracaoCompleta();

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(linha("E110").field(4), d.ajustesDebito);
    EXPECT_EQ(linha("E110").field(15), d.debitosEspeciais);
    EXPECT_EQ(campos("E111", 3), d.descricoesE111);
    EXPECT_EQ(withCode(linhas(), "E116").size(), d.obrigacoesE116);
    EXPECT_EQ(campos("E300", 2), d.estadosE300);
    Strings e310;
    for (const EfdLine& line : withCode(linhas(), "E310"))
        e310.push_back(std::to_string(line.fields.size()) + ":" + line.field(2));
    EXPECT_EQ(e310, d.linhasE310);
    EXPECT_EQ(campos("E316", 3), d.obrigacoesE316);
}

const Strings TodosOsLancamentos = {"OUTROS DEBITOS", "OUTROS DEBITOS", "OUTROS DEBITOS", "OUTROS DEBITOS",
                                    "OUTROS CREDITOS", "ESTORNO DE DEBITO"};

INSTANTIATE_TEST_SUITE_P(
    Layouts, BlocoELeiautes,
    testing::Values(
        // FEEF and the FUNDERSUL debit are special; every entry listed, FEEF by its observation.
        Diferenca{"012", "1234,50", "57,00",
                  {"OUTROS DEBITOS", "FEEF DO MES", "OUTROS DEBITOS", "OUTROS DEBITOS", "OUTROS CREDITOS",
                   "ESTORNO DE DEBITO"},
                  4, {"PR", "SP"}, {"22:1", "22:0"}, {"105,00"}},
        // The special debits paid as such; own ICMS; no staged states.
        Diferenca{"011", "1234,50", "57,00", TodosOsLancamentos, 4, {"PR"}, {"22:1"}, {"105,00"}},
        // One E300 per state, its DIFAL and FCP rows in one 14-field E310, the obligation of each.
        Diferenca{"010", "1234,50", "57,00", TodosOsLancamentos, 4, {"PR"}, {"14:1"}, {"85,00", "20,00"}}),
    [](const testing::TestParamInfo<Diferenca>& info) { return std::string("L") + info.param.leiaute; });

class BlocoE010 : public BlocoE {
protected:
    BlocoE010() : BlocoE("010") {}
};

TEST_F(BlocoE010, AStateIsOneE300WithTheTotalsOfItsDifalAndFcpRows)
{
    apuracaoCompleta();

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    Strings difal;
    for (const std::string& linha : linhasDoBloco(linhas(), 'E'))
        if (linha.rfind("|E3", 0) == 0)
            difal.push_back(linha);
    EXPECT_EQ(difal, (Strings{
        "|E300|PR|0101" + ano() + "|3101" + ano() + "|",
        // DIFAL 80 and FCP 20 of the operations, the DIFAL row's adjustment of 5, one balance.
        "|E310|1|0,00|80,00|5,00|20,00|0,00|0,00|0,00|105,00|0,00|105,00|0,00|0|",
        "|E311|PR200001|OUTROS DEBITOS|5,00|",
        "|E316|003|85,00|1002" + ano() + "|100102|||||01" + ano() + "|",
        "|E316|003|20,00|1002" + ano() + "|100102|||||01" + ano() + "|",
    }));
}

}
}

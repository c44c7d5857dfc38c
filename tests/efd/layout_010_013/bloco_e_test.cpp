// Block E of layouts 010 to 013: the settlement as stored, read back against the guide of each
// layout - own ICMS with its entries and obligations, ICMS-ST per state, DIFAL/FCP per state
// (per row in 010), IPI behind IND_ATIV - and what tells the four layouts apart.

#include "tests/efd/layout_010_013/bloco_de_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

// The rules between registers these files do not meet yet:
// - identifiers: the fixture's access keys, CNPJs and registrations are made up: no check digits, and the keys name
//   neither the issuer nor the date, series and number of their document
// - settlement: the fixture settles no period from its documents: block E carries the stored settlement rows as
//   they are, not the sums of the analytical lines
namespace {
const efdtest::RuleOptions Regras{{"identifiers", "settlement"}};
}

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
    // without origin), ICMS-ST in SP (with an entry) and in PR (nothing to pay), DIFAL and FCP
    // rows of PR sharing due date and revenue code, SP staged for 0015 by an exit with ST, IPI.
    void apuracaoCompleta()
    {
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER'),"
             " (2, '002', 'ICMS ST')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
             " (1, ' OUTROS DEBITOS ', 'D', 0), (2, 'OUTROS CREDITOS', 'C', 0), (3, 'ESTORNO DE DEBITO', 'D', 1)");
        exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 1000, valor_entrada = 400, estorno_credito = 10,"
             " estorno_debito = 5, saldo_credor_periodo_anterior = 50, saldo_devedor = 600, deducao = 0,"
             " imposto_recolher = 550.55, saldo_credor_transportar = 0, id_tabela_obrigacao_icms = 1,"
             " codigo_receita_efd = '1015', data_vencimento_recolher = " + data(2, 10) + " WHERE id_apuracao_icms = 10");
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " codigo_ajuste, valor, observacao, origem, data_vencimento) VALUES"
             " (1, 10, 1, 'MS000002', 1234.5, NULL, 'M', NULL),"
             " (2, 10, 2, 'MS020002', 100, NULL, NULL, NULL),"
             " (3, 10, 1, 'MS050001', 30, ' FEEF DO MES ', 'F', NULL),"
             " (4, 10, 1, 'MS050002', 20, NULL, 'U', " + data(2, 15) + "),"
             " (5, 10, 2, 'MS020003', 7, NULL, 'U', " + data(2, 20) + "),"
             " (6, 10, 3, 'MS030002', 15, NULL, 'M', NULL)");
        exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,"
             " imposto_recolher, saldo_devedor, id_tabela_obrigacao_icms, codigo_receita_efd,"
             " data_vencimento_recolher, estorno_debito) VALUES"
             " (1, 10, 'SP', 200, 200, 200, 2, '100099', " + data(2, 9) + ", 1),"
             " (2, 10, 'PR', 0, 0, 0, 2, '100099', " + data(2, 9) + ", NULL)");
        exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) VALUES (1, 1, 10, 2, 'SP100001', 12.34)");
        exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,"
             " valor_saida_fcp, imposto_recolher, saldo_devedor, codigo_receita_efd, data_vencimento_recolher) VALUES"
             " (1, 10, 'PR', 'D', 80, 0, 80, 80, '100102', " + data(2, 10) + "),"
             " (2, 10, 'PR', 'F', 0, 20, 20, 20, '100102', " + data(2, 10) + ")");
        exec("INSERT INTO telva_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal, id_historico_icms,"
             " codigo_ajuste, valor) VALUES (1, 1, 1, 'PR020001', 5)");
        exec("INSERT INTO telva_fis.substituto_tributario VALUES (1, 'SP', '123.456.789')");
        documento({.id = 801, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
                   .ncm = "'19053100'", .aliquotaSt = 18});
        exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno) VALUES"
             " (1, 'OUTROS DEBITOS IPI', 'D', 0)");
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
             " estorno_credito, imposto_recolher) VALUES (10, 1, 70, 20, 1, 50)");
        exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi,"
             " valor) VALUES (1, 10, 1, 3)");
        // Two exits of the same total, both with IPI in 5101/50.
        for (const int id : {802, 803}) {
            documento({.id = id, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX",
                       .ncm = "'19053100'"});
            exec("UPDATE telva_nfe.item_nota SET cfop = '5101', cst_ipi = '50', base_calculo_ipi = 100,"
                 " aliquota_ipi = 10, valor_ipi = 10 WHERE id_nota_fiscal = " + std::to_string(id));
        }
    }
};

class BlocoE013 : public BlocoE {};

TEST_F(BlocoE013, TheWholeSettlementFollowsTheGuide)
{
    apuracaoCompleta();

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute), Regras);
    const std::string mes = "01" + ano();
    const std::string vencimento = "02" + ano();
    EXPECT_EQ(linhasDoBloco(linhas(), 'E'), (Strings{
        "|E001|0|",
        "|E100|0101" + ano() + "|3101" + ano() + "|",
        // The entries E111 lists, by their codes: the FEEF is a special debit; the FUNDERSUL ones
        // are no adjustments (their documents' lines would carry them).
        "|E110|1000,00|0,00|1234,50|10,00|400,00|0,00|100,00|5,00|50,00|600,00|0,00|550,55|0,00|30,00|",
        // By history; the FUNDERSUL entries are no adjustments; the one without origin is manual.
        "|E111|MS000002|OUTROS DEBITOS|1234,5|",
        "|E111|MS050001|FEEF DO MES|30|",
        "|E111|MS020002|OUTROS CREDITOS|100|",
        "|E111|MS030002|ESTORNO DE DEBITO|15|",
        "|E116|000|550,55|10" + vencimento + "|1015|||||" + mes + "|",
        "|E116|090|30|05" + vencimento + "|9800||||Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT|"
            + mes + "|",
        "|E116|090|20|15" + vencimento + "|910||||Recolhimento da contribuição destinada ao FUNDERSUL|" + mes + "|",
        "|E116|090|7|20" + vencimento + "|910||||Recolhimento da contribuição destinada ao FUNDERSUL|" + mes + "|",
        "|E200|PR|0101" + ano() + "|3101" + ano() + "|",
        "|E210|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        // A state with nothing to pay still has its obligation.
        "|E250|002|0|09" + vencimento + "|100099|||||" + mes + "|",
        "|E200|SP|0101" + ano() + "|3101" + ano() + "|",
        "|E210|1|0,00|0,00|0,00|13,34|0,00|200,00|0,00|0,00|200,00|0,00|200,00|0,00|0,00|",
        "|E220|SP100001|OUTROS CREDITOS|12,34|",
        "|E250|002|200|09" + vencimento + "|100099|||||" + mes + "|",
        // PR from its rows (DIFAL and FCP halves), SP staged for 0015 with the zero line; the
        // company's own state is not added.
        "|E300|PR|0101" + ano() + "|3101" + ano() + "|",
        "|E310|1|0,00|80,00|5,00|0,00|0,00|80,00|0,00|80,00|0,00|0|0,00|20,00|0,00|0,00|0,00|20,00|0,00|20,00|0,00|0|",
        "|E311|PR020001|OUTROS DEBITOS|5,00|",
        "|E316|003|100,00|10" + vencimento + "|100102|||||" + mes + "|",
        "|E300|SP|0101" + ano() + "|3101" + ano() + "|",
        "|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0|",
        "|E500|0|0101" + ano() + "|3101" + ano() + "|",
        // The two exits of equal total count each, with their bases and IPI.
        "|E510|5101|50|200|200|20|",
        "|E520|0,00|70,00|20,00|4,00|0,00|0,00|50,00|",
        "|E990|28|",
    }));
}

TEST_F(BlocoE013, AnEmptySettlementOfATradingInformantHasTheCompanyStateAndNoIpi)
{
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 2 WHERE id_apuracao_icms = 10");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute), Regras);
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

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute), Regras);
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

const Strings TodosOsLancamentos = {"OUTROS DEBITOS", "OUTROS DEBITOS", "OUTROS DEBITOS", "OUTROS CREDITOS",
                                    "OUTROS CREDITOS", "ESTORNO DE DEBITO"};

INSTANTIATE_TEST_SUITE_P(
    Layouts, BlocoELeiautes,
    testing::Values(
        // FEEF and the FUNDERSUL debit are special; every entry listed, FEEF by its observation.
        Diferenca{"012", "1234,50", "50,00",
                  {"OUTROS DEBITOS", "FEEF DO MES", "OUTROS DEBITOS", "OUTROS CREDITOS", "OUTROS CREDITOS",
                   "ESTORNO DE DEBITO"},
                  3, {"PR", "SP"}, {"22:1", "22:0"}, {"100,00"}},
        // The special debits paid as such; own ICMS; no staged states.
        Diferenca{"011", "1234,50", "50,00", TodosOsLancamentos, 3, {"PR"}, {"22:1"}, {"100,00"}},
        // One E300 per state, its DIFAL and FCP rows in one 14-field E310, the obligation of each.
        Diferenca{"010", "1234,50", "50,00", TodosOsLancamentos, 3, {"PR"}, {"14:1"}, {"80,00", "20,00"}}),
    [](const testing::TestParamInfo<Diferenca>& info) { return std::string("L") + info.param.leiaute; });

class BlocoE010 : public BlocoE {
protected:
    BlocoE010() : BlocoE("010") {}
};

TEST_F(BlocoE010, AStateIsOneE300WithTheTotalsOfItsDifalAndFcpRows)
{
    apuracaoCompleta();

    gera();

    Strings difal;
    for (const std::string& linha : linhasDoBloco(linhas(), 'E'))
        if (linha.rfind("|E3", 0) == 0)
            difal.push_back(linha);
    EXPECT_EQ(difal, (Strings{
        "|E300|PR|0101" + ano() + "|3101" + ano() + "|",
        // DIFAL 80 and FCP 20 of the operations, the DIFAL row's adjustment of 5, one balance.
        "|E310|1|0,00|80,00|5,00|20,00|0,00|0,00|0,00|100,00|0,00|100,00|0,00|0|",
        "|E311|PR020001|OUTROS DEBITOS|5,00|",
        "|E316|003|80,00|1002" + ano() + "|100102|||||01" + ano() + "|",
        "|E316|003|20,00|1002" + ano() + "|100102|||||01" + ano() + "|",
    }));
}

}
}

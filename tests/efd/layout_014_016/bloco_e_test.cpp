// Block E of layouts 014 to 016 on small settlements of company 1 (MS): the own ICMS with its
// items, documents and obligations, ICMS-ST, DIFAL and FCP, and IPI, with what each layout
// sums and lists differently. Every file is also read back against its guide.

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {
const efdtest::RuleOptions Regras{};
}

namespace efdtest {
namespace {

class BlocoE : public Run014_016 {
protected:
    BlocoE()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9002, 'SAO PAULO', 'SP', 3550308)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
             " id_cidade, endereco, numero, bairro) VALUES"
             " (500, 500, 'FORNECEDOR SP LTDA', 'J', '22333444000181', '110042490114', 'SP', 9002, 'RUA A', '1', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES ('KG', 'QUILO')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida) VALUES"
             " (77, 'FARINHA', 'P', '77', 'KG')");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('77', 'FARINHA', 77, 'KG')");
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao)"
             " VALUES (1, '000', 'ICMS a recolher'), (6, '999', 'ST'), (7, '006', 'FEEF')");
        exec("INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES"
             " (1, '55', 'NF-E'), (2, '01', 'NOTA FISCAL')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, efd_gia) VALUES"
             " (1, 'OUTROS DEBITOS', 'D', 0, 1), (2, 'ESTORNO CREDITO', 'C', 1, 1), (3, 'OUTROS CREDITOS', 'C', 0, 1),"
             " (4, 'DEDUCAO', 'E', 0, 1), (5, 'FORA DA GIA', 'D', 0, 0)");
    }

    // The key of the supplier's NF-e 4501 of January of `leiaute` that the first E113 names.
    static std::string chaveE113(const std::string& leiaute)
    {
        return accessKey("35", std::to_string(ano(leiaute)).substr(2) + "01", "22333444000181", "55", "1", "4501");
    }

    // The settlement moved into the year of `leiaute` (as abre does) before the rows are added.
    std::string dia(const std::string& leiaute, const std::string& mesDia) const
    {
        return std::to_string(ano(leiaute)) + "-" + mesDia;
    }

    void item(int id, int historico, const std::string& codigo, const std::string& valor, const std::string& extra = "")
    {
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " codigo_ajuste, valor, observacao, origem, automatico) VALUES (" + std::to_string(id) + ", 10, "
             + std::to_string(historico) + ", '" + codigo + "', " + valor + ", 'OBSERVACAO " + std::to_string(id)
             + "', 'M', 0)");
        if (!extra.empty())
            exec("UPDATE telva_fis.apuracao_icms_item SET " + extra + " WHERE id_apuracao_icms_item = " + std::to_string(id));
    }

    // An NF-e of `empresa` (tipo 0 entry, 1 exit) with one item per CFOP, all with IPI.
    void notaComIpi(int id, int tipo, const std::string& data, int empresa, const std::string& cfop,
                    const std::string& valores, const std::string& extra = "")
    {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota,"
             " modelo, serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao_nfe, valor_total,"
             " registro_efd) VALUES (" + std::to_string(id) + ", " + std::to_string(empresa) + ", " + std::to_string(tipo)
             + ", " + std::to_string(1 - tipo) + ", " + std::to_string(id) + ", '55', '1', " + std::to_string(id) + ", '"
             + data + "', '" + data + "', 500, 'A', 110, 'C100')");
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
        // An exit item names its product, as block C writes it.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " descricao, unidade_medida, quantidade, total_item, cfop, cst_ipi, valor_contabil, base_calculo_ipi,"
             " aliquota_ipi, valor_ipi) VALUES (" + std::to_string(id) + "1, " + std::to_string(id) + ", 1, 77, "
             + (tipo == 1 ? "'77'" : "NULL") + ", 'ITEM', 'KG', 1, 100, '"
             + cfop + "', '50', " + valores + ")");
    }
};

class BlocoECadaLeiaute : public BlocoE, public testing::WithParamInterface<const char*> {};

TEST_P(BlocoECadaLeiaute, EmptySettlementGivesZerosTheOwnStateAndTheIpiFrame)
{
    const std::string leiaute = GetParam();
    gera(leiaute);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(codigos('E'), "E001 E100 E110 E300 E310 E500 E520 E990");
    const std::string a = std::to_string(ano(leiaute));
    EXPECT_EQ(linha("E100").fields, (Campos{"E100", "0101" + a, "3101" + a}));
    EXPECT_EQ(linha("E110").fields, (Campos{"E110", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                            "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(linha("E300").fields, (Campos{"E300", "MS", "0101" + a, "3101" + a}));
    const Campos e310 = linha("E310").fields;
    ASSERT_EQ(e310.size(), 22u);
    EXPECT_EQ(e310[1], "0");
    EXPECT_EQ(e310[2], "0,00");
    EXPECT_EQ(e310[11], "0");
    EXPECT_EQ(e310[21], "0");
    EXPECT_EQ(linha("E500").fields, (Campos{"E500", "0", "0101" + a, "3101" + a}));
    EXPECT_EQ(linha("E520").fields, (Campos{"E520", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(linha("E990").field(2), "8");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, BlocoECadaLeiaute, testing::Values("016", "015", "014"));

TEST_F(BlocoE, NonIndustrialInformantHasNoIpiSettlementNorItsCounts)
{
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 2 WHERE id_apuracao_icms = 10");
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(codigos('E'), "E001 E100 E110 E300 E310 E990");
    for (const char* code : {"E500", "E510", "E520", "E530"})
        EXPECT_FALSE(listadoNoBloco9(code)) << code;
    EXPECT_TRUE(listadoNoBloco9("E310"));
}

// One settlement with every kind of item, read by each layout: E110 sums the items E111 lists by
// the third and fourth characters of their codes (a document adjustment code, x30 or x10, counts
// in none of its fields: only the documents' own adjustment lines do); 016 lists only the
// automatic items its options send, 015 and 014 every item, and pay at fixed codes. The rows
// are stored by hand as a closing leaves them for what each layout shows: the ICMS of the exit,
// the adjustments E111 lists, the IPI of the exits E510 lists with the adjustments of E530.
class BlocoECompleto : public BlocoE {
protected:
    void preenche(const std::string& leiaute)
    {
        abre(leiaute);  // moves the settlement into the layout's year
        // Debits 12 and the x00 debits listed (016: 50; before it the automatic 9 as well), less
        // the x02 credits 50.
        const std::string saldo = leiaute == "016" ? "12" : "21";
        exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 12, valor_entrada = 0, estorno_credito = 0,"
             " estorno_debito = 0, saldo_devedor = " + saldo + ", imposto_recolher = " + saldo + ","
             " id_tabela_obrigacao_icms = 1, codigo_receita_efd = '1015', data_vencimento_recolher = '"
             + dia(leiaute, "02-10") + "', saida_registro_e111 = 1, devolucao_saida_e111 = 0"
             " WHERE id_apuracao_icms = 10");
        item(101, 1, "MS000099", "50");     // other debit, code x00: VL_TOT_AJ_DEBITOS
        item(102, 1, "MS300001", "7.5");    // debit x30: a document adjustment code
        item(103, 3, "MS020099", "20");     // credit x02: VL_TOT_AJ_CREDITOS
        item(104, 3, "MS100001", "4");      // credit x10: a document adjustment code
        item(105, 3, "MS020099", "30", "automatico = 1");  // exit credit, listed by the option (016)
        item(106, 1, "MS000099", "9", "automatico = 1");   // an automatic debit no option sends (016)
        item(107, 5, "MS000099", "99");     // history outside the GIA
        item(108, 1, "MS050001", "64", "origem = 'F'");    // FEEF: SP lists it in E111, pays it in E116
        // The Fundersul entry of the exit's Fundersul, due on the date the user gave it.
        item(109, 1, "MS050002", "12", "origem = 'U', data_vencimento = '" + dia(leiaute, "02-15") + "'");
        exec("INSERT INTO telva_fis.historico_icms_inf_adicionais (id_hist_icms_adicionais, id_apuracao_icms_item,"
             " numero_processo, origem_processo, descricao) VALUES (1, 101, '123/2024', 0, 'PROCESSO'),"
             " (2, 103, '77/2024', 1, 'OUTRO')");
        exec("INSERT INTO telva_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, numero_documento,"
             " id_entidade_emitente, modelo, serie, subserie, emissao, chave_acesso) VALUES"
             " (1, 101, 4501, 500, 1, '1', '2', '" + dia(leiaute, "01-05") + "', '" + chaveE113(leiaute) + "'),"
             " (2, 103, 77, 500, 2, 'A', '2', '" + dia(leiaute, "01-06") + "', NULL)");
        exec("INSERT INTO telva_fis.historico_icms_doc_itens (id_doc_item, id_historico_icms_doc, codigo_material,"
             " valor_ajuste) VALUES (1, 1, 77, 30.5), (2, 2, 77, 20)");
        exec("INSERT INTO telva_fis.parametro_livros (codigo_empresa, id_tabela_obrigacao_feef, codigo_receita_feef)"
             " VALUES (1, 7, '9999')");
        // ICMS-ST: SP with an other credit (x12) as large as its retention, nothing to pay.
        exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,"
             " estorno_debito, imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)"
             " VALUES (1, 10, 'SP', 10, 3, 0, 6, '100099', '" + dia(leiaute, "02-09") + "')");
        exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) VALUES (1, 1, 10, 3, 'SP120099', 10)");
        // DIFAL and FCP of RJ, each with an other debit of its own code (x20 DIFAL, x30 FCP).
        exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,"
             " valor_saida_fcp, saldo_devedor, imposto_recolher, codigo_receita_efd, data_vencimento_recolher) VALUES"
             " (1, 10, 'RJ', 'D', 120, 0, 125, 125, '100102', '" + dia(leiaute, "02-10") + "'),"
             " (2, 10, 'RJ', 'F', 0, 40, 42.5, 42.5, '100102', '" + dia(leiaute, "02-10") + "')");
        exec("INSERT INTO telva_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal, id_historico_icms,"
             " codigo_ajuste, valor) VALUES (1, 1, 1, 'RJ200099', 5), (2, 2, 1, 'RJ300099', 2.5)");
        // IPI with a partial settlement of the month.
        exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES"
             " (1, 'OD', 'D', 0, '001'), (3, 'OC', 'C', 0, '101')");
        exec("BEGIN; INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final)"
             " VALUES (11, 1, '" + dia(leiaute, "01-01") + "', '" + dia(leiaute, "01-15") + "');"
             " INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (1, 10, 11); COMMIT");
        // The IPI of the exits (016 the group's 15, before it the company's 10) and 10 of debits, less
        // 11 of credits, the partial settlement's 4 among them.
        const bool grupo = leiaute == "016";
        exec(std::string("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida,"
                         " valor_entrada, estorno_credito, estorno_debito, imposto_recolher) VALUES (10, 1, ")
             + (grupo ? "15" : "10") + ", 0, 0, 0, " + (grupo ? "14" : "9") + "), (11, 1, 0, 0, 0, 0, 0)");
        exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi,"
             " codigo_ajuste, valor, observacao) VALUES (1, 10, 1, '001', 10, NULL),"
             " (2, 10, 3, '101', 7, E'crédito\\r\\n de IPI'), (3, 11, 3, '102', 4, 'PARCIAL')");
        // The exit: its ICMS and Fundersul (C197 under the Fundersul text, for want of an observation).
        exec("INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')");
        notaComIpi(9201, 1, dia(leiaute, "01-20"), 1, "5101", "110, 100, 10, 10", "categoria = 1");
        exec("UPDATE telva_nfe.item_nota SET cst_icms = '000', base_calculo_icms = 100, aliquota_icms = 12,"
             " valor_icms = 12, valor_fundersul = 12 WHERE id_nota_fiscal = 9201");
        // Another branch of the CNPJ: its IPI is the group's only from 016 on.
        notaComIpi(9202, 1, dia(leiaute, "01-21"), 2, "5101", "55, 50, 10, 5");
        // Cancelled: no IPI.
        notaComIpi(9203, 0, dia(leiaute, "01-22"), 1, "1101", "110, 100, 10, 10", "situacao_nfe = 'C'");
        janela->executaGeracao();
    }
};

TEST_F(BlocoECompleto, Layout016SumsByCodeAndNestsDocumentsUnderTheirItem)
{
    preenche("016");

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(codigos('E'), "E001 E100 E110 E111 E112 E113 E111 E111 E112 E113 E111 E111 E111 E116 E116 E116"
                     " E200 E210 E220 E250 E300 E310 E311 E311 E316 E500 E510 E520 E530 E530 E530 E990");
    // VL_TOT_AJ_DEBITOS 50 and VL_TOT_AJ_CREDITOS 20 + 30 by their codes; DEB_ESP the FEEF that
    // E111 lists and the exit's Fundersul that C197 carries.
    EXPECT_EQ(linha("E110").fields, (Campos{"E110", "12,00", "0,00", "50,00", "0,00", "0,00", "0,00", "50,00",
                                        "0,00", "0,00", "12,00", "0,00", "12,00", "0,00", "76,00"}));
    EXPECT_EQ(campos("E111"), (std::vector<Campos>{{"E111", "MS000099", "OUTROS DEBITOS", "50"},
                                               {"E111", "MS300001", "OUTROS DEBITOS", "7,5"},
                                               {"E111", "MS020099", "OUTROS CREDITOS", "20"},
                                               {"E111", "MS100001", "OUTROS CREDITOS", "4"},
                                               {"E111", "MS020099", "OUTROS CREDITOS", "30"},
                                               {"E111", "MS050001", "OBSERVACAO 108", "64"}}));
    EXPECT_EQ(campos("E112"), (std::vector<Campos>{{"E112", "", "123/2024", "0", "PROCESSO", ""},
                                               {"E112", "", "77/2024", "1", "OUTRO", ""}}));
    EXPECT_EQ(campos("E113"),
          (std::vector<Campos>{{"E113", "500", "55", "1", "", "4501", "05012022", "77", "30,5", chaveE113("016")},
                               {"E113", "500", "01", "A", "2", "77", "06012022", "77", "20", ""}}));
    EXPECT_EQ(campos("E116"), (std::vector<Campos>{
                              {"E116", "000", "12", "10022022", "1015", "", "", "", "", "012022"},
                              {"E116", "006", "64", "05022022", "9999", "", "", "",
                               "Fundo Estadual de Equil\xED" "brio Fiscal de Mato Grosso - FEEF/MT", "012022"},
                              {"E116", "090", "12", "15022022", "910", "", "", "",
                               "Recolhimento da contribui\xE7\xE3o destinada ao FUNDERSUL", "012022"}}));
    EXPECT_EQ(linha("E200").fields, (Campos{"E200", "SP", "01012022", "31012022"}));
    const EfdLine e210 = linha("E210");
    EXPECT_EQ(e210.field(2), "1");
    EXPECT_EQ(e210.field(6), "10,00");   // VL_OUT_CRED_ST: the entries E220 lists (the row's reversal has none)
    EXPECT_EQ(e210.field(8), "10,00");   // VL_RETENCAO_ST
    EXPECT_EQ(linha("E220").fields, (Campos{"E220", "SP120099", "OUTROS CREDITOS", "10"}));
    // Nothing to pay, and still its obligation line.
    EXPECT_EQ(linha("E250").fields, (Campos{"E250", "999", "0", "09022022", "100099", "", "", "", "", "012022"}));
    EXPECT_EQ(linha("E300").field(2), "RJ");
    const EfdLine e310 = linha("E310");
    EXPECT_EQ(e310.field(2), "1");
    EXPECT_EQ(e310.field(4), "120,00");  // VL_TOT_DEBITOS_DIFAL
    EXPECT_EQ(e310.field(5), "5,00");    // VL_OUT_DEB_DIFAL
    EXPECT_EQ(e310.field(14), "40,00");  // VL_TOT_DEB_FCP
    EXPECT_EQ(e310.field(15), "2,50");   // VL_OUT_DEB_FCP
    EXPECT_EQ(campos("E311"), (std::vector<Campos>{{"E311", "RJ200099", "OUTROS DEBITOS", "5,00"},
                                               {"E311", "RJ300099", "OUTROS DEBITOS", "2,50"}}));
    EXPECT_EQ(linha("E316").fields, (Campos{"E316", "003", "167,50", "10022022", "100102", "", "", "", "", "012022"}));
    EXPECT_EQ(linha("E510").fields, (Campos{"E510", "5101", "50", "165", "150", "15"}));
    // Other debits and credits are the sums of the E530 lines: the settlement's and its partial
    // settlement's entries.
    EXPECT_EQ(linha("E520").fields, (Campos{"E520", "0,00", "15,00", "0,00", "10,00", "11,00", "0,00", "14,00"}));
    EXPECT_EQ(campos("E530"), (std::vector<Campos>{{"E530", "0", "10,00", "001", "9", "", "OD"},
                                               {"E530", "1", "7,00", "101", "9", "", "credito de IPI"},
                                               {"E530", "1", "4,00", "102", "9", "", "PARCIAL"}}));
}

TEST_F(BlocoECompleto, BlockZeroListsTheIssuerAndTheItemThatOnlyE113Names)
{
    // A supplier and a material of no document of the month, named by the second E113 only.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES"
         " (501, 501, 'OUTRO FORNECEDOR LTDA', 'J', '33444555000181', '110042490114', 'SP', 9002, 'RUA B', '2', 'CENTRO')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida) VALUES"
         " (78, 'FERMENTO', 'M', 'KG')");
    preenche("016");
    exec("UPDATE telva_fis.historico_icms_doc SET id_entidade_emitente = 501 WHERE id_historico_icms_doc = 2");
    exec("UPDATE telva_fis.historico_icms_doc_itens SET codigo_material = 78 WHERE id_doc_item = 2");
    janela->executaGeracao();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(campos("E113")[1][1], "501");
    EXPECT_EQ(campos("E113")[1][7], "M78");
    std::vector<std::string> participantes;
    for (const Campos& c : campos("0150"))
        participantes.push_back(c[1]);
    EXPECT_THAT(participantes, testing::Contains("501"));
    std::vector<std::string> itens;
    for (const Campos& c : campos("0200"))
        itens.push_back(c[1]);
    EXPECT_THAT(itens, testing::Contains("M78"));
}

class BlocoECompletoAntigo : public BlocoECompleto, public testing::WithParamInterface<const char*> {};

// 015 and 014 alike; both list the IPI adjustments in E530 as 016 does, and E520 sums them.
TEST_P(BlocoECompletoAntigo, SumsByKindListsEveryItemAndPaysAtFixedCodes)
{
    preenche(GetParam());

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(codigos('E'), "E001 E100 E110 E111 E112 E113 E111 E111 E112 E113 E111 E111 E111 E111 E116 E116 E116"
                         " E200 E210 E220 E250 E300 E310 E311 E311 E316 E500 E510 E520 E530 E530 E530 E990");
    const EfdLine e110 = linha("E110");
    EXPECT_EQ(e110.field(3), "0,00");   // VL_AJ_DEBITOS
    EXPECT_EQ(e110.field(4), "59,00");  // VL_TOT_AJ_DEBITOS: the listed x00 debits, the automatic one too
    EXPECT_EQ(e110.field(7), "0,00");   // VL_AJ_CREDITOS: the documents' adjustment lines only
    EXPECT_EQ(e110.field(8), "50,00");  // VL_TOT_AJ_CREDITOS: the listed x02 credits
    EXPECT_EQ(withCode(linhas(), "E111").size(), 7u);
    EXPECT_EQ(campos("E116")[1][1], "090");
    EXPECT_EQ(campos("E116")[1][4], "9800");
    EXPECT_EQ(linha("E510").fields, (Campos{"E510", "5101", "50", "110", "100", "10"}));
    EXPECT_EQ(linha("E520").fields, (Campos{"E520", "0,00", "10,00", "0,00", "10,00", "11,00", "0,00", "9,00"}));
    EXPECT_EQ(campos("E530"), (std::vector<Campos>{{"E530", "0", "10,00", "001", "9", "", "OD"},
                                               {"E530", "1", "7,00", "101", "9", "", "credito de IPI"},
                                               {"E530", "1", "4,00", "102", "9", "", "PARCIAL"}}));
}

INSTANTIATE_TEST_SUITE_P(Leiautes, BlocoECompletoAntigo, testing::Values("015", "014"));

// The rate differential of the entries: from 016 the invoice's own code counts, before it only
// the category's; its C197 lines route it to VL_AJ_CREDITOS or DEB_ESP by their code, and E116
// pays the special debits.
TEST_F(BlocoE, RateDifferentialFollowsTheCodeEachLayoutReads)
{
    for (const std::string leiaute : {"016", "015"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_fis.observacao_livro");
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("DELETE FROM telva_mat.categoria_nota_entrada");
        abre(leiaute);
        exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'I' WHERE codigo_empresa = 1");
        exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,"
             " codigo_ajuste_dif_aliquota) VALUES (2, 'USO E CONSUMO', 1, 'MS70000001')");
        for (const auto& [id, codigo] : {std::pair{9101, "NULL"}, {9102, "'MS10000001'"}}) {
            notaComIpi(id, 0, dia(leiaute, "01-12"), 1, "2556", "100, 0, 0, 0", "categoria = 2, uf = 'SP'");
            exec("UPDATE telva_nfe.item_nota SET diferencial_aliquota_icms = 10, valor_icms_diferencial = 10.45,"
                 " cod_ajuste_difal = " + std::string(codigo) + " WHERE id_nota_fiscal = " + std::to_string(id));
            exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES ("
                 + std::to_string(id) + ", " + std::to_string(id) + ", 'DIFAL')");
        }
        // 016 credits the invoice's own code (x10) in C197.
        creditosDosDocumentos = leiaute == "016" ? "10.45" : "0";
        geraDeNovo();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
        const bool novo = leiaute == "016";
        EXPECT_EQ(linha("E110").field(15), novo ? "10,45" : "20,90");  // DEB_ESP
        const std::string a = std::to_string(ano(leiaute));
        EXPECT_EQ(linha("E116").fields, (Campos{"E116", "090", novo ? "10,45" : "20,9", "1002" + a, novo ? "1141" : "11410",
                                                "", "", "", "Diferencial de Aliquota", "01" + a}));
    }
}

struct Feef {
    const char* uf;
    const char* inscricao;  // the company's registration in that state
    const char* registro;
    const char* outro;
};

class BlocoEFeef : public BlocoE, public testing::WithParamInterface<Feef> {};

// FEEF and Fundersul items are information values (E115) in the states that publish them, no
// debit of the settlement: neither a special debit of E110 nor an obligation of E116. Elsewhere
// each FEEF debit, manual or automatic, is an adjustment of its own that E110 counts among the
// special debits E116 pays.
TEST_P(BlocoEFeef, FundsAreAdjustmentsOrInformationByTheState)
{
    exec(std::string("UPDATE telva_fis.empresa SET uf = '") + GetParam().uf + "', inscricao_estadual = '"
         + GetParam().inscricao + "' WHERE codigo_empresa = 1");
    item(201, 1, "MS050001", "64", "origem = 'F'");
    item(202, 1, "MS050001", "8", "origem = 'F', automatico = 1");

    gera();

    const bool informados = std::string(GetParam().registro) == "E115";
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(withCode(linhas(), GetParam().registro).size(), 2u);
    EXPECT_TRUE(withCode(linhas(), GetParam().outro).empty());
    EXPECT_EQ(linha("E110").field(15), informados ? "0,00" : "72,00");  // DEB_ESP
    std::vector<std::string> obrigacoes;
    for (const Campos& c : campos("E116"))
        obrigacoes.push_back(c[1] + " " + c[2]);
    EXPECT_EQ(obrigacoes, informados ? std::vector<std::string>{} : std::vector<std::string>{"090 72"});
}

INSTANTIATE_TEST_SUITE_P(Estados, BlocoEFeef,
                         testing::Values(Feef{"SP", "110042490114", "E111", "E115"},
                                         Feef{"MT", "00130000019", "E115", "E111"}),
                         [](const testing::TestParamInfo<Feef>& info) { return std::string(info.param.uf); });

}
}

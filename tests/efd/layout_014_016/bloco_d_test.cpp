// Block D of layouts 014 to 016 on a small month of company 1 (MS): a CT-e with its rate
// differential, observations and adjustments, a road freight document with its cargo, a
// model 07 service with its route, a voided CT-e number and a communication document; and
// what layouts 015 and 014 write differently. Every file is also read back against its guide.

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

class BlocoD : public Run014_016 {
protected:
    BlocoD()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9002, 'SAO PAULO', 'SP', 3550308)");
        exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('01001000', 9002, 'SP')");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
             " cep, id_cidade, endereco, numero, bairro) VALUES"
             " (500, 500, 'FORNECEDOR SP LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', '01001000', 9002,"
             " 'RUA A', '1', 'CENTRO'),"
             " (501, 501, 'CLIENTE MS LTDA', 'J', '44555666000262', 'ISENTO', 'MS', '79002000', 9001, 'RUA B', '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (9, 'SERVICO', '09')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item, situacao, data_criacao) VALUES (601, 'FRETE', 'P', '601', 'UN', 9, 'A', '2020-01-01')");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
             " ('601', 'FRETE', 601, 'UN', '2020-01-01')");
        exec("INSERT INTO telva_fis.classificacao_item_nfe (codigo_material, codigo_classificacao) VALUES (601, '0101')");
        exec("INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (3, 'FRETES')");
        exec("UPDATE telva_fis.empresa SET perfil_efd = 'A', gerar_registro_d197 = 1, cons_dif_aliquota_d197 = 'I'"
             " WHERE codigo_empresa = 1");
        pagaFundersul();
    }

    std::string dia(const std::string& leiaute, int d) const
    {
        return std::to_string(ano(leiaute)) + "-01-" + (d < 10 ? "0" : "") + std::to_string(d);
    }

    void documento(const std::string& leiaute, int id, int tipo, const std::string& modelo, const std::string& registro,
                   int entidade, const std::string& total, const std::string& extra = "")
    {
        const std::string data = dia(leiaute, id % 20 + 1);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota,"
             " modelo, serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao_nfe, valor_total,"
             " total_produtos, modalidade_frete, registro_efd) VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo)
             + ", " + std::to_string(1 - tipo) + ", " + std::to_string(id) + ", '" + modelo + "', '1', " + std::to_string(id)
             + ", '" + data + "', '" + data + "', " + std::to_string(entidade) + ", 'A', " + total + ", " + total + ", 0, '"
             + registro + "')");
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
    }

    void item(int nota, int numero, const std::string& cst, const std::string& cfop, const std::string& colunas,
              const std::string& valores)
    {
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " descricao, unidade_medida, quantidade, total_item, cst_icms, cfop, " + colunas + ") VALUES ("
             + std::to_string(nota * 10 + numero) + ", " + std::to_string(nota) + ", " + std::to_string(numero)
             + ", 601, '601', 'FRETE', 'UN', 1, 100, '" + cst + "', '" + cfop + "', " + valores + ")");
    }

    void frete(int id, int transporte, int nota)
    {
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete,"
             " sequencial_nota_saida, id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total,"
             " valor_pedagio, id_entidade_remetente, id_entidade_destinatario) VALUES (" + std::to_string(id) + ", 1, "
             + std::to_string(transporte) + ", " + std::to_string(nota) + ", 9001, 9002, ' ABC1D23 ', 'MS', 0, 50, 4.5,"
             " 500, 501)");
    }

    // The key of the company's CT-e 8001 of January of `leiaute`.
    std::string chaveCte(const std::string& leiaute) const
    {
        return accessKey("50", std::to_string(ano(leiaute)).substr(2) + "01", "11222333000181", "57", "1", "8001");
    }

    // The month of `leiaute` with one document of each kind.
    void preenche(const std::string& leiaute)
    {
        abre(leiaute);
        // A CT-e to another state, with its rate differential, two observations and Fundersul.
        documento(leiaute, 8001, 1, "57", "D100", 500, "300", "categoria = 3, uf = 'SP'");
        item(8001, 1, "000", "6352",
             "valor_contabil, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_inter_uf_destino,"
             " aliq_icms_interna_uf_destino, valor_fcp_uf_destino, valor_fundersul",
             "300, 300, 12, 36, 10, 17, 2, 5");
        exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, chave_acesso, id_cidade_inicio,"
             " id_cidade_fim) VALUES (1, 1, 8001, '" + chaveCte(leiaute) + "', 9001, 9002)");
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
             " (1700001, 8001, E'PRIMEIRA\\r\\nOBSERVACAO'), (1700002, 8001, 'SEGUNDA')");
        // Road freight carrying a sale invoice; a CST of 190 gives no base.
        documento(leiaute, 8002, 1, "08", "D100", 501, "50");
        item(8002, 1, "190", "5353", "valor_contabil, base_calculo_icms, aliquota_icms, valor_icms", "50, 50, 0, 0");
        documento(leiaute, 8101, 1, "55", "C100", 501, "1000",
                  "quantidade_volumes = 3, peso_bruto = 10.5, peso_liquido = 9");
        item(8101, 1, "000", "5102", "valor_contabil", "1000");
        frete(1, 8002, 8101);
        // A model 07 service with its route.
        documento(leiaute, 8003, 1, "07", "D100", 501, "40");
        item(8003, 1, "000", "5353", "valor_contabil, base_calculo_icms, aliquota_icms, valor_icms", "40, 40, 12, 4.8");
        frete(2, 8003, 8101);
        // A voided CT-e number.
        exec("INSERT INTO telva_fis.inutilizacao_cte (id_inutilizacao_cte, codigo_empresa, data_criacao, serie, numero)"
             " VALUES (1, 1, '" + dia(leiaute, 15) + "', '1', '77')");
        // A communication document.
        documento(leiaute, 8004, 1, "21", "D500", 501, "100");
        item(8004, 1, "000", "5303",
             "valor_contabil, base_calculo_icms, aliquota_icms, valor_icms, valor_pis, valor_cofins",
             "100, 100, 25, 25, 1.65, 7.6");
        geraDeNovo();
    }

    Campos d100(const std::string& numero) const
    {
        for (const EfdLine& line : withCode(linhas(), "D100"))
            if (line.field(9) == numero)
                return line.fields;
        return {};
    }
};

TEST_F(BlocoD, Layout016WritesEachDocumentWithTheChildrenOfItsModel)
{
    preenche("016");

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(linha("D001").field(2), "0");
    // By number: the voided 77, then 8001 to 8003; the adjustments only under the first observation.
    EXPECT_EQ(codigos('D'), "D001 D100 D100 D101 D190 D195 D197 D195 D100 D130 D160 D162 D190 D100 D110 D120 D190"
                         " D500 D510 D590 D990");
    EXPECT_EQ(d100("77"), (Campos{"D100", "1", "0", "", "57", "05", "1", "", "77", "", "", "", "", "", "", "", "", "",
                                  "", "", "", "", "", "", ""}));
    EXPECT_EQ(d100("8001"), (Campos{"D100", "1", "0", "500", "57", "00", "1", "", "8001", chaveCte("016"),
                                    "02012022", "02012022", "0", "", "300,00", "0,00", "1", "300,00", "300,00", "36,00",
                                    "0,00", "", "", "5002704", "3550308"}));
    EXPECT_EQ(linha("D101").fields, (Campos{"D101", "2,00", "10,00", "0,00"}));
    EXPECT_EQ(campos("D195"), (std::vector<Campos>{{"D195", "700001", "PRIMEIRA  OBSERVACAO"}, {"D195", "700002", "SEGUNDA"}}));
    EXPECT_EQ(linha("D197").fields, (Campos{"D197", "MS70000002", "", "601", "0,00", "0,00", "5,00", "0,00"}));
    EXPECT_EQ(campos("D190"), (std::vector<Campos>{{"D190", "000", "6352", "12,00", "300,00", "300,00", "36,00", "0,00", ""},
                                                   {"D190", "090", "5353", "0,00", "50,00", "0,00", "0,00", "0,00", ""},
                                                   {"D190", "000", "5353", "12,00", "40,00", "40,00", "4,80", "0,00", ""}}));
    EXPECT_EQ(linha("D130").fields, (Campos{"D130", "", "", "1", "5002704", "3550308", "ABC1D23", "50,00", "0,00", "0,00",
                                            "4,50", "0,00", "50,00", "MS"}));
    EXPECT_EQ(linha("D160").fields,
              (Campos{"D160", "", "22333444000181", "110042490114", "3550308", "44555666000262", "", "5002704"}));
    EXPECT_EQ(linha("D162").fields,
              (Campos{"D162", "55", "1", "8101", "02012022", "1000,00", "1000,00", "3", "10,50", "9,00"}));
    EXPECT_EQ(linha("D110").fields, (Campos{"D110", "1", "601", "40,00", "0"}));
    EXPECT_EQ(linha("D120").fields, (Campos{"D120", "5002704", "3550308", "ABC1D23", "MS"}));
    const Campos d500 = linha("D500").fields;
    ASSERT_EQ(d500.size(), 24u);
    EXPECT_EQ(d500[1], "1");
    EXPECT_EQ(d500[4], "21");
    EXPECT_EQ(d500[17], "100,00");  // VL_BC_ICMS
    EXPECT_EQ(d500[20], "1,65");    // VL_PIS
    EXPECT_EQ(d500[23], "1");       // TP_ASSINANTE
    EXPECT_EQ(linha("D510").fields, (Campos{"D510", "1", "601", "0101", "1,000", "UN", "100,00", "0,00", "000", "5303",
                                            "100,00", "25,00", "25,00", "0,00", "0,00", "0", "501", "1,65", "7,60", ""}));
    EXPECT_EQ(linha("D590").fields, (Campos{"D590", "000", "5303", "25,00", "100,00", "100,00", "25,00", "0,00", "0,00",
                                            "0,00", ""}));
}

struct Diferenca {
    const char* leiaute;
    bool municipiosNaSaida;  // road freight (model 08) names its municipalities
};

class BlocoDAntigo : public BlocoD, public testing::WithParamInterface<Diferenca> {};

// The Fundersul of D197 is the special debit that E110 counts and E116 pays through the
// closing's Fundersul entry, under the code of C197 in every layout.
TEST_P(BlocoDAntigo, OlderLayoutsDifferInMunicipalitiesAndPayTheFundersulTheyCarry)
{
    const Diferenca d = GetParam();
    preenche(d.leiaute);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    const Campos frete = d100("8002");
    ASSERT_EQ(frete.size(), 25u);
    EXPECT_EQ(frete[18], "0,00");  // VL_BC_ICMS: a CST of 190 adds no base, as in D190
    EXPECT_EQ(frete[23], d.municipiosNaSaida ? "5002704" : "");
    EXPECT_EQ(d100("8001")[23], "5002704");
    EXPECT_EQ(linha("D197").field(2), "MS70000002");
    EXPECT_EQ(linha("E110").field(15), "5,00");  // DEB_ESP
    EXPECT_EQ(withCode(linhas(), "E116").back().field(3), "5");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, BlocoDAntigo,
                         testing::Values(Diferenca{"016", true}, Diferenca{"015", false}, Diferenca{"014", false}),
                         [](const testing::TestParamInfo<Diferenca>& info) { return std::string(info.param.leiaute); });

// A CT-e with Fundersul and no observation, or only one of blanks and line breaks (no
// observation in any layout), takes the Fundersul text that 0460 lists, and its adjustment under
// it: E110 counts the special debit that E116 pays.
struct SemObservacao {
    const char* leiaute;
    const char* texto;  // the CT-e's only observation, none when empty
};

class BlocoDSemObservacao : public BlocoD, public testing::WithParamInterface<SemObservacao> {};

TEST_P(BlocoDSemObservacao, FundersulHangsUnderTheFundersulTextThat0460Lists)
{
    preenche(GetParam().leiaute);
    exec("DELETE FROM telva_fis.observacao_livro");
    if (*GetParam().texto)
        exec(std::string("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)"
                         " VALUES (1700001, 8001, E'") + GetParam().texto + "')");
    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    const std::string texto = "Recolhimento da contribui\xE7\xE3o destinada ao FUNDERSUL";
    EXPECT_EQ(campos("D195"), (std::vector<Campos>{{"D195", "FUNDER", texto}}));
    EXPECT_EQ(linha("D197").fields, (Campos{"D197", "MS70000002", "", "601", "0,00", "0,00", "5,00", "0,00"}));
    EXPECT_EQ(campos("0460"), (std::vector<Campos>{{"0460", "FUNDER", texto}}));
    EXPECT_EQ(linha("E110").field(15), "5,00");  // DEB_ESP
}

INSTANTIATE_TEST_SUITE_P(Observacoes, BlocoDSemObservacao,
                         testing::Values(SemObservacao{"016", ""}, SemObservacao{"016", "  \\r\\n  "},
                                         SemObservacao{"015", "  \\r\\n  "}, SemObservacao{"014", "\\n"}),
                         [](const testing::TestParamInfo<SemObservacao>& info) {
                             return std::string(*info.param.texto ? "SoBrancos" : "Nenhuma") + info.param.leiaute;
                         });

// An entry whose rate differential has no observation to stand under takes the text the file
// generates for it, listed in 0460, and its D197 under it as the closing counts the credit.
class BlocoDEntradaSemObservacao : public BlocoD, public testing::WithParamInterface<const char*> {};

TEST_P(BlocoDEntradaSemObservacao, RateDifferentialHangsUnderTheGeneratedText)
{
    const std::string leiaute = GetParam();
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
         " codigo_ajuste_dif_aliquota) VALUES (4, 'FRETE DE USO E CONSUMO', 'MS10000001')");
    creditosDosDocumentos = "5";
    preenche(leiaute);
    documento(leiaute, 8005, 0, "08", "D100", 500, "100", "categoria = 4");
    item(8005, 1, "000", "2353",
         "valor_contabil, diferencial_aliquota_icms, base_calculo_icms_diferencial, aliquota_icms_diferencial,"
         " valor_icms_diferencial",
         "100, 1, 100, 5, 5");
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (1700005, 8005, '   ')");
    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    const std::string texto = "Diferencial de al\xEDquota do ICMS";
    EXPECT_THAT(campos("D195"), testing::Contains(Campos{"D195", "DIFALQ", texto}));
    EXPECT_THAT(campos("D197"), testing::Contains(Campos{"D197", "MS10000001", "", "601", "100,00", "5,00", "5,00", "0,00"}));
    EXPECT_THAT(campos("0460"), testing::Contains(Campos{"0460", "DIFALQ", texto}));
}

INSTANTIATE_TEST_SUITE_P(Leiautes, BlocoDEntradaSemObservacao, testing::Values("016", "014"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Two equal Fundersul items of a CT-e are two amounts, summed on the line of their code and
// item; an exit whose category is no order category pays its Fundersul as the closing counts it.
TEST_F(BlocoD, FundersulOfEveryExitItemIsOneLinePerCodeAndItem)
{
    preenche("016");
    exec("UPDATE telva_nfe.nota_fiscal SET categoria = NULL WHERE id_nota_fiscal = 8001");
    item(8001, 2, "000", "6352", "valor_contabil, valor_fundersul", "0, 5");
    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(linha("D197").fields, (Campos{"D197", "MS70000002", "", "601", "0,00", "0,00", "10,00", "0,00"}));
    EXPECT_EQ(linha("E110").field(15), "10,00");  // DEB_ESP
    EXPECT_EQ(withCode(linhas(), "E116").back().field(3), "10");
}

// D100 writes the greatest account of its items and D500 each of its own: 0500 lists those, not
// the other account of the CT-e.
TEST_F(BlocoD, TheAccountsListedAreThoseTheDocumentsWrite)
{
    preenche("016");
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '4.2' WHERE id_item_nota = 80011");
    item(8001, 2, "000", "6352", "valor_contabil, cod_cta_item", "0, '4.1'");
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '4.3' WHERE id_nota_fiscal = 8004");
    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(d100("8001")[22], "4.2");
    Campos contas;
    for (const Campos& conta : campos("0500"))
        contas.push_back(conta[5]);
    EXPECT_EQ(contas, (Campos{"4.2", "4.3"}));
}

// Layout 016 writes the companies of the CNPJ: D100 leaves out the transport documents of one
// without a known postal code, so block 0 lists neither their participants nor their texts.
TEST_F(BlocoD, DocumentsOfACompanyWithoutPostalCodeNameNothingInBlockZero)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
         " SELECT 4, 'FILIAL SEM CEP', cnpj, inscricao_estadual, uf FROM telva_fis.empresa WHERE codigo_empresa = 1");
    abre("016");
    for (const int tipo : {0, 1}) {
        const int id = 8061 + tipo;
        documento("016", id, tipo, "57", "D100", 500 + tipo, "100",
                  "codigo_empresa = 4, observacoes = 'FRETE DA FILIAL', cod_obs = '" + std::to_string(id) + "'");
        item(id, 1, "000", tipo == 0 ? "1353" : "5353", "valor_contabil", "100");
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES ("
             + std::to_string(id) + ", " + std::to_string(id) + ", 'OBSERVACAO DA FILIAL')");
    }
    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_TRUE(withCode(linhas(), "D100").empty());
    for (const char* code : {"0150", "0450", "0460"})
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
}

// A cancelled CT-e keeps its identification only; layout 014 still names its municipalities.
TEST_F(BlocoD, CancelledCteKeepsItsIdentification)
{
    for (const std::string leiaute : {"016", "014"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_fis.cte");
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        abre(leiaute);
        documento(leiaute, 8001, 0, "57", "D100", 500, "300", "cod_sit = '02', municipio_origem_frete = 5002704,"
                  " municipio_destino_frete = 3550308");
        guardaChave(8001);
        item(8001, 1, "000", "1352", "valor_contabil", "300");
        geraDeNovo();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);

        const Campos linha100 = d100("8001");
        ASSERT_EQ(linha100.size(), 25u);
        EXPECT_EQ(linha100[3], "");   // COD_PART
        EXPECT_EQ(linha100[5], "02");
        EXPECT_EQ(linha100[10], "");  // DT_DOC
        EXPECT_EQ(linha100[14], "");  // VL_DOC
        EXPECT_EQ(linha100[23], leiaute == "014" ? "5002704" : "");
        EXPECT_TRUE(withCode(linhas(), "D190").empty());
    }
}

}
}

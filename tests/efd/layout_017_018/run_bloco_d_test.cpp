// Block D of layout 018 on small fixtures of the January 2024 settlement: the transport
// documents by model and situation with their children, the adjustments under their
// observations, the communication invoices, and the check of the rate differential without
// an adjustment code; and what layout 017 writes otherwise (no CAT 66 adjustment).

#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/engine/run.hpp"
#include "efd/layout_017_018/exportacao_efd312.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

class BlocoD : public Run018 {
protected:
    BlocoD()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35)"
             " ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
             " (9002, 'DOURADOS', 'MS', 5003702), (9003, 'SAO PAULO', 'SP', 3550308)");
        exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79800000', 9002, 'MS'), ('01310100', 9003, 'SP')");
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,"
             " id_cidade) VALUES"
             " (600, 'TRANSPORTADORA MS LTDA', 'J', '03.123.456/0001-37', '28.355.577-7', 'MS', '79800000', NULL),"
             " (601, 'CLIENTE SP LTDA', 'J', '22333444000181', 'ISENTO', 'SP', '01310100', 9003),"
             " (602, 'JOSE DA SILVA', 'F', '123.456.789-09', NULL, 'SP', '01310100', 9003)");
    }

    // A document of company 1 routed to `registro`, issued and entered on 10/01/2024.
    void documento(int id, int tipo, const std::string& modelo, int numero, const std::string& extra = "",
                   const std::string& registro = "D100")
    {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, registro_efd, modelo, serie, documento, chave_acesso, data_emissao,"
             " data_saida_entrada, id_entidade, situacao_nfe, modalidade_frete, valor_total, total_produtos)"
             " VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo) + ", " + std::to_string(tipo == 0 ? 1 : 0) +
             ", " + std::to_string(id) + ", '" + registro + "', '" + modelo + "', '1', " + std::to_string(numero) +
             ", lpad('" + std::to_string(id) + "', 44, '7'), '2024-01-10', '2024-01-10', 600, 'A', 0, 100, 100)");
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
    }

    // A service item of 100,00 without ICMS; `extra` sets more columns.
    void item(int nota, int numero, const std::string& cfop, const std::string& extra = "")
    {
        const std::string id = std::to_string(nota * 10 + numero);
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms)"
             " VALUES (" + id + ", " + std::to_string(nota) + ", " + std::to_string(numero) +
             ", 88, 'FRETE', 'Frete', 'UN', 1, 100, 100, '" + cfop + "', '040')");
        if (!extra.empty())
            exec("UPDATE telva_nfe.item_nota SET " + extra + " WHERE id_item_nota = " + id);
    }

    // A freight record of the exit document `nota` carrying the exit invoice `carregada`.
    void frete(int id, int nota, int carregada)
    {
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete,"
             " id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total, valor_pedagio,"
             " id_entidade_remetente, id_entidade_destinatario, sequencial_nota_saida) VALUES (" +
             std::to_string(id) + ", 1, " + std::to_string(nota) + ", 9001, 9002, ' HTX4B21 ', 'MS', 0, 100, 7.5,"
             " 600, 601, " + std::to_string(carregada) + ")");
    }

    // The lines of the document whose D100 (or D500) has NUM_DOC `numero`, up to the next one.
    std::vector<EfdLine> doDocumento(const std::string& numero) const
    {
        std::vector<EfdLine> lines;
        bool dentro = false;
        for (const EfdLine& line : linhas()) {
            if (line.code() == "D100" || line.code() == "D500")
                dentro = line.field(9) == numero;
            else if (line.code()[0] != 'D' || line.code() == "D990")
                dentro = false;
            if (dentro)
                lines.push_back(line);
        }
        return lines;
    }

    // Block D's lines (after 0000, the root of their levels) against the guide of the file.
    void expectBlockDFollowsTheGuide() const
    {
        const auto lines = linhas();
        ASSERT_FALSE(lines.empty());
        std::vector<EfdLine> bloco{lines.front()};
        for (const EfdLine& line : lines)
            if (line.code()[0] == 'D')
                bloco.push_back(line);
        for (const std::string& problem : guideProblems(bloco, loadGuide(EFD_GUIDE_DIR, lines.front().field(2))))
            if (!openWriterFault(problem))
                ADD_FAILURE() << problem;
    }

    // Transport document 41 taken with two items of rate differential with a code and one
    // without, an ordinary observation, one with a CAT 66 adjustment and another ordinary one
    // (taken by settlement 10); document 42 issued with Fundersul, which the company's book
    // parameters name.
    void documentosComAjustes()
    {
        exec("UPDATE telva_fis.empresa SET gerar_registro_d197 = 1, cons_dif_aliquota_d197 = 'O' WHERE codigo_empresa = 1");
        documento(8041, 0, "57", 41);
        item(8041, 1, "2353", "diferencial_aliquota_icms = 5, base_calculo_icms_diferencial = 100,"
                              " aliquota_icms_diferencial = 5, valor_icms_diferencial = 5, cod_ajuste_difal = 'MS70000001'");
        item(8041, 2, "2353", "diferencial_aliquota_icms = 5, valor_icms_diferencial = 5");
        item(8041, 3, "2353", "diferencial_aliquota_icms = 5, base_calculo_icms_diferencial = 100,"
                              " aliquota_icms_diferencial = 5, valor_icms_diferencial = 5, cod_ajuste_difal = 'MS70000001'");
        documento(8042, 1, "57", 42);
        item(8042, 1, "5353", "valor_fundersul = 3.456");
        parametrosFundersul();
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
             " (1, 8041, 'Dif. Aliquota no vr de 5,00'), (2, 8041, 'Ajuste CAT 66'), (3, 8041, 'Outra observacao'),"
             " (4, 8042, 'Recolhimento da contribuição destinada ao FUNDERSUL')");
        exec("INSERT INTO telva_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro,"
             " tipo_ajuste, cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms, outros_valores,"
             " id_apuracao_icms) VALUES (1, 8041, 2, 'PC', 'MS50000001', 'CAT 66', 100, 12, 12, 0, 10)");
    }

    static std::string codigos(const std::vector<EfdLine>& lines)
    {
        std::string text;
        for (const EfdLine& line : lines)
            text += (text.empty() ? "" : " ") + line.code();
        return text;
    }
};

struct Modelo {
    const char* label;
    int tipo;
    const char* modelo;
    const char* registros;  // the lines of the document
};

class ModeloDoTransporte : public BlocoD, public testing::WithParamInterface<Modelo> {};

// Which children a transport document has follows its model; a freight record, items with
// another state's rate differential and two items are there for each of them.
TEST_P(ModeloDoTransporte, DecidesTheChildrenOfD100)
{
    documento(8001, GetParam().tipo, GetParam().modelo, 10, "id_entidade = 601, uf = 'SP'");
    item(8001, 1, "6353", "valor_icms_inter_uf_destino = 2, valor_icms_inter_uf_remetente = 1,"
                          " valor_fcp_uf_destino = 0.5, aliq_icms_interna_uf_destino = 18");
    item(8001, 2, "6353", "valor_icms_inter_uf_destino = 3, valor_icms_inter_uf_remetente = 1.25,"
                          " aliq_icms_interna_uf_destino = 18");
    documento(8002, 1, "55", 20, "", "C100");
    item(8002, 1, "6102");
    frete(1, 8001, 8002);

    gera();

    EXPECT_EQ(codigos(doDocumento("10")), GetParam().registros);
    expectBlockDFollowsTheGuide();
}

INSTANTIATE_TEST_SUITE_P(
    Modelos, ModeloDoTransporte,
    testing::Values(Modelo{"CteIssued", 1, "57", "D100 D101 D190"},
                    Modelo{"CteTaken", 0, "57", "D100 D101 D190"},
                    Modelo{"ServiceInvoice", 1, "07", "D100 D101 D110 D120 D110 D190"},
                    Modelo{"RoadConsignment", 1, "08", "D100 D130 D160 D162 D190"},
                    Modelo{"CteOs", 1, "67", "D100 D190"}),
    [](const testing::TestParamInfo<Modelo>& info) { return std::string(info.param.label); });

// A CT-e issued again (two records) is still one document: the latest record counts.
TEST_F(BlocoD, CteFieldsComeFromTheIssuedCteAndTheDocument)
{
    exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao,"
         " chave_acesso, id_cidade_inicio, id_cidade_fim) VALUES"
         " (1, 1, 8011, 11, '1', '2024-01-10', '" + std::string(44, '2') + "', 9001, 9001),"
         " (2, 1, 8011, 11, '1', '2024-01-10', '" + std::string(44, '3') + "', 9002, 9003)");
    documento(8011, 1, "57", 11, "id_entidade = 601, modalidade_frete = 1, observacoes = 'Frete a pagar',"
                                 " data_saida_entrada = '2024-01-11'");
    item(8011, 1, "6353", "valor_icms_isentas = 100, cod_cta_item = '3.1.01', valor_reducao_base_calculo = 123456.78");
    item(8011, 2, "6353", "cst_icms = '000', base_calculo_icms = 100, aliquota_icms = 12, valor_icms = 12,"
                          " valor_contabil = 100.555");
    documento(8012, 0, "57", 12, "modalidade_frete = 2, municipio_origem_frete = 5003702,"
                                 " municipio_destino_frete = 5002704, data_saida_entrada = '2024-01-12'");
    item(8012, 1, "1352");

    gera();

    const auto emitido = doDocumento("11");
    ASSERT_EQ(codigos(emitido), "D100 D190 D190");
    EXPECT_EQ(emitido[0].fields,
              (Campos{"D100", "1", "0", "601", "57", "00", "1", "", "11", chaveDoCte(2), "10012024", "11012024",
                      "0", "", "100,00", "0,00", "2", "100,00", "100,00", "12,00", "100,00", "000001", "3.1.01",
                      "5003702", "3550308"}));
    EXPECT_EQ(emitido[1].fields, (Campos{"D190", "000", "6353", "12,00", "100,56", "100,00", "12,00", "0,00", ""}));
    // The exempt group has no base; the reduction is written whole.
    EXPECT_EQ(emitido[2].fields, (Campos{"D190", "040", "6353", "0,00", "100,00", "0,00", "0,00", "123456,78", ""}));
    const auto tomado = doDocumento("12");
    ASSERT_FALSE(tomado.empty());
    EXPECT_EQ(tomado[0].fields,
              (Campos{"D100", "0", "1", "600", "57", "00", "1", "", "12", chaveDe(8012), "10012024",
                      "12012024", "0", "", "100,00", "0,00", "0", "100,00", "0,00", "0,00", "0,00", "", "",
                      "5003702", "5002704"}));
    expectFileFollowsTheCheck();
}

// An item's amount of 16 integer digits does not fit the 15 of D190's: the run stops naming the
// register, the field and the value, and writes no file.
TEST_F(BlocoD, AnAmountTooWideForItsMaskStopsTheRunNamingRegisterFieldAndValue)
{
    documento(8051, 1, "57", 51);
    item(8051, 1, "5353", "valor_contabil = 1234567890123456.789");

    try {
        gera();
        ADD_FAILURE() << "the run went through";
    } catch (const efd::engine::RegisterError& error) {
        EXPECT_EQ(error.code(), "D190");
        EXPECT_NE(std::string(error.what()).find(": o valor 1234567890123456,79 não cabe no campo VL_OPR"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(caminho()));
}

TEST_F(BlocoD, CancelledDocumentKeepsItsIdentificationOnly)
{
    documento(8021, 1, "57", 21, "situacao_nfe = 'C'");
    item(8021, 1, "5353");
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (1, 8021, 'Cancelado a pedido')");
    documento(8022, 1, "57", 22, "situacao_nfe = 'G'");
    item(8022, 1, "5353");

    gera();

    const auto cancelado = doDocumento("21");
    ASSERT_EQ(codigos(cancelado), "D100");
    EXPECT_EQ(cancelado[0].fields,
              (Campos{"D100", "1", "0", "", "57", "02", "1", "", "21", chaveDe(8021), "", "", "", "",
                      "", "", "", "", "", "", "", "", "", "", ""}));
    // Denied (04) documents are not listed.
    EXPECT_TRUE(doDocumento("22").empty());
}

// The second freight record names no delivery city: its D130 takes its recipient's.
TEST_F(BlocoD, EachFreightRecordsInvoicesFollowItsOwnD160)
{
    documento(8031, 1, "08", 31);
    item(8031, 1, "5353");
    documento(8032, 1, "55", 32, "quantidade_volumes = 12, peso_bruto = 130.555, peso_liquido = 120", "C100");
    item(8032, 1, "5102");
    documento(8033, 1, "55", 33, "", "C100");
    item(8033, 1, "5102");
    frete(1, 8031, 8032);
    frete(2, 8031, 8033);
    exec("UPDATE telva_pec.frete_ctrc SET id_entidade_remetente = 602, quempaga = 1, id_cidade_entrega = NULL"
         " WHERE id_frete_ctrc = 2");

    gera();

    std::vector<Campos> carga;
    for (const EfdLine& line : doDocumento("31"))
        if (line.code() == "D130" || line.code() == "D160" || line.code() == "D162")
            carga.push_back(line.fields);
    const Campos d130{"D130", "", "", "1", "5002704", "5003702", "HTX4B21", "100,00", "0,00", "0,00", "7,50", "0,00",
                      "100,00", "MS"};
    EXPECT_EQ(carga, (std::vector<Campos>{
                         d130,
                         {"D130", "", "", "2", "5002704", "3550308", "HTX4B21", "100,00", "0,00", "0,00", "7,50",
                          "0,00", "100,00", "MS"},
                         {"D160", "", "03123456000137", "283555777", "5003702", "22333444000181", "", "3550308"},
                         {"D162", "55", "1", "32", "10012024", "100,00", "100,00", "12", "130,55", "120,00"},
                         {"D160", "", "12345678909", "", "3550308", "22333444000181", "", "3550308"},
                         {"D162", "55", "1", "33", "10012024", "100,00", "100,00", "0", "0,00", "0,00"}}));
}

TEST_F(BlocoD, DocumentAdjustmentsFollowTheFirstObservationAndCat66ItsOwn)
{
    documentosComAjustes();
    // A CAT 66 adjustment no settlement took: its observation is written, the adjustment is not,
    // as no settlement counts it.
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (5, 8041, 'Ajuste CAT 66 sem apuracao')");
    exec("INSERT INTO telva_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro,"
         " tipo_ajuste, cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms, outros_valores,"
         " id_apuracao_icms) VALUES (2, 8041, 5, 'PC', 'MS50000001', 'CAT 66', 200, 12, 24, 0, NULL)");

    gera();

    std::vector<Campos> observacoes;
    for (const EfdLine& line : doDocumento("41"))
        if (line.code() == "D195" || line.code() == "D197")
            observacoes.push_back(line.fields);
    EXPECT_EQ(observacoes, (std::vector<Campos>{
                               {"D195", "000001", "Dif. Aliquota no vr de 5,00"},
                               // Items 1 and 3 are alike: each is an adjustment of its own.
                               {"D197", "MS70000001", "", "FRETE", "100,00", "5,00", "0,00", "5,00"},
                               {"D197", "MS70000001", "", "FRETE", "100,00", "5,00", "0,00", "5,00"},
                               {"D195", "000002", "Ajuste CAT 66"},
                               {"D197", "MS50000001", "CAT 66", "", "100,00", "12,00", "12,00", "0,00"},
                               {"D195", "000003", "Outra observacao"},
                               {"D195", "000004", "Ajuste CAT 66 sem apuracao"}}));
    // Fundersul under the code block C gives it, the document's 3,456 rounded to the cent as the
    // settlement counts it.
    const auto fundersul = doDocumento("42");
    ASSERT_EQ(codigos(fundersul), "D100 D190 D195 D197");
    EXPECT_EQ(fundersul[3].fields, (Campos{"D197", "MS70000002", "", "FRETE", "0,00", "0,00", "3,46", "0,00"}));
    // The items the adjustments name are items of block 0.
    bool item = false;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        item = item || line.field(2) == "FRETE";
    EXPECT_TRUE(item);
    // The item without an adjustment code goes to the inconsistency report (key 16).
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(DISTINCT CAST(CAST(numero AS integer) AS varchar), ',')"
                                        " FROM telva.clausula_in WHERE chave = 16"),
              "8041");
    expectBlockDFollowsTheGuide();
    expectFileFollowsTheCheck();
}

TEST_F(BlocoD, CommunicationInvoiceIsOneD500WhateverItsAccounts)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A' WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_fis.classificacao_item_nfe (codigo_material, codigo_classificacao) VALUES (88, '0104')");
    documento(8051, 1, "22", 51, "id_entidade = 601", "D500");
    item(8051, 1, "6303", "cod_cta_item = '3.1.01', cst_icms = '000', base_calculo_icms = 100, aliquota_icms = 25,"
                          " valor_icms = 25, quantidade = 2.5005, valor_pis = 0.659");
    item(8051, 2, "6303", "cod_cta_item = '3.1.02', geraregistroitem = 0");
    item(8051, 3, "6303", "cod_cta_item = '3.1.02'");
    documento(8052, 0, "21", 52, "", "D500");
    item(8052, 1, "1303");
    item(8052, 2, "1303", "cod_cta_item = '3.1.05'");

    gera();

    const auto saida = doDocumento("51");
    ASSERT_EQ(codigos(saida), "D500 D510 D510 D590 D590");
    EXPECT_EQ(saida[0].fields,
              (Campos{"D500", "1", "0", "601", "22", "00", "1", "", "51", "10012024", "10012024", "100,00", "0,00",
                      "100,00", "0", "0", "0", "100,00", "25,00", "", "0,65", "0,00", "3.1.02", "1"}));
    EXPECT_EQ(saida[1].fields,
              (Campos{"D510", "1", "FRETE", "0104", "2,500", "UN", "100,00", "0,00", "000", "6303", "100,00", "25,00",
                      "25,00", "0,00", "0,00", "0", "601", "0,65", "0,00", ""}));
    EXPECT_EQ(saida[3].fields,
              (Campos{"D590", "000", "6303", "25,00", "100,00", "100,00", "25,00", "0,00", "0,00", "0,00", ""}));
    // An entry has no items listed, only its analytical record.
    EXPECT_EQ(codigos(doDocumento("52")), "D500 D590");
    expectBlockDFollowsTheGuide();
    expectFileFollowsTheCheck();
}

// An issued bill's item stored without a unit: D510 writes its material's, which 0190 lists.
TEST_F(BlocoD, AnItemWithoutUnitTakesTheUnitOfItsMaterial)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A' WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES ('MES', 'MES') ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, situacao, data_criacao)"
         " VALUES (88, 'FRETE', 'M', 'MES', 'A', '2020-01-01')");
    documento(8056, 1, "22", 56, "id_entidade = 601", "D500");
    item(8056, 1, "6303", "unidade_medida = NULL");

    gera();

    EXPECT_EQ(linha("D510").field(6), "MES");
    bool listada = false;
    for (const EfdLine& line : withCode(linhas(), "0190"))
        listada = listada || line.field(2) == "MES";
    EXPECT_TRUE(listada);
    expectFileFollowsTheCheck();
}

TEST_F(BlocoD, ProfileBListsTheCommunicationInvoicesTakenAndConsolidatesTheIssuedOnesPerDay)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
    documento(8053, 1, "22", 53, "id_entidade = 601", "D500");
    item(8053, 1, "6303", "cst_icms = '000', base_calculo_icms = 100, aliquota_icms = 25, valor_icms = 25");
    documento(8054, 0, "22", 54, "", "D500");
    item(8054, 1, "1303");
    // An issued electricity bill, which C500 leaves out as well.
    documento(8055, 1, "06", 55, "id_entidade = 602", "C500");
    item(8055, 1, "5253");

    gera();

    EXPECT_TRUE(doDocumento("53").empty());
    // The entry alone is a D500, with its analytical record; the D600 group follows it.
    EXPECT_EQ(codigos(doDocumento("54")), "D500 D590 D600 D610 D690");
    const EfdLine grupo = linha("D600");
    EXPECT_EQ(grupo.fields, (Campos{"D600", "22", grupo.field(3), "1", "", "", "1", "10012024", "100,00", "0,00", "100,00",
                                    "0", "0", "0", "100,00", "25,00", "0,00", "0,00"}));
    EXPECT_EQ(linha("D610").fields, (Campos{"D610", "", "FRETE", "1,000", "UN", "100,00", "0,00", "000", "6303", "25,00",
                                            "100,00", "25,00", "0", "0", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(linha("D690").fields,
              (Campos{"D690", "000", "6303", "25,00", "100,00", "100,00", "25,00", "0", "0", "0,00", ""}));
    // Neither issued bill names its consumer: 0150 lists the party of the entry alone.
    std::vector<std::string> participantes;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Campos{"600"}));
    expectBlockDFollowsTheGuide();
    expectFileFollowsTheCheck();
}

// An issued bill's item of a product that is not its material's principal one: D510 would leave
// it out, D610 counts it under the material's item, which 0200 lists.
TEST_F(BlocoD, ProfileBNamesTheItemOfAProductThatIsNotItsMaterialsPrincipal)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, situacao,"
         " data_criacao) VALUES (89, 'INTERNET', 'P', 'NET', 'UN', 'A', '2020-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
         " data_criacao) VALUES ('NET', 'INTERNET', 89, 'UN', 1, '2020-01-01'),"
         " ('NETPLUS', 'INTERNET PLUS', 89, 'UN', 0, '2020-01-01')");
    documento(8056, 1, "22", 56, "id_entidade = 601", "D500");
    item(8056, 1, "6303", "codigo_material = 89, codigo_produto = 'NETPLUS', cst_icms = '000', base_calculo_icms = 100,"
                          " aliquota_icms = 25, valor_icms = 25");

    gera();

    EXPECT_EQ(linha("D610").field(3), "NET");
    EXPECT_EQ(linha("0200").field(2), "NET");
    expectBlockDFollowsTheGuide();
    expectFileFollowsTheCheck();
}

TEST_F(BlocoD, DocumentOfACompanyWithoutPostalCodeIsLeftOut)
{
    // A company of the same CNPJ and registration, without a postal code: its documents, with
    // their observation and book observation, are in no register, so block 0 lists neither
    // their participant nor their texts.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
         " SELECT 4, 'FILIAL SEM CEP', cnpj, inscricao_estadual, uf FROM telva_fis.empresa WHERE codigo_empresa = 1");
    for (const int tipo : {0, 1}) {
        const int id = 8061 + tipo;
        documento(id, tipo, "57", 61 + tipo, "codigo_empresa = 4, observacoes = 'FRETE DA FILIAL'");
        item(id, 1, tipo == 0 ? "1353" : "5353");
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES ("
             + std::to_string(id) + ", " + std::to_string(id) + ", 'OBSERVACAO DA FILIAL')");
    }

    gera();

    EXPECT_EQ(withCode(linhas(), "D100").size(), 0u);
    EXPECT_EQ(linha("D001").field(2), "1");
    for (const char* code : {"0150", "0450", "0460"})
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
}

// A service taken has no item line (D110 is an exit's): its carrier is a participant of block 0,
// its service no item, and the service's unit no unit of it.
TEST_F(BlocoD, CarrierOfAServiceTakenIsInBlockZeroAndItsServiceIsNot)
{
    documento(8071, 0, "57", 71);
    item(8071, 1, "1352", "unidade_medida = 'SV'");
    exec("INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES ('SV', 'Servico'), ('UN', 'Unidade')"
         " ON CONFLICT DO NOTHING");

    gera();

    bool listada = false;
    for (const EfdLine& line : withCode(linhas(), "0190"))
        listada = listada || line.field(2) == "SV";
    EXPECT_FALSE(listada);
    EXPECT_TRUE(withCode(linhas(), "0200").empty());
    // Its carrier is a participant of block 0.
    const auto participantes = withCode(linhas(), "0150");
    ASSERT_EQ(participantes.size(), 1u);
    EXPECT_EQ(participantes.front().field(2), "600");
}

// Layout 017 knows no CAT 66 adjustment: the observation that carries one is an ordinary
// observation of the document, and D197 lists only the document's own adjustments.
TEST_F(BlocoD, Layout017WritesTheCat66ObservationWithoutItsAdjustment)
{
    documentosComAjustes();
    completaCadastros();
    efd::TF_ExportacaoEFD312 janela(nullptr, Empresa, Apuracao, 1, data(1, 1, 2024), data(31, 1, 2024), arquivo,
                                    db::Variant::null());
    janela.DataVigenciaBlocoK = [] { return db::DateTime(); };
    janela.show();
    processa();

    // The CAT 66 adjustment the settlement's balance counts is an E111 line of other debits.
    janela.executaGeracao();
    expectFileFollowsTheCheck();

    ASSERT_EQ(linha("0000").field(2), "017");
    std::vector<Campos> observacoes;
    for (const EfdLine& line : doDocumento("41"))
        if (line.code() == "D195" || line.code() == "D197")
            observacoes.push_back(line.fields);
    EXPECT_EQ(observacoes, (std::vector<Campos>{
                               {"D195", "000001", "Dif. Aliquota no vr de 5,00"},
                               {"D197", "MS70000001", "", "FRETE", "100,00", "5,00", "0,00", "5,00"},
                               {"D197", "MS70000001", "", "FRETE", "100,00", "5,00", "0,00", "5,00"},
                               {"D195", "000002", "Ajuste CAT 66"},
                               {"D195", "000003", "Outra observacao"}}));
    EXPECT_EQ(codigos(doDocumento("42")), "D100 D190 D195 D197");
    EXPECT_EQ(linha("E111").fields, (Campos{"E111", "MS009999", "MS50000001 - CAT 66", "12,00"}));
    // Under it the transport document, by its own model and key.
    const EfdLine documento = linha("E113");
    EXPECT_EQ(documento.field(3), "57");
    EXPECT_EQ(documento.field(6), "41");
    EXPECT_EQ(documento.field(9), "12,00");
    EXPECT_EQ(documento.field(10), doDocumento("41").front().field(10));  // D100's CHV_CTE
    expectBlockDFollowsTheGuide();
}

}
}

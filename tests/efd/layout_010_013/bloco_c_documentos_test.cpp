// Block C of layouts 010 to 013, the goods documents: C100 with its document-level children, the
// cancelled and voided numbers, the differences of the older layouts, and the opening line.

#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

class DocumentosC : public BlocoC {};

TEST_F(DocumentosC, AnInterstateExitWithItsReferencedEntry)
{
    nota(1001, 1, "observacoes = 'VENDA  A PRAZO' || chr(13) || chr(10) || 'SEGUNDA LINHA', forma_pagamento = 1");
    item(1001, 1, "valor_icms_inter_uf_destino = 3.456, aliq_icms_interna_uf_destino = 18, valor_fcp_uf_destino = 1,"
                  " valor_icms_inter_uf_remetente = 0.5, valor_pis = 1.655, valor_cofins = 7.6, valor_frete = 10");
    item(1001, 2, "total_item = 40.5, valor_desconto = 0.51");
    nota(1002, 0, "documento = 77, data_emissao = data_emissao - INTERVAL '3 day'");
    item(1002, 1, "valor_pis = 1.655");
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 1001, 1002)");

    gera();

    esperaGuia();
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C100", "C101", "C110", "C113", "C170", "C170", "C190", "C100",
                                                     "C170", "C190"}));
    const auto notas = withCode(linhas(), "C100");
    // The exit: the items summed (PIS not rounded), the freight of the items.
    EXPECT_EQ(notas[0].fields,
              (Strings{"C100", "1", "0", "70", "55", "00", "1", "1001", chave(1001),
                       "10012019", "10012019", "100,00", "1", "0,51", "0", "140,50", "0", "10,00", "0", "0,00", "200,00",
                       "24,00", "0,00", "0,00", "0,00", "1,65", "7,60", "0", "0"}));
    // The entry: its date of entry is the later one; PIS rounded per item.
    EXPECT_EQ(notas[1].fields,
              (Strings{"C100", "0", "1", "70", "55", "00", "1", "77", chave(1002),
                       "07012019", "10012019", "100,00", "0", "0,00", "0", "100,00", "0", "0,00", "0", "0,00", "100,00",
                       "12,00", "0,00", "0,00", "0,00", "1,66", "0,00", "0", "0"}));
    EXPECT_EQ(linha("C101").fields, (Strings{"C101", "1,00", "3,45", "0,50"}));
    EXPECT_EQ(linha("C110").fields, (Strings{"C110", "001001", "VENDA  A PRAZO  SEGUNDA LINHA"}));
    EXPECT_EQ(linha("C113").fields, (Strings{"C113", "0", "1", "70", "55", "1", "", "77", "07012019",
                                             chave(1002)}));
}

TEST_F(DocumentosC, TheParticipantOfAReturnedDocumentOfAnEarlierMonthIsListed)
{
    // The returned entry, of the month before, is the only document of participant 72.
    nota(1101, 1, "observacoes = 'DEVOLUCAO'");
    item(1101, 1);
    nota(1102, 0, "documento = 88, id_entidade = 72, data_emissao = '2018-12-20', data_saida_entrada = '2018-12-20'");
    item(1102, 1);
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 1101, 1102)");

    gera();

    esperaGuia();
    EXPECT_EQ(linha("C113").field(4), "72");
    EXPECT_EQ(campos("0150", 2), (Strings{"70", "72"}));
}

TEST_F(DocumentosC, CancelledDocumentsAndVoidedNumbersKeepTheirIdentification)
{
    nota(2001, 1, "situacao_nfe = 'C', observacoes = 'CANCELADA'");
    item(2001, 1);
    exec("INSERT INTO telva_fis.observacao_livro VALUES (1, 2001, 'OBS')");
    // A document of the company's own state: no C101 whatever its DIFAL.
    nota(2002, 1, "id_entidade = 50");
    item(2002, 1, "valor_icms_inter_uf_destino = 3, aliq_icms_interna_uf_destino = 18");
    exec("INSERT INTO telva_ven.parametros (codigo_empresa, serie, serie_materia_prima) VALUES (1, '1', '7')");
    exec("INSERT INTO telva_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial,"
         " numero_final, data_criacao) VALUES (1, 1, '7', 3001, 3002, '2019-01-20'), (2, 1, '1', 3003, 3003,"
         " '2019-02-01')");
    exec("INSERT INTO telva_pdv.inutilizacao_nfce VALUES (1, 1, '5', 3004, 3004, '2019-01-21')");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"), (Strings{"C100", "C100", "C170", "C190", "C100", "C100", "C100"}));
    const auto notas = withCode(linhas(), "C100");
    ASSERT_EQ(notas.size(), 5u);
    EXPECT_EQ(notas[0].fields,
              (Strings{"C100", "1", "0", "", "55", "02", "1", "2001", chave(2001), "",
                       "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    // Series 7 is the company's series of raw-material entries.
    const Strings inutilizada{"C100", "0", "0", "", "55", "05", "7", "3001", "", "", "", "", "", "", "", "", "", "",
                              "", "", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(notas[2].fields, inutilizada);
    EXPECT_EQ(notas[3].field(8), "3002");
    EXPECT_EQ(notas[4].fields, (Strings{"C100", "1", "0", "", "65", "05", "5", "3004", "", "", "", "", "", "", "", "", "",
                                        "", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(DocumentosC, AModel01DocumentWritesItsFirstBillAndVolumes)
{
    nota(3001, 1, "modelo = '01', placa = 'ABC1234', uf_placa = 'MS', quantidade_volumes = 2.6, peso_bruto = 10.555,"
                  " observacoes = 'PEDIDO 55'");
    item(3001, 1);
    item(3001, 2);
    exec("INSERT INTO telva_fin.especie_titulo VALUES ('DUP', 'DUPLICATA')");
    exec("INSERT INTO telva_fin.titulo_receber VALUES (71, 1, '3001/1', 'DUP', '2019-02-10', 60),"
         " (71, 2, '3001/1', 'DUP', '2019-03-10', 40), (72, 1, '3001/2', 'CHQ', '2019-02-15', 5)");
    exec("INSERT INTO telva_fin.relacionamento_titulo_receber VALUES (1, 3001, 71), (2, 3001, 72)");
    exec("INSERT INTO telva_fis.tributacao_saida VALUES (1, 300101, 11, 100, 5), (2, 300102, 5, 50, 0.75)");
    // An entry of model 01 with import declarations and a bill that a supplier advance paid.
    nota(3002, 0, "modelo = '01', importacao = 1, tipo_di = 0, numero_di = 'DI123', numero_acdraw = '45'");
    item(3002, 1, "valor_pis = 1.5, valor_cofins = 2.25");
    exec("INSERT INTO telva_fin.titulo_pagar VALUES (81, 1, 'P1', 'BOL', '2019-01-05', 100)");
    exec("INSERT INTO telva_mat.vencimentos_nota VALUES (1, 3002, 81, '2019-01-05', 30), (2, 3002, 81, '2019-01-25', 70)");
    exec("INSERT INTO telva_fin.adiantamento_fornecedor VALUES (1, 81)");

    gera();

    esperaGuia();
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C100", "C110", "C130", "C140", "C141", "C141", "C160", "C170", "C172", "C170", "C172", "C190",
                       "C100", "C120", "C140", "C141", "C141", "C170", "C190"}));
    EXPECT_EQ(withCode(linhas(), "C100")[0].field(9), "");
    EXPECT_EQ(linha("C120").fields, (Strings{"C120", "0", "DI123", "1,50", "2,25", "45"}));
    EXPECT_EQ(linha("C130").fields, (Strings{"C130", "100", "100", "5", "50", "0,75", "0", "0"}));
    const auto titulos = withCode(linhas(), "C140");
    EXPECT_EQ(titulos[0].fields, (Strings{"C140", "0", "00", "DUPLICATA", "3001/1", "1", "100,00"}));
    EXPECT_EQ(titulos[1].fields, (Strings{"C140", "1", "99", "", "P1", "1", "100,00"}));
    // The first bill only, its due dates numbered among all the document's receivables.
    const auto parcelas = withCode(linhas(), "C141");
    EXPECT_EQ(parcelas[0].fields, (Strings{"C141", "1", "10022019", "60,00"}));
    EXPECT_EQ(parcelas[1].fields, (Strings{"C141", "3", "10032019", "40,00"}));
    // An advance falls due no earlier than the document.
    EXPECT_EQ(parcelas[2].fields, (Strings{"C141", "1", "10012019", "30,00"}));
    EXPECT_EQ(parcelas[3].fields, (Strings{"C141", "2", "25012019", "70,00"}));
    EXPECT_EQ(linha("C160").fields, (Strings{"C160", "70", "ABC1234", "3", "10,55", "0,00", "MS"}));
    EXPECT_EQ(withCode(linhas(), "C172")[0].fields, (Strings{"C172", "0", "0", "0"}));
}

// The layouts that came before 013 told the freight modality by the older table and left the
// values of a document in situation 08 out.
struct Diferenca {
    std::string leiaute;
    std::string freteSaida;
    std::string freteEntrada;
    std::string dataSituacao08;
    std::size_t camposC113;
    std::size_t camposC170;
};

class DocumentosLeiaute : public BlocoC, public testing::WithParamInterface<Diferenca> {
protected:
    DocumentosLeiaute() : BlocoC(GetParam().leiaute) {}
};

TEST_P(DocumentosLeiaute, FreightSituation08AndTheFieldsOfTheLayout)
{
    const std::string ano = std::to_string(anoDe(leiaute));
    nota(4001, 1, "modalidade_frete = 0, observacoes = 'DEVOLUCAO'");
    item(4001, 1);
    nota(4002, 0, "modalidade_frete = 1");
    item(4002, 1);
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 4001, 4002)");

    gera();

    esperaGuia();
    auto notas = withCode(linhas(), "C100");
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].field(17), GetParam().freteSaida);
    EXPECT_EQ(notas[1].field(17), GetParam().freteEntrada);
    EXPECT_EQ(linha("C113").fields.size(), GetParam().camposC113);
    EXPECT_EQ(withCode(linhas(), "C170")[0].fields.size(), GetParam().camposC170);

    // Before 013 a document in situation 08 keeps its date but leaves its values out, which the
    // guide's tables require (so this file is not held against them).
    nota(4003, 1, "cod_sit = '08'");
    item(4003, 1);
    gera();

    notas = withCode(linhas(), "C100");
    ASSERT_EQ(notas.size(), 3u);
    EXPECT_EQ(notas[2].field(10), "1001" + ano);
    EXPECT_EQ(notas[2].field(11), GetParam().dataSituacao08);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DocumentosLeiaute,
                         testing::Values(Diferenca{"010", "1", "2", "", 9, 37}, Diferenca{"011", "1", "1", "", 10, 37},
                                         Diferenca{"012", "0", "1", "", 10, 37},
                                         Diferenca{"013", "0", "1", "10012019", 10, 38}),
                         [](const auto& info) { return info.param.leiaute; });

}
}

// Block C goods documents of layouts 014 to 016: the C100 line of each kind of document (regular,
// cancelled, NFC-e, voided numbers), the companies each layout reads, and the document-level
// details in their order under the document. Every file is read back against its guide.

#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoCDocumentos : public BlocoCFixture {
protected:
    // An interstate sale with DIFAL and an observation that returns an entry; a cancelled sale;
    // an NFC-e; a model 01 sale with two bills and volumes; a sale of the other branch and one of
    // another CNPJ; voided NF-e and NFC-e numbers.
    void mes()
    {
        nota({.id = 102, .tipo = 0, .entidade = 71, .dia = "05"});
        guardaChave(102);
        item(102, 1, "cfop = '1102'");
        nota({.id = 101}, "forma_pagamento = 1, modalidade_frete = 0, observacoes = 'ENTREGA' || chr(13) || chr(10) || 'URGENTE'");
        guardaChave(101);
        item(101, 1, "cfop = '6108', base_calculo_icms = 100, valor_icms = 12, valor_pis = 0.654, valor_cofins = 3.04,"
                     " valor_icms_inter_uf_destino = 6, aliq_icms_interna_uf_destino = 18, valor_fcp_uf_destino = 2,"
                     " valor_icms_inter_uf_remetente = 0");
        exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 101, 102)");
        nota({.id = 103, .situacaoNfe = "C"});
        guardaChave(103);
        item(103, 1);
        nota({.id = 104, .modelo = "65"}, "modalidade_frete = 0");
        guardaChave(104);
        item(104, 1, "valor_pis = 1");
        nota({.id = 105, .modelo = "01", .entidade = 71}, "quantidade_volumes = 3.4, peso_bruto = 10.456, placa = 'ABC1234',"
                                                         " uf_placa = 'MS'");
        item(105, 1, "cfop = '5102'");
        exec("INSERT INTO telva_fis.tributacao_saida VALUES (1, 10501, 11, 50, 2.5), (2, 10501, 5, 100, 1.5)");
        exec("INSERT INTO telva_fin.especie_titulo VALUES ('DUP', 'DUPLICATA')");
        exec("INSERT INTO telva_fin.titulo_receber (chave, parcela, numero_titulo, codigo_especie, data_vencimento, valor)"
             " VALUES (7001, 1, '105-A', 'DUP', '" + std::to_string(ano(leiaute)) + "-02-10', 60),"
             " (7001, 2, '105-A', 'DUP', '" + std::to_string(ano(leiaute)) + "-03-10', 30),"
             " (7002, 1, '105-B', 'CHQ', '" + std::to_string(ano(leiaute)) + "-04-10', 10)");
        exec("INSERT INTO telva_fin.relacionamento_titulo_receber VALUES (1, 105, 7001), (2, 105, 7002)");
        nota({.id = 106, .empresa = 2});
        item(106, 1);
        // The sale also returns a document of the other branch.
        exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (2, 101, 106)");
        nota({.id = 107, .empresa = 3});
        item(107, 1);
        const std::string criado = "'" + std::to_string(ano(leiaute)) + "-01-20'";
        exec("INSERT INTO telva_ven.parametros (codigo_empresa, serie, serie_materia_prima) VALUES (1, '1', '2')");
        exec("INSERT INTO telva_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial,"
             " numero_final, data_criacao, indicador_operacao) VALUES"
             " (1, 1, '1', 50, 51, " + criado + ", NULL), (2, 1, '2', 60, 60, " + criado + ", NULL),"
             " (3, 1, '9', 61, 61, " + criado + ", 0), (4, 3, '1', 80, 80, " + criado + ", NULL),"
             " (5, 1, '1', 90, 90, '" + std::to_string(ano(leiaute)) + "-02-01', NULL)");
        exec("INSERT INTO telva_pdv.inutilizacao_nfce VALUES (1, 1, '3', 70, 70, " + criado + ")");
    }

    EfdLine documento(const std::string& numero) const
    {
        for (const EfdLine& line : registros("C100"))
            if (line.field(8) == numero)
                return line;
        ADD_FAILURE() << "no C100 of document " << numero;
        return {};
    }
};

class BlocoCDocumentosPorLeiaute : public BlocoCDocumentos, public testing::WithParamInterface<const char*> {};

TEST_P(BlocoCDocumentosPorLeiaute, EveryKindOfDocumentHasItsLineInTheCompaniesOfTheLayout)
{
    leiaute = GetParam();
    mes();
    gera(leiaute);
    confereGuia();

    EXPECT_EQ(linha("C001").field(2), "0");
    Strings numeros;
    for (const EfdLine& line : registros("C100"))
        numeros.push_back(line.field(8));
    // Layout 016 reads the other branch of the CNPJ too; voided numbers of the period follow the
    // documents, NF-e before NFC-e.
    if (leiaute == std::string("016"))
        EXPECT_EQ(numeros, (Strings{"101", "102", "103", "104", "105", "106", "50", "51", "60", "61", "70"}));
    else
        EXPECT_EQ(numeros, (Strings{"101", "102", "103", "104", "105", "50", "51", "60", "61", "70"}));
    // From 016 on a returned document counts only when it is of the returning document's company.
    EXPECT_EQ(registros("C113").size(), leiaute == std::string("016") ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Leiautes, BlocoCDocumentosPorLeiaute, testing::Values("016", "015", "014"));

TEST_F(BlocoCDocumentos, DocumentLineCarriesTheDocumentAndItsSummedItems)
{
    mes();
    item(101, 2, "total_item = 50.456, valor_contabil = 50.456, valor_desconto = 1.5, valor_frete = 2,"
                 " despesas_acessorias = 3, aliquota_ipi = 10, base_calculo_ipi = 49.99, valor_ipi = 4.999, valor_pis = 0.345, valor_cofins = 1");
    gera();
    confereGuia();

    EXPECT_EQ(documento("101").fields,
              (Strings{"C100", "1", "0", "70", "55", "00", "1", "101", chave(101),
                       "10012022", "10012022", "100,00", "1", "1,50", "0", "150,45", "0", "2,00", "0", "3,00", "100,00",
                       "12,00", "0,00", "0,00", "4,99", "0,99", "4,04", "0", "0"}));
    // An entry's date of entry is the later of its two dates; its PIS and COFINS are rounded per item.
    exec("UPDATE telva_nfe.nota_fiscal SET data_saida_entrada = data_emissao + INTERVAL '2 days' WHERE id_nota_fiscal = 102");
    exec("UPDATE telva_nfe.item_nota SET valor_pis = 0.335, valor_cofins = 0.335 WHERE id_nota_fiscal = 102");
    item(102, 2, "valor_pis = 0.335, valor_cofins = 0.335");
    janela->executaGeracao();
    const EfdLine entrada = documento("102");
    EXPECT_EQ(entrada.field(2), "0");
    EXPECT_EQ(entrada.field(3), "1");
    EXPECT_EQ(entrada.field(10), "05012022");
    EXPECT_EQ(entrada.field(11), "07012022");
    EXPECT_EQ(entrada.field(26), "0,68");
    EXPECT_EQ(entrada.field(27), "0,68");
}

TEST_F(BlocoCDocumentos, CancelledNfceAndVoidedNumbersKeepOnlyWhatTheyHave)
{
    mes();
    gera();
    confereGuia();

    // A cancelled NF-e: its identification and access key, nothing after it, and no details.
    const Strings vazios(20, "");
    Strings cancelada{"C100", "1", "0", "", "55", "02", "1", "103", chave(103)};
    cancelada.insert(cancelada.end(), vazios.begin(), vazios.end());
    EXPECT_EQ(documento("103").fields, cancelada);
    EXPECT_EQ(grupoDoDocumento("103"), (Strings{"C100"}));

    // An NFC-e names no participant and no ST, IPI, PIS or COFINS (its PIS is left out); its freight is "9".
    const EfdLine nfce = documento("104");
    EXPECT_EQ(nfce.field(4), "");
    EXPECT_EQ(nfce.field(5), "65");
    EXPECT_EQ(nfce.field(17), "9");
    for (std::size_t campo = 23; campo <= 29; ++campo)
        EXPECT_EQ(nfce.field(campo), "") << campo;

    // Voided numbers: the operation the range kept, else the one of its series (1 for the exit
    // series, 0 for the raw-material series, 1 for any other); NFC-e are exits.
    Strings inutilizada(29, "");
    inutilizada[0] = "C100";
    inutilizada[2] = "0";
    inutilizada[4] = "55";
    inutilizada[5] = "05";
    for (const auto& [numero, serie, operacao] : {std::tuple{"50", "1", "1"}, {"51", "1", "1"}, {"60", "2", "0"},
                                                  {"61", "9", "0"}}) {
        inutilizada[1] = operacao;
        inutilizada[6] = serie;
        inutilizada[7] = numero;
        EXPECT_EQ(documento(numero).fields, inutilizada) << numero;
        EXPECT_EQ(grupoDoDocumento(numero), (Strings{"C100"})) << numero;
    }
    const EfdLine nfceInutilizada = documento("70");
    EXPECT_EQ(nfceInutilizada.field(2), "1");
    EXPECT_EQ(nfceInutilizada.field(5), "65");
    EXPECT_EQ(nfceInutilizada.field(7), "3");
}

TEST_F(BlocoCDocumentos, DetailsFollowTheirDocumentInTheFileOrder)
{
    mes();
    gera();
    confereGuia();

    // Interstate sale: DIFAL, then the observation with the document it returns under it.
    EXPECT_EQ(grupoDoDocumento("101"), (Strings{"C100", "C101", "C110", "C113", "C170", "C190"}));
    EXPECT_EQ(linha("C101").fields, (Strings{"C101", "2,00", "6,00", "0,00"}));
    EXPECT_EQ(linha("C110").fields, (Strings{"C110", "000101", "ENTREGA  URGENTE"}));
    EXPECT_EQ(linha("C113").fields, (Strings{"C113", "0", "1", "71", "55", "1", "", "102", "05012022", chave(102)}));
    // A sale in the company's own state has no C101; an entry without observation has no C110.
    EXPECT_EQ(grupoDoDocumento("102"), (Strings{"C100", "C170", "C190"}));

    // Model 01: the taxes withheld, the first bill only and its own instalments, the volumes.
    EXPECT_EQ(linha("C130").fields, (Strings{"C130", "100", "50", "2,5", "100", "1,5", "0", "0"}));
    EXPECT_EQ(grupoDoDocumento("105"), (Strings{"C100", "C130", "C140", "C141", "C141", "C160", "C170", "C172", "C190"}));
    EXPECT_EQ(linha("C140").fields, (Strings{"C140", "0", "00", "DUPLICATA", "105-A", "2", "90,00"}));
    const auto parcelas = registros("C141");
    ASSERT_EQ(parcelas.size(), 2u);
    EXPECT_EQ(parcelas[0].fields, (Strings{"C141", "1", "10022022", "60,00"}));
    EXPECT_EQ(parcelas[1].fields, (Strings{"C141", "2", "10032022", "30,00"}));
    EXPECT_EQ(linha("C160").fields, (Strings{"C160", "71", "ABC1234", "3", "10,45", "0,00", "MS"}));
}


// Layout 016 takes the documents of the whole CNPJ: a sale of the other branch that returns that
// branch's own purchase names in C113 a participant that no document of the settlement's company
// names, and 0150 lists it.
TEST_F(BlocoCDocumentos, TheReturnedDocumentOfTheOtherBranchNamesAParticipantOf0150)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, endereco, numero, bairro) VALUES"
         " (72, 72, 'FORNECEDOR DA FILIAL LTDA', 'J', '44555666000181', '110.042.490.114', 'SP', 9002, 'RUA C', '3',"
         " 'CENTRO')");
    // The branch's purchase of the month before, from a supplier of its own.
    nota({.id = 109, .tipo = 0, .entidade = 72, .empresa = 2},
         "data_emissao = data_emissao - INTERVAL '1 month', data_saida_entrada = data_saida_entrada - INTERVAL '1 month'");
    item(109, 1, "cfop = '1102'");
    nota({.id = 108, .empresa = 2}, "observacoes = 'DEVOLUCAO'");
    item(108, 1, "cfop = '5202'");
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (3, 108, 109)");

    gera();
    confereGuia();

    EXPECT_EQ(grupoDoDocumento("108"), (Strings{"C100", "C110", "C113", "C170", "C190"}));
    EXPECT_EQ(registros("C113").front().field(4), "72");
    Strings participantes;
    for (const EfdLine& line : registros("0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Strings{"70", "72"}));
}
}
}

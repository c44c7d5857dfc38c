// The registers under a goods document of layouts 014 to 016: its items (rounded from 016 on,
// truncated before), the analytic totals with their poverty fund, and the observations with the
// adjustments that follow the first of them. Every file is read back against its guide.

#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

#include <gmock/gmock.h>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoCItens : public BlocoCFixture {};

TEST_F(BlocoCItens, ItemsAreNumberedWithoutTheEmptyQuantitiesAndRoundedFrom016On)
{
    for (const std::string l : {"016", "015"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 201, .modelo = "01"});
        item(201, 1, "quantidade = 2.5, total_item = 80, valor_frete = 5.5, valor_desconto = 1.005, cst_icms = '10',"
                     " cfop = '5405', base_calculo_icms = 10.005, valor_icms = 1.2006, base_calculo_icms_st = 0,"
                     " valor_icms_st = 3, cst_ipi = '50', base_calculo_ipi = 80, aliquota_ipi = 5, valor_ipi = 4,"
                     " cst_pis = '1', base_calculo_pis = 80, aliquota_pis = 1.65, valor_pis = 1.325, cst_cofins = '1',"
                     " base_calculo_cofins = 80, aliquota_cofins = 7.6, valor_cofins = 6.085, cod_cta_item = '3.1'");
        item(201, 2, "quantidade = 0.0004");
        item(201, 3, "aliquota_icms = NULL");
        nota({.id = 202, .tipo = 0, .entidade = 71});
        item(202, 1, "codigo_produto = NULL, valor_pis = 1.325, valor_cofins = NULL, base_calculo_pis = NULL");
        gera(leiaute);
        confereGuia();

        const bool arredonda = l == "016";
        const auto itens = registros("C170");
        ASSERT_EQ(itens.size(), 3u);
        EXPECT_EQ(itens[0].fields,
                  (Strings{"C170", "1", "601", "BISCOITO CX 24", "2,50000", "CX", "85,50", arredonda ? "1,01" : "1,00",
                           "0", "010", "5405", "5405", arredonda ? "10,01" : "10,00", "12,00", "1,20",
                           "0,00", "0,00", "0,00", "0", "50", "", "80,00", "5,00", "4,00", "01", "80,00", "1,6500", "", "",
                           arredonda ? "1,33" : "1,32", "01", "80,00", "7,6000", "", "", arredonda ? "6,09" : "6,08",
                           "3.1", "0,00"}));
        // The empty quantity leaves no gap; a null rate is an empty field.
        EXPECT_EQ(itens[1].field(2), "2");
        EXPECT_EQ(itens[1].field(14), "");
        // An entry: its item as 0200 codes it (the product of its material, a product's material),
        // PIS and COFINS null as 0 and always rounded.
        EXPECT_EQ(itens[2].field(2), "1");
        EXPECT_EQ(itens[2].field(3), "601");
        EXPECT_EQ(itens[2].field(26), "0,00");
        EXPECT_EQ(itens[2].field(30), "1,33");
        EXPECT_EQ(itens[2].field(36), "0,00");
        // Model 01 exits carry the empty ISSQN line under every item (and their volumes, none here).
        EXPECT_EQ(grupoDoDocumento("201"), (Strings{"C100", "C160", "C170", "C172", "C170", "C172", "C190", "C190", "C190"}));
        EXPECT_EQ(registros("C172")[0].fields, (Strings{"C172", "0", "0", "0"}));
        // The item's account, which no chart holds, is listed in 0500 by its code.
        EXPECT_EQ(linha("0500").fields, (Strings{"0500", linha("0500").field(2), "09", "A", linha("0500").field(5),
                                                 "3.1", "3.1"}));
    }
}

// An exit of a material the sales module has no product for (a raw material sold or returned):
// C170 names it by its material, as 0200 lists it, in every layout.
TEST_F(BlocoCItens, AnExitOfAMaterialWithoutProductNamesItsMaterial)
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_tipo_item,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES (501, 'FARINHA', 'M', 'CX', 0, 1, 'A', '2019-01-01')");
    for (const std::string l : {"014", "015", "016"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 203, .modelo = "01"});
        item(203, 1, "codigo_material = 501, codigo_produto = NULL");

        gera(leiaute);

        confereGuia();
        EXPECT_EQ(registros("C170").at(0).field(3), "M501");
        ASSERT_EQ(registros("0200").size(), 1u);
        EXPECT_EQ(registros("0200")[0].field(2), "M501");
    }
}

// An item stored without a unit: C170 writes the unit of its material's product, or of its own
// product when it names no material, which 0190 lists.
TEST_F(BlocoCItens, AnItemWithoutUnitTakesTheUnitOfItsProduct)
{
    for (const std::string l : {"014", "016"})
        for (const char* semUnidade : {"unidade_medida = NULL", "unidade_medida = NULL, codigo_material = NULL"}) {
            SCOPED_TRACE(l + ": " + semUnidade);
            leiaute = l;
            exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
            nota({.id = 204, .modelo = "01"});
            item(204, 1, semUnidade);

            gera(leiaute);

            confereGuia();
            EXPECT_EQ(registros("C170").at(0).field(6), "CX");
            ASSERT_EQ(registros("0190").size(), 1u);
            EXPECT_EQ(registros("0190")[0].field(2), "CX");
        }
}

TEST_F(BlocoCItens, AnalyticTotalsGroupTheItemsAndTheirFundFollowsEachLine)
{
    nota({.id = 301});
    item(301, 1, "valor_contabil = 100.005, base_calculo_icms = 100, valor_icms = 12, valor_fcp_uf_destino = 2,"
                 " valor_reducao_base_calculo = 0.125, base_calculo_icms_st = 10, valor_icms_st = 1.5, aliquota_ipi = 0,"
                 " valor_ipi = 3");
    // An ST value without its base and an IPI value without its rate count in no total.
    item(301, 2, "valor_contabil = 50, base_calculo_icms = 50, valor_icms = 6, valor_fcp_uf_destino = 1,"
                 " aliquota_ipi = 10, valor_ipi = 5, valor_icms_st = 0.7");
    item(301, 3, "cst_icms = '060', cfop = '5405', aliquota_icms = 0, valor_fcp_uf_destino = 0.5");
    // The same fund on an interstate sale with DIFAL goes to C101, not to C191.
    nota({.id = 302});
    item(302, 1, "valor_fcp_uf_destino = 2, valor_icms_inter_uf_destino = 6, aliq_icms_interna_uf_destino = 18");
    gera();
    confereGuia();

    EXPECT_EQ(grupoDoDocumento("301"), (Strings{"C100", "C170", "C170", "C170", "C190", "C191", "C190", "C191"}));
    // The document's ST and IPI are the sums of its analytic lines.
    const EfdLine documento = registros("C100")[0];
    EXPECT_EQ(documento.field(23), "10,00");  // VL_BC_ICMS_ST
    EXPECT_EQ(documento.field(24), "1,50");   // VL_ICMS_ST
    EXPECT_EQ(documento.field(25), "5,00");   // VL_IPI
    const auto totais = registros("C190");
    EXPECT_EQ(totais[0].fields, (Strings{"C190", "000", "5102", "12,00", "150,01", "150,00", "18,00", "10,00", "1,50",
                                         "0,13", "5,00", ""}));
    EXPECT_EQ(totais[1].fields, (Strings{"C190", "060", "5405", "0,00", "100,00", "0,00", "0,00", "0,00", "0,00",
                                         "0,00", "0,00", ""}));
    const auto fundo = registros("C191");
    ASSERT_EQ(fundo.size(), 2u);
    EXPECT_EQ(fundo[0].fields, (Strings{"C191", "3,00", "0,00", "0,00"}));
    EXPECT_EQ(fundo[1].fields, (Strings{"C191", "0,00", "0,00", "0,50"}));
    EXPECT_EQ(grupoDoDocumento("302"), (Strings{"C100", "C101", "C170", "C190"}));
}

class BlocoCAjustes : public BlocoCItens {
protected:
    void mes()
    {
        exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'O'");
        exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
             " codigo_ajuste_dif_aliquota) VALUES (1, 'USO E CONSUMO', 'MS10000001')");
        exec("INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')");
        // An entry with a rate differential and a presumed credit, two observations.
        nota({.id = 401, .tipo = 0, .entidade = 71}, "categoria = 1");
        item(401, 1, "diferencial_aliquota_icms = 1, base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 5,"
                     " valor_icms_diferencial = 5, base_credito_presumido = 100, aliquota_credito_presumido = 2,"
                     " valor_credito_presumido = 2");
        exec("INSERT INTO telva_fis.observacao_livro VALUES (1000001, 401, 'OUTRA OBSERVACAO'),"
             " (1000002, 401, 'Dif. Aliquota no vr de R$ 5,00')");
        // An exit with Fundersul and its observation; an exit with Fundersul and no observation.
        // The closing sums their Fundersul into its own entry, which E116 pays.
        pagaFundersul();
        nota({.id = 402}, "categoria = 1");
        item(402, 1, "valor_fundersul = 1.239");
        exec("INSERT INTO telva_fis.observacao_livro VALUES (1000003, 402,"
             " 'Recolhimento da contribuição destinada ao FUNDERSUL')");
        nota({.id = 403}, "categoria = 1");
        item(403, 1, "valor_fundersul = 2");
    }
};

TEST_F(BlocoCAjustes, AdjustmentsFollowTheFirstObservationOfTheirDocument)
{
    mes();
    exec("UPDATE telva_fis.apuracao_icms SET gera_registro_c197 = 1");
    creditosDosDocumentos = "2";  // the presumed credit of C197
    gera();
    confereGuia();

    // The rate differential's observation first, its adjustments right after it, then the others.
    EXPECT_EQ(grupoDoDocumento("401"), (Strings{"C100", "C170", "C190", "C195", "C197", "C197", "C195"}));
    const auto observacoes = registros("C195");
    EXPECT_EQ(observacoes[0].fields, (Strings{"C195", "000002", "Dif. Aliquota no vr de R$ 5,00"}));
    EXPECT_EQ(observacoes[1].fields, (Strings{"C195", "000001", "OUTRA OBSERVACAO"}));
    const auto ajustes = registros("C197");
    ASSERT_EQ(ajustes.size(), 4u);
    EXPECT_EQ(ajustes[0].fields, (Strings{"C197", "MS10000001", "", "601", "100,00", "5,00", "0,00", "5,00"}));
    EXPECT_EQ(ajustes[1].fields, (Strings{"C197", "MS10000001", "CR\xC9" "DITO PRESUMIDO", "", "100,00", "2,00", "2,00", "0,00"}));
    // The Fundersul rounded to the cent, as the closing's entry sums it.
    EXPECT_EQ(grupoDoDocumento("402"), (Strings{"C100", "C170", "C190", "C195", "C197"}));
    EXPECT_EQ(ajustes[2].fields, (Strings{"C197", "MS70000002", "", "601", "0,00", "0,00", "1,24", "0,00"}));
    // The exit without an observation takes the Fundersul text that 0460 lists, its adjustment under it.
    EXPECT_EQ(grupoDoDocumento("403"), (Strings{"C100", "C170", "C190", "C195", "C197"}));
    const std::string texto = "Recolhimento da contribui\xE7\xE3o destinada ao FUNDERSUL";
    EXPECT_EQ(observacoes[2].fields, (Strings{"C195", "000003", texto}));
    EXPECT_EQ(observacoes[3].fields, (Strings{"C195", "FUNDER", texto}));
    EXPECT_EQ(ajustes[3].fields, (Strings{"C197", "MS70000002", "", "601", "0,00", "0,00", "2,00", "0,00"}));
    EXPECT_THAT(registros("0460"),
                testing::Contains(testing::Field(&EfdLine::fields, (Strings{"0460", "FUNDER", texto}))));
    // DEB_ESP carries the documents' Fundersul, and E116 pays the closing's entry of the same amount.
    EXPECT_EQ(linha("E110").field(15), "3,24");
    EXPECT_EQ(registros("E116").back().field(3), "3,24");
}

TEST_F(BlocoCAjustes, BeforeLayout016ThePresumedCreditAndTheItemsOwnCodeHaveNoLine)
{
    leiaute = "015";
    mes();
    exec("UPDATE telva_fis.apuracao_icms SET gera_registro_c197 = 1");
    // An item code of its own is not read before 016: the category's stands.
    exec("UPDATE telva_nfe.item_nota SET cod_ajuste_difal = 'MS99999999' WHERE id_nota_fiscal = 401");
    gera("015");
    confereGuia();

    const auto ajustes = registros("C197");
    ASSERT_EQ(ajustes.size(), 3u);
    EXPECT_EQ(ajustes[0].field(2), "MS10000001");
    EXPECT_EQ(ajustes[0].field(3), "");
    EXPECT_EQ(ajustes[1].field(2), "MS70000002");
    EXPECT_EQ(ajustes[2].field(2), "MS70000002");
}

// Two equal Fundersul items of an exit are two amounts, summed on the line of their code and
// item; an exit whose category is no order category pays its Fundersul in the closing, and the
// file carries it too: DEB_ESP and E116 agree.
TEST_F(BlocoCAjustes, FundersulOfEveryExitItemIsOneLinePerCodeAndItem)
{
    pagaFundersul();
    nota({.id = 404});
    item(404, 1, "valor_fundersul = 1.5");
    item(404, 2, "valor_fundersul = 1.5");
    gera();
    confereGuia();

    EXPECT_EQ(grupoDoDocumento("404"), (Strings{"C100", "C170", "C170", "C190", "C195", "C197"}));
    EXPECT_EQ(registros("C197")[0].fields, (Strings{"C197", "MS70000002", "", "601", "0,00", "0,00", "3,00", "0,00"}));
    EXPECT_EQ(linha("E110").field(15), "3,00");
    EXPECT_EQ(registros("E116").back().field(3), "3");
}

// The Fundersul of an item without a product names the item by the code 0200 lists for it.
TEST_F(BlocoCAjustes, FundersulOfAnItemWithoutProductNamesItsMaterial)
{
    pagaFundersul();
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_tipo_item,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES (501, 'FARINHA', 'M', 'CX', 0, 1, 'A', '2019-01-01')");
    nota({.id = 405});
    item(405, 1, "codigo_material = 501, codigo_produto = NULL, valor_fundersul = 1");
    gera();
    confereGuia();

    EXPECT_EQ(registros("C197").at(0).fields, (Strings{"C197", "MS70000002", "", "M501", "0,00", "0,00", "1,00", "0,00"}));
    bool listado = false;
    for (const EfdLine& item : registros("0200"))
        listado = listado || item.field(2) == "M501";
    EXPECT_TRUE(listado);
}

// From 016 on an exit whose only adjustment is a presumed credit and that has no observation
// takes the presumed-credit text that 0460 lists, its adjustment under it; before 016 the
// presumed credit has no line, so the exit has no observation either.
TEST_F(BlocoCAjustes, PresumedCreditWithoutAnObservationHangsUnderItsText)
{
    for (const std::string l : {"016", "015"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 405});
        item(405, 1, "base_credito_presumido = 100, aliquota_credito_presumido = 2, valor_credito_presumido = 2,"
                     " cod_ajuste_credito_presumido = 'MS10000002'");
        exec("UPDATE telva_fis.apuracao_icms SET gera_registro_c197 = 1");
        creditosDosDocumentos = l == "016" ? "2" : "0";
        gera(l);
        confereGuia();

        const std::string texto = "Cr\xE9" "dito presumido do ICMS";
        if (l == "016") {
            EXPECT_EQ(grupoDoDocumento("405"), (Strings{"C100", "C170", "C190", "C195", "C197"}));
            EXPECT_EQ(registros("C195")[0].fields, (Strings{"C195", "CREDPR", texto}));
            EXPECT_EQ(registros("C197")[0].fields,
                      (Strings{"C197", "MS10000002", "CR\xC9" "DITO PRESUMIDO", "", "100,00", "2,00", "2,00", "0,00"}));
            EXPECT_EQ(registros("0460").size(), 1u);
            EXPECT_EQ(linha("0460").fields, (Strings{"0460", "CREDPR", texto}));
        } else {
            EXPECT_EQ(grupoDoDocumento("405"), (Strings{"C100", "C170", "C190"}));
            EXPECT_TRUE(registros("0460").empty());
        }
    }
}


// A text of blanks and line breaks is no observation in any layout: 0460 and 0450 do not list it,
// C195 and C110 do not carry it; an exit whose adjustment needed an observation takes the
// generated text.
TEST_F(BlocoCAjustes, ABlankObservationIsNoneAndTheGeneratedTextTakesItsPlace)
{
    pagaFundersul();
    for (const std::string l : {"016", "015", "014"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_fis.observacao_livro; DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 406}, "observacoes = E'\\r\\n'");
        item(406, 1, "valor_fundersul = 2");
        nota({.id = 407}, "observacoes = E' \\n  '");
        item(407, 1);
        exec("INSERT INTO telva_fis.observacao_livro VALUES (1000006, 406, E' \\r\\n '), (1000007, 407, '   '),"
             " (1000008, 407, E'\\n'), (1000009, 407, '')");
        gera(l);
        confereGuia();

        const std::string texto = "Recolhimento da contribui\xE7\xE3o destinada ao FUNDERSUL";
        EXPECT_EQ(grupoDoDocumento("406"), (Strings{"C100", "C170", "C190", "C195", "C197"}));
        EXPECT_EQ(linha("C195").fields, (Strings{"C195", "FUNDER", texto}));
        EXPECT_EQ(grupoDoDocumento("407"), (Strings{"C100", "C170", "C190"}));
        EXPECT_EQ(registros("0460").size(), 1u);
        EXPECT_EQ(linha("0460").fields, (Strings{"0460", "FUNDER", texto}));
        EXPECT_TRUE(registros("0450").empty());
    }
}

// An entry whose adjustments have no observation of its own takes the one the file generates, as
// an exit does: the rate differential's text, or from 016 on, for an entry with only a presumed
// credit, that credit's text. 0460 lists each code once, and the settlement counts what C197 says.
TEST_F(BlocoCAjustes, AnEntryWithoutAnObservationTakesTheGeneratedText)
{
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'O'");
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
         " codigo_ajuste_dif_aliquota) VALUES (1, 'USO E CONSUMO', 'MS10000001')");
    for (const std::string l : {"016", "015", "014"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_fis.observacao_livro; DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 408, .tipo = 0, .entidade = 71}, "categoria = 1");
        item(408, 1, "diferencial_aliquota_icms = 1, base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 5,"
                     " valor_icms_diferencial = 5");
        exec("INSERT INTO telva_fis.observacao_livro VALUES (1000010, 408, '  ')");
        nota({.id = 409, .tipo = 0, .entidade = 71}, "categoria = 1");
        item(409, 1, "base_credito_presumido = 100, aliquota_credito_presumido = 2, valor_credito_presumido = 2");
        exec("UPDATE telva_fis.apuracao_icms SET gera_registro_c197 = 1");
        creditosDosDocumentos = l == "016" ? "2" : "0";
        gera(l);
        confereGuia();

        const std::string diferencial = "Diferencial de al\xEDquota do ICMS";
        const std::string presumido = "Cr\xE9" "dito presumido do ICMS";
        EXPECT_EQ(grupoDoDocumento("408"), (Strings{"C100", "C170", "C190", "C195", "C197"}));
        const auto observacoes = registros("C195");
        const auto ajustes = registros("C197");
        ASSERT_FALSE(ajustes.empty());
        EXPECT_EQ(observacoes[0].fields, (Strings{"C195", "DIFALQ", diferencial}));
        EXPECT_EQ(ajustes[0].fields, (Strings{"C197", "MS10000001", "", "601", "100,00", "5,00", "0,00", "5,00"}));
        if (l == "016") {
            EXPECT_EQ(grupoDoDocumento("409"), (Strings{"C100", "C170", "C190", "C195", "C197"}));
            ASSERT_EQ(ajustes.size(), 2u);
            EXPECT_EQ(observacoes[1].fields, (Strings{"C195", "CREDPR", presumido}));
            EXPECT_EQ(ajustes[1].fields,
                      (Strings{"C197", "MS10000001", "CR\xC9" "DITO PRESUMIDO", "", "100,00", "2,00", "2,00", "0,00"}));
            EXPECT_EQ(registros("0460").size(), 2u);
            EXPECT_THAT(registros("0460"),
                        testing::Contains(testing::Field(&EfdLine::fields, (Strings{"0460", "CREDPR", presumido}))));
        } else {
            EXPECT_EQ(grupoDoDocumento("409"), (Strings{"C100", "C170", "C190"}));
            EXPECT_EQ(registros("0460").size(), 1u);
        }
        EXPECT_THAT(registros("0460"),
                    testing::Contains(testing::Field(&EfdLine::fields, (Strings{"0460", "DIFALQ", diferencial}))));
    }
}

// An NFC-e exit has no items in the file whatever its items ask for: the guide writes no C170
// under a C100 of model 65.
TEST_F(BlocoCItens, AnNfceExitHasNoItems)
{
    for (const std::string l : {"016", "015", "014"}) {
        SCOPED_TRACE(l);
        leiaute = l;
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        nota({.id = 410, .modelo = "65"});
        item(410, 1, "geraregistroitem = 1");
        nota({.id = 411});
        item(411, 1, "geraregistroitem = 1");
        gera(l);
        confereGuia();

        EXPECT_EQ(grupoDoDocumento("410"), (Strings{"C100", "C190"}));
        EXPECT_EQ(grupoDoDocumento("411"), (Strings{"C100", "C170", "C190"}));
    }
}

}
}

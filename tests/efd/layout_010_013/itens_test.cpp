// The item catalogue of block 0 in layouts 010 to 013: the units and items of the period's
// documents, once each; an item without NCM (blank, and reported); the bill of materials of the
// products block K reports, whose components join the catalogue; the unit conversions.

#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace efdtest {
namespace {

class Itens : public Bloco0 {
protected:
    explicit Itens(std::string leiaute = "013") : Bloco0(std::move(leiaute))
    {
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('LT', 'LITRO'), ('GAL', 'GALAO')");
        documento({.id = 1, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "KG"});
        // The product leaves in units, not in its own boxes; and again in gallons.
        documento({.id = 2, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "UN",
                   .ncm = "'19053100'"});
        documento({.id = 3, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "GAL"});
        exec("INSERT INTO telva_mat.conversao_unidade VALUES (601, 'UN', 24), (501, 'TON', 1000)");
    }
};

TEST_F(Itens, UnitsAndItemsOfTheDocumentsOnceEachWithTheirConversions)
{
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // The material's own unit too, since the document's differs; LT, which nothing names, is not listed.
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "GAL", "KG", "UN"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"}));
    EXPECT_EQ(withCode(linhas(), "0200")[0].fields, (Strings{"0200", "601", "BISCOITO CX 24", "", "", "CX", "04",
                                                             "19053100", "", "19", "", "12,00", ""}));
    // A material without product is a material for use and consumption.
    EXPECT_EQ(withCode(linhas(), "0200")[1].field(7), "07");
    // The conversion of the unit the product left in, right after its item; none for a unit unused.
    const Strings codigos = codesOf(linhas());
    const auto item = std::find(codigos.begin(), codigos.end(), "0200");
    ASSERT_NE(item, codigos.end());
    EXPECT_EQ(*(item + 1), "0220");
    EXPECT_EQ(linha("0220").fields, (Strings{"0220", "UN", "24"}));
}

// A unit that only a document without item lines carries (a transport taken, in tonnes of the
// flour) has no conversion in the file, as it has no unit line.
TEST_F(Itens, AUnitOfADocumentWithoutItemLinesHasNoConversion)
{
    documento({.id = 4, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "TON",
               .modelo = "57"});
    exec("UPDATE telva_nfe.nota_fiscal SET registro_efd = 'D100' WHERE id_nota_fiscal = 4");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(campos("0220", 2), (Strings{"UN"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "GAL", "KG", "UN"}));
}

class ItensLeiaute010 : public Itens {
protected:
    ItensLeiaute010() : Itens("010") {}
};

TEST_F(ItensLeiaute010, ItemsTakeTheDocumentsUnitAndHaveNoConversionsNorCest)
{
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(campos("0190", 2), (Strings{"GAL", "KG", "UN"}));
    EXPECT_EQ(withCode(linhas(), "0200")[0].fields.size(), 12u);
    // One of the documents' units, not the material's boxes.
    EXPECT_THAT(withCode(linhas(), "0200")[0].field(6), testing::AnyOf("UN", "GAL"));
    EXPECT_TRUE(withCode(linhas(), "0220").empty());
}

TEST_F(Itens, ItemWithoutNcmHasItBlankAndGoesToTheReport)
{
    documento({.id = 4, .tipo = 1, .entidade = 70, .material = "701", .produto = "701", .unidade = "KG"});
    exec("UPDATE telva_nfe.item_nota SET ncm = '99999999' WHERE id_item_nota = 201");
    user->queueAnswer(ui::ModalResult::No);

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    const auto itens = withCode(linhas(), "0200");
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].field(8), "");  // 601: eight nines
    EXPECT_EQ(itens[1].field(8), "");  // 701: none, and no marker in its place
    EXPECT_EQ(scalar("SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in WHERE chave = 8"),
              "I701");
    EXPECT_EQ(user->messages().front().text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
}

TEST_F(Itens, CestOnlyFromTheStartOfItsValidity)
{
    exec("UPDATE telva_mat.classificacao_fiscal SET cest = '17.030.00' WHERE id_classificacao_fiscal = 1");
    const std::string ano = std::to_string(anoDe(leiaute));
    for (const auto& [vigencia, cest] : {std::pair{std::string("NULL"), ""},
                                         std::pair{"'" + ano + "-01-01'", "1703000"},
                                         std::pair{"'" + ano + "-01-02'", ""}}) {
        exec("UPDATE telva.config_telva SET inicio_vigencia_codigo_cest = " + vigencia);
        gera();
        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
        EXPECT_EQ(withCode(linhas(), "0200")[0].field(13), cest) << vigencia;
    }
}

// 1400 names the farmers' deliveries of the state by their DIPAM code, an item of the state's
// table: block 0 lists the same items with the register or without it.
TEST_F(Itens, TheDipamCodeOfRegister1400IsNoItemOfBlock0)
{
    exec("UPDATE telva_fin.cidade SET codigo_gia = 1 WHERE id_cidade = 9001");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
         " endereco, numero, bairro) VALUES (76, 76, 'PRODUTOR RURAL', 'F', '11144477735', 'MS', 9001, 'SITIO', '1',"
         " 'ZONA RURAL')");
    documento({.id = 5, .tipo = 0, .entidade = 76, .material = "701", .produto = "701", .unidade = "KG"});
    exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE', categoria = 77 WHERE id_nota_fiscal = 5");
    exec("INSERT INTO telva_fis.parametro_dipam VALUES (1, 'E', 77, 'DIPAM77')");

    for (const int opcao : {0, 1}) {
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = " + std::to_string(opcao));
        gera();
        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
        EXPECT_EQ(campos("0200", 2), (Strings{"601", "701", "M501"})) << opcao;
        EXPECT_EQ(campos("1400", 2), opcao == 1 ? Strings{"DIPAM77"} : Strings{}) << opcao;
    }
}

class FichaTecnica : public Itens {
protected:
    FichaTecnica()
    {
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (3, 'PRODUTO', '03')");
        exec("UPDATE telva_mat.material SET codigo_tipo_item = 3 WHERE codigo_material = 601");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('G', 'GRAMA')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, situacao,"
             " data_criacao) VALUES (502, 'SAL', 'M', 'G', 'A', '2010-01-01'), (503, 'FILME', 'M', 'UN', 'A', '2010-01-01')");
        // The biscuit's recipe: flour, a sub-recipe (the soy's: salt) and a film that is not consumed.
        exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('601'), ('701')");
        exec("INSERT INTO telva_pcp.ficha_tecnica_item (id_ficha_tecnica_item, codigo_produto, codigo_material,"
             " quantidade, unidade_medida, tipo, codigo_produto_componente)"
             " VALUES (1, '601', 501, 2.5, 'KG', NULL, NULL),"
             " (2, '601', NULL, 1, NULL, NULL, '701'), (3, '601', 503, 1, 'UN', 'G', NULL),"
             " (4, '701', 502, 0.0125, 'G', NULL, NULL)");
    }
};

TEST_F(FichaTecnica, ProductsOfACompleteBlockKCarryTheirComponentsWhichJoinTheCatalogue)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(campos("0210", 2), (Strings{"M501", "M502"}));
    EXPECT_EQ(campos("0210", 3), (Strings{"2,500000", "0,012500"}));
    EXPECT_EQ(campos("0210", 4), (Strings{"0,0000", "0,0000"}));
    // The salt no document names is an item of the file, and its unit too.
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501", "M502"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "G", "GAL", "KG", "UN"}));
}

TEST_F(FichaTecnica, WithoutACompleteBlockKNoComponent)
{
    for (const char* opcoes : {"gera_bloco_k = 0, bloco_k_completo = 0", "gera_bloco_k = 1, bloco_k_completo = 2"}) {
        exec(std::string("UPDATE telva_fis.apuracao_icms SET ") + opcoes);
        gera();
        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
        EXPECT_TRUE(withCode(linhas(), "0210").empty()) << opcoes;
        EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"})) << opcoes;
    }
}

}
}

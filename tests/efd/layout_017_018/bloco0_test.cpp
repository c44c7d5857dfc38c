// Block 0 over a small month: participants once each, the tax-substitute registrations of
// the ST states, the item rules of 0200, 0205 and 0220, the registration check on the run,
// and the CIAP gate of 0300, 0305, 0500 and 0600 (a CIAP account an item names listed once).

#include "tests/efd/layout_017_018/bloco0_fixture.hpp"

#include "shell/state_registration.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "tests/efd/engine/campos_0150.hpp"
#include "tests/support/bens_ciap.hpp"

#include <filesystem>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(Bloco0, ParticipantsOnceEachAndTheStatesOfTheirSTSales)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX", .aliquotaSt = 18});
    documento({.id = 2, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX", .aliquotaSt = 18});
    documento({.id = 3, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX", .aliquotaSt = 19});
    documento({.id = 4, .tipo = 0, .entidade = 72, .material = "501", .produto = "501", .unidade = "KG"});
    // Cancelled: neither its participant nor its item is listed.
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, uf) VALUES (73, 'CANCELADO LTDA', 'J', 'SP')");
    documento({.id = 5, .tipo = 1, .entidade = 73, .material = "701", .produto = "701", .unidade = "TON",
               .situacaoNfe = "C"});
    exec("INSERT INTO telva_fis.substituto_tributario VALUES (1, 'SP', '110.042.490.114'), (1, 'PR', '1234567850'),"
         " (1, 'MS', '283456787')");

    gera();

    EXPECT_EQ(campos("0150", 2), (Strings{"70", "71", "72"}));
    EXPECT_EQ(campos("0150", 6), (Strings{"", "", "12345678909"}));  // the natural person's CPF
    EXPECT_EQ(campos("0015", 2), (Strings{"PR", "SP"}));             // never the company's own state
    EXPECT_EQ(campos("0015", 3), (Strings{"1234567850", "110042490114"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG"}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(Bloco0, ItemRulesOfTheItemTable)
{
    // 601 changed its description twice in the month: one 0205 with the first former text.
    exec("INSERT INTO telva.parametro_log VALUES"
         " (1, 'PRODUTO', 'DESCRICAO', '601', 'BISCOITO', 'BISCOITO CX', '2023-06-01'),"
         " (2, 'PRODUTO', 'DESCRICAO', '601', 'BISCOITO CX', 'BISCOITO CAIXA', '2024-01-05'),"
         " (3, 'PRODUTO', 'DESCRICAO', '601', 'BISCOITO CAIXA', 'BISCOITO CX 24', '2024-01-20')");
    // 701 is kept in KG and sold in tonnes; 900 has no material; 501 has no NCM anywhere.
    exec("INSERT INTO telva_mat.conversao_unidade VALUES (701, 'TON', 1000)");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 2, .tipo = 1, .entidade = 70, .material = "701", .produto = "701", .unidade = "TON",
               .ncm = "'12019000'"});
    documento({.id = 3, .tipo = 1, .entidade = 70, .material = "NULL", .produto = "900", .unidade = "UN",
               .ncm = "'99999999'"});
    documento({.id = 4, .tipo = 0, .entidade = 71, .material = "501", .produto = "501", .unidade = "KG"});

    gera();

    const auto lines = linhas();
    Strings sequence;
    for (const auto& line : lines)
        if (line.code() >= "0200" && line.code() <= "0220")
            sequence.push_back(line.code() + " " + line.field(2));
    EXPECT_EQ(sequence, (Strings{"0200 601", "0205 BISCOITO CX", "0200 701", "0220 TON", "0200 900", "0200 M501"}));
    // The change that set the former text lies before the period: valid from the item's creation.
    EXPECT_EQ(linha("0205").field(3), "01012020");
    EXPECT_EQ(linha("0205").field(4), "05012024");
    EXPECT_EQ(linha("0220").field(3), "1000");
    // COD_NCM: the product class's, blank for eight nines, blank (no marker) when missing.
    EXPECT_EQ(campos("0200", 8), (Strings{"19053100", "12019000", "", ""}));
    EXPECT_EQ(campos("0200", 7), (Strings{"04", "04", "04", "07"}));
    // The material without NCM is a type "07" (use and consumption), which needs none; a
    // product without NCM goes to the report under key 8.
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva.clausula_in WHERE chave IN (8, 9)"), "0");
    exec("UPDATE telva_nfe.item_nota SET ncm = NULL WHERE id_item_nota = 201");
    exec("UPDATE telva_mat.material SET id_classificacao_fiscal = NULL WHERE codigo_material = 701");
    gera();
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(chave || ':' || caracter || ':' || CAST(numero AS integer), ',')"
                                        " FROM telva.clausula_in WHERE chave IN (8, 9)"),
              "8:I:701");
    expectValidFrame(linhas(), Blocos018);
}

// The item's CEST (of its fiscal class) only for periods that start on or after the
// configured start of its validity; no date sets no limit.
// An item stored without a unit: C170 writes the unit of its material's product, which 0190 lists.
TEST_F(Bloco0, AnItemStoredWithoutAUnitTakesTheUnitOfItsProduct)
{
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "601", .unidade = ""});

    gera();

    EXPECT_EQ(campos("C170", 6), (Strings{"CX"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX"}));
}

TEST_F(Bloco0, CestOnlyFromTheStartOfItsValidity)
{
    exec("UPDATE telva_mat.classificacao_fiscal SET cest = '17.030.00' WHERE id_classificacao_fiscal = 1");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    for (const auto& [vigencia, cest] : {std::pair{"NULL", "1703000"}, std::pair{"'2024-01-01'", "1703000"},
                                         std::pair{"'2024-01-02'", ""}}) {
        exec(std::string("UPDATE telva.config_telva SET inicio_vigencia_codigo_cest = ") + vigencia);
        gera();
        EXPECT_EQ(linha("0200").field(13), cest) << vigencia;
    }
}

TEST_F(Bloco0, InvalidRegistrationWithTheCheckOnIsReported)
{
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_PATH).parent_path());
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '110042490115' WHERE id_entidade = 70");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    // The file carries the invalid registration the participant holds, which the report names.
    lacunas = {" 0150 field IE: \"110042490115\" is not a state registration of "};

    gera();
    shell::DefinePastaBibliotecaInscricao(std::nullopt);

    EXPECT_EQ(campos("0150", 7), (Strings{"110042490115", "1234567850"}));
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in"
                                        " WHERE chave = 7"),
              "I70");
}

TEST_F(Bloco0, FieldsLongerThanTheGuideAllowsAreBlankAndReported)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    exec(camposLongosDe(70));
    user->queueAnswer(ui::ModalResult::No);

    gera();

    esperaCamposLongosEmBrancoERelatados(linhas(), host,
                                         efd::engine::SqlSource::resources(efd::layout018::SqlPrefix).text("Q_Inscricao"),
                                         "018", {.cnpj = {"", "33444555000181"}, .ie = {"", "1234567850"}});
    EXPECT_EQ(user->messages().front().text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
}

class Ciap : public Bloco0 {
protected:
    Ciap()
    {
        testsupport::cadastraBensCiap(host);
        exec("INSERT INTO telva_fis.conta_corrente_ciap VALUES (1, 2, '2024-01-15', 10)");
    }
};

TEST_F(Ciap, WithoutACiapRowBlockZeroHasNoneOfItsRegisters)
{
    // The only instalment falls outside the period.
    exec("UPDATE telva_fis.conta_corrente_ciap SET data_movimento = '2024-02-15'");
    gera();

    for (const char* code : {"0300", "0305", "0500", "0600"})
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
}

TEST_F(Ciap, WithACiapRowTheGoodsTheirCentreAndAccountAreListed)
{
    gera();

    EXPECT_EQ(campos("0300", 2), (Strings{"MAQ-1", "MAQ-1-M"}));  // the principal of the moved component too
    EXPECT_EQ(campos("0300", 3), (Strings{"1", "2"}));
    EXPECT_EQ(campos("0300", 5), (Strings{"", "MAQ-1"}));
    EXPECT_EQ(campos("0305", 3), (Strings{"LINHA 1", "."}));
    EXPECT_EQ(campos("0305", 4), (Strings{"120", "60"}));
    EXPECT_EQ(campos("0500", 6), (Strings{"1.2.3.01"}));
    EXPECT_EQ(campos("0500", 4), (Strings{"A"}));
    EXPECT_EQ(campos("0600", 3), (Strings{"CC-1"}));
    // The good's supplier is no participant: without an entry document no G130 names it.
    EXPECT_TRUE(campos("0150", 2).empty());
}

TEST_F(Ciap, AnAccountOfTheCiapThatAnItemNamesIsListedOnce)
{
    documento({.id = 41, .tipo = 0, .entidade = 71, .material = "701", .produto = "701", .unidade = "KG"});
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '1.2.3.01' WHERE id_nota_fiscal = 41");

    gera();

    EXPECT_EQ(campos("C170", 37), (Strings{"1.2.3.01"}));
    EXPECT_EQ(campos("0500", 6), (Strings{"1.2.3.01"}));
    EXPECT_EQ(campos("0500", 7), (Strings{"MAQUINAS"}));
}

}
}

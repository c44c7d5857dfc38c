// Block 0 of layouts 010 to 013: the participants staged with their registrations, the
// registrations as tax substitute in other states, the natures of operation and the texts of
// the documents, and the file that follows the guide of its layout.

#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include "shell/state_registration.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "tests/efd/engine/campos_0150.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <filesystem>

namespace efdtest {
namespace {

// Six documents give three participants. Entity 71 has an entry and a sale but is listed once; 73
// appears only on a cancelled note and 74 only on a model 65 document, so both stay out.
TEST_F(Bloco0, ParticipantsOfThePeriodOnceEachWithTheDocumentsCnpj)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
         " (73, 73, 'SO NOTA CANCELADA', 'J', '44555666000100', 'SP'), (74, 74, 'SO NFC-E', 'F', '11144477735', 'MS')");
    // This customer row lets the last check tell that the staged participant carries the customer
    // code 5070 and not just the entity's 70.
    exec("INSERT INTO telva_fin.cliente (codigo_cliente, id_entidade) VALUES (5070, 70)");
    // The NF-e carries another CNPJ of the customer than its entity.
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .cnpjCpf = "'22.333.444/0002-62'"});
    documento({.id = 2, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "KG"});
    documento({.id = 3, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 4, .tipo = 1, .entidade = 72, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 5, .tipo = 1, .entidade = 73, .material = "601", .produto = "601", .unidade = "CX",
               .situacaoNfe = "C"});
    documento({.id = 6, .tipo = 1, .entidade = 74, .material = "601", .produto = "601", .unidade = "CX",
               .modelo = "65"});

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(campos("0150", 2), (Strings{"70", "71", "72"}));
    const auto participantes = withCode(linhas(), "0150");
    // The checks below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(participantes.size(), 3u);
    // The CNPJ ends in 000262, as on the document, and not in 000181, as on entity 70. The
    // registration loses its dots.
    EXPECT_EQ(participantes[0].fields, (Strings{"0150", "70", "CLIENTE PAULISTA LTDA", "01058", "22333444000262", "",
                                                "110042490114", "3550308", "", "RUA A", "1", "", "CENTRO"}));
    // A natural person: the CPF, no registration.
    EXPECT_EQ(participantes[2].field(5), "");
    EXPECT_EQ(participantes[2].field(6), "12345678909");
    EXPECT_EQ(participantes[2].field(7), "");
    // This reads the staging table, whose rows are still there after the run, because the customer
    // code is not among the 0150 fields compared above.
    EXPECT_EQ(scalar("SELECT codigo_cliente FROM telva_nfe.temp_inscricao_estadual_0150 WHERE id_entidade_dest = 70"),
              "5070");
}

class Bloco0Leiaute010 : public Bloco0 {
protected:
    Bloco0Leiaute010() : Bloco0("010") {}
};

// The document is the same as in the layout 013 test above, with a CNPJ of its own, but here the
// entity's number ending in 000181 must win.
TEST_F(Bloco0Leiaute010, ParticipantsTakeTheEntitysCnpj)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .cnpjCpf = "'22.333.444/0002-62'"});

    gera();

    EXPECT_EQ(linha("0150").field(5), "22333444000181");
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
}

TEST_F(Bloco0, FieldsLongerThanTheGuideAllowsAreBlankAndReported)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    // Entity 71 is the control: its fields keep their normal length and must come through
    // unchanged beside the blanked ones of entity 70.
    documento({.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    exec(camposLongosDe(70));
    // Fields that are too long count as inconsistencies, so the run asks whether to show them and
    // needs an answer ready.
    user->queueAnswer(ui::ModalResult::No);

    gera();

    // The expected values follow the order of the participants: first the blanks of entity 70,
    // then the CNPJ and registration of entity 71.
    esperaCamposLongosEmBrancoERelatados(linhas(), host, efd::layout010_013::consultas().text("Q_Inscricao"), leiaute,
                                         {.cnpj = {"", "33444555000181"}, .ie = {"", "1234567850"}});
}

TEST_F(Bloco0, InvalidRegistrationWithTheCheckOnIsReportedAndOffered)
{
    // The function takes the folder of the library, hence parent_path().
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_PATH).parent_path());
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '110042490115' WHERE id_entidade = 70");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    user->queueAnswer(ui::ModalResult::No);

    gera();
    // The folder is set through a free function and would outlast this test. It is reset before
    // the assertions, since a failing ASSERT would skip anything placed after it.
    shell::DefinePastaBibliotecaInscricao(std::nullopt);

    // A rejected registration is still written to the file as it stands; the rejection shows only
    // in the report.
    EXPECT_EQ(campos("0150", 7), (Strings{"110042490115", "1234567850"}));
    // The key is a letter joined to the entity's number, cast to integer so that no decimals get
    // into the text. Entity 71 passes the check and must not be listed.
    EXPECT_EQ(scalar("SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in WHERE chave = 7"),
              "I70");
    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    EXPECT_EQ(user->messages()[1].text, "Processamento Concluído!");
}

// Of three registrations only company 1's in SP belongs in the file: the one in MS is for the
// company's own state, and the one in PR is another company's.
TEST_F(Bloco0, SubstituteRegistrationsOfTheCompanyInOtherStatesOnly)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, uf) VALUES"
         " (2, 'OUTRA EMPRESA LTDA', '99888777000100', 'MS')");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (75, 75, 'CLIENTE SUL-MATO-GROSSENSE', 'J', '55666777000181',"
         " '283456787', 'MS', 9001, 'RUA D', '4', 'CENTRO')");
    exec("INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES"
         " (1, 'SP', '110.042.490.114'), (1, 'MS', '28.345.678-7'), (2, 'PR', '1234567850')");
    // Each of the three states gets a sale with substitution, so a missing PR or MS line cannot be
    // put down to a lack of movement there.
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .aliquotaSt = 18});
    documento({.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX",
               .aliquotaSt = 18});
    documento({.id = 3, .tipo = 1, .entidade = 75, .material = "601", .produto = "601", .unidade = "CX",
               .aliquotaSt = 17});

    gera();

    ASSERT_EQ(withCode(linhas(), "0015").size(), 1u);
    EXPECT_EQ(linha("0015").fields, (Strings{"0015", "SP", "110042490114"}));
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
}

// The company is registered in SP and sells there, but the document has no substitution rate, and
// that alone must keep 0015 out.
TEST_F(Bloco0, PeriodWithoutSubstitutionHasNoSubstituteRegistration)
{
    exec("INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES"
         " (1, 'SP', '110042490114')");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_TRUE(withCode(linhas(), "0015").empty());
    // The row for 0015 has to exist and hold 0; scalar would not give "0" for a count above zero.
    EXPECT_EQ(scalar("SELECT numero FROM telva.clausula_in WHERE chave = 2 AND caracter = '0015'"), "0");
}

// One layout with the 0460 texts it must write. The length of the list is also the expected number
// of 0460 lines.
struct Textos {
    const char* leiaute;
    Strings observacoesDoLivro;  // TXT_COMPL of the 0460 lines, in file order
};

class TextosDosDocumentos : public Bloco0, public testing::WithParamInterface<Textos> {
protected:
    // GoogleTest sets the parameter before it constructs the test object, so GetParam() is already
    // valid here.
    TextosDosDocumentos() : Bloco0(GetParam().leiaute) {}
};

TEST_P(TextosDosDocumentos, NaturesObservationsAndBookTextsByTheLayoutsRule)
{
    // Seven digits are chosen so that the code has to be cut: 1234567 becomes 234567 in register
    // 0450. The blanks around the text must be trimmed.
    documento({.id = 1234567, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .observacoes = "'  PEDIDO 55  '"});
    documento({.id = 2, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "KG"});
    // Three observations under one code: two texts, one of them twice; each layout lists the code once.
    exec("INSERT INTO telva_fis.observacao_livro VALUES (10, 1234567, 'LIVRO A'), (1000010, 2, 'LIVRO' || chr(13) || 'B'),"
         " (2000010, 2, 'LIVRO' || chr(13) || 'B')");

    gera();

    EXPECT_EQ(campos("0400", 2), (Strings{"2101", "6101"}));
    EXPECT_EQ(campos("0400", 3), (Strings{"COMPRA PARA INDUSTRIALIZACAO", "VENDA DE PRODUCAO"}));
    EXPECT_EQ(linha("0450").fields, (Strings{"0450", "234567", "PEDIDO 55"}));
    // The keys 10, 1000010 and 2000010 share their last six digits, so all three come out as
    // 000010. Of their texts one line remains, LIVRO B, with the carriage return turned into a
    // blank.
    EXPECT_EQ(campos("0460", 2), Strings(GetParam().observacoesDoLivro.size(), "000010"));
    EXPECT_EQ(campos("0460", 3), GetParam().observacoesDoLivro);
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextosDosDocumentos,
                         testing::Values(Textos{"013", {"LIVRO B"}}, Textos{"012", {"LIVRO B"}},
                                         Textos{"011", {"LIVRO B"}}, Textos{"010", {"LIVRO B"}}),
                         [](const testing::TestParamInfo<Textos>& info) { return std::string("L") + info.param.leiaute; });

// An item that only the adjustment of its document names (a rate differential on an entry whose
// item the ERP keeps without an item line): 0200 lists it with its inventory unit, and 0190 that
// unit, which no written item carries; so too under the observation the file generates when the
// entry has none of its own.
struct AjusteSoDoItemCaso {
    const char* leiaute;
    // When false, the entry gets no row in observacao_livro and the file has to generate the
    // observation itself.
    bool observacaoDoLivro;
};

class AjusteSoDoItem : public Bloco0, public testing::WithParamInterface<AjusteSoDoItemCaso> {
protected:
    AjusteSoDoItem() : Bloco0(GetParam().leiaute) {}
};

TEST_P(AjusteSoDoItem, AnItemOnlyAnAdjustmentNamesHasItsInventoryUnitListed)
{
    // C197 is written only for a company with this switch on; the adjustment code then reaches the
    // entry through category 1, assigned further down.
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1 WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
         " codigo_ajuste_dif_aliquota) VALUES (1, 'USO E CONSUMO', 'MS70000001')");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    // The entry is in UN while material 501 is kept in KG, so the checks can tell the document's
    // unit from the inventory unit.
    documento({.id = 2, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "UN"});
    exec("UPDATE telva_nfe.nota_fiscal SET categoria = 1 WHERE id_nota_fiscal = 2");
    // Clearing geraregistroitem leaves the item without a C170 line, while the differential of 5,
    // which is 5 percent of 100, still calls for an adjustment.
    exec("UPDATE telva_nfe.item_nota SET geraregistroitem = 0, diferencial_aliquota_icms = 1,"
         " base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 5, valor_icms_diferencial = 5"
         " WHERE id_nota_fiscal = 2");
    if (GetParam().observacaoDoLivro)
        exec("INSERT INTO telva_fis.observacao_livro VALUES (1, 2, 'DIFAL')");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // Only the item of the sale has a line of its own; M501 shows up in C197 alone.
    EXPECT_EQ(campos("C170", 3), (Strings{"601"}));
    EXPECT_EQ(campos("C197", 4), (Strings{"M501"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"}));
    EXPECT_EQ(campos("0200", 6), (Strings{"CX", "KG"}));
    // UN must be absent: the only item in that unit has no line, and its 0200 entry uses KG.
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG"}));
}

// Layouts 011 to 013 run with the book observation, and 013 also without it.
INSTANTIATE_TEST_SUITE_P(Layouts, AjusteSoDoItem,
                         testing::Values(AjusteSoDoItemCaso{"013", true}, AjusteSoDoItemCaso{"012", true},
                                         AjusteSoDoItemCaso{"011", true}, AjusteSoDoItemCaso{"013", false}),
                         [](const testing::TestParamInfo<AjusteSoDoItemCaso>& info) {
                             // The suffix keeps the two 013 cases apart, as L013 and
                             // L013SemObservacao, because GoogleTest needs unique names within a
                             // suite.
                             return std::string("L") + info.param.leiaute
                                    + (info.param.observacaoDoLivro ? "" : "SemObservacao");
                         });

}
}

// Block 0 of layouts 014 to 016 over a small month of documents: the companies each layout
// reads, the participants and their registration check, the registrations as tax substitute,
// the units, items and conversions, the bills of materials of 014 and 015, and the CIAP
// registers. Every file is also read back against its guide.

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include "shell/state_registration.hpp"
#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "tests/efd/engine/campos_0150.hpp"
#include "tests/efd/registros.hpp"
#include "tests/support/bens_ciap.hpp"
#include "tests/support/documento_com_item.hpp"

#include <QCheckBox>

#include <filesystem>
#include <optional>


namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

using Documento = testsupport::DocumentoComItem;

// Seeds what the documents of the tests refer to: two firms (70 in SP, 71 in PR), a person (72),
// product 601 kept in boxes and raw material 501 kept in kilograms. It adds no documents; a test
// calls documento for those, then gera, then reads the file through campos and confereGuia.
class Bloco0 : public Run014_016 {
protected:
    Bloco0()
    {
        // The state rows may be there already from the base fixture, and the conflict clause lets
        // the insert pass in that case.
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35), ('PR', 'PARANA', 41)"
             " ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
             " (9002, 'SAO PAULO', 'SP', 3550308), (9003, 'CURITIBA', 'PR', 4106902)");
        // The first firm's registration is stored with dots and the person's as a word. Register
        // 0150 has to turn the one into digits only, 110042490114, and the other into an empty
        // field.
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES"
             " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22333444000181', '110.042.490.114', 'SP', 9002, 'RUA A', '1', 'CENTRO'),"
             " (71, 71, 'CLIENTE PARANAENSE LTDA', 'J', '33444555000181', '1234567850', 'PR', 9003, 'RUA B', '2', 'CENTRO'),"
             " (72, 72, 'JOSE DA SILVA', 'F', '12345678909', 'ISENTO', 'PR', 9003, 'RUA C', '3', 'BOA VISTA')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (4, 'PRODUTO ACABADO', '04'),"
             " (1, 'MATERIA PRIMA', '01')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, cest) VALUES (1, '1905.31.00', '99.999.99')");
        // The two items differ on purpose. 601 has a product code and a fiscal classification, so
        // the file names it 601 and gives its NCM; 501 has neither, so it is named M501 and its
        // NCM stays blank.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item, id_classificacao_fiscal, situacao, data_criacao) VALUES"
             " (601, 'BISCOITO', 'P', '601', 'CX', 4, 1, 'A', '2020-01-01'),"
             " (501, 'FARINHA', 'M', NULL, 'KG', 1, NULL, 'A', '2020-01-01')");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
             " ('601', 'BISCOITO CX 24', 601, 'CX', '2020-01-01')");
    }

    // A document of `leiaute`'s January with one item.
    void documento(const std::string& leiaute, const Documento& d)
    {
        // The id also serves as sequence and document number, and as the start of the item's id:
        // document 2 has item 201.
        const std::string id = std::to_string(d.id);
        // The tenth of January of the layout's year lies inside the settlement's period, so a
        // document is never left out because of its date.
        const std::string data = "'" + std::to_string(ano(leiaute)) + "-01-10'";
        // Type 1 is an exit, written with emitente 0 and CFOP 6101; type 0 is an entry, written
        // with emitente 1 and CFOP 2101.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, tipo_documento, emitente, modelo, serie,"
             " documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total, registro_efd)"
             " VALUES (" + id + ", " + id + ", " + std::to_string(d.empresa) + ", " + std::to_string(d.tipo) + ", "
             + (d.tipo == 1 ? "0" : "1") + ", '55', '1', " + id + ", " + data + ", " + data + ", "
             + std::to_string(d.entidade) + ", 'P', 'A', 100, '" + d.registro + "')");
        // Material and NCM go into the statement as they stand, so a text value has to bring its
        // own quotes. An empty product becomes NULL, which is how raw material 501 is entered.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, aliquota_icms_st)"
             " VALUES (" + id + "01, " + id + ", 1, " + d.material + ", " + (d.produto.empty() ? "NULL" : "'" + d.produto + "'")
             + ", 'ITEM', " + d.ncm + ", '" + d.unidade + "', 1, 100, 100, '" + (d.tipo == 1 ? "6101" : "2101")
             + "', 12, " + std::to_string(d.aliquotaSt) + ")");
    }

    Strings campos(const std::string& code, std::size_t field) const
    {
        // Fields count from 1 and the register code is the first, so field 2 of 0150 is the
        // participant's code and field 2 of 0200 the item's.
        return camposDoRegistro(linhas(), code, field);
    }

    // Reads the file on disk, so it has to follow a generation and judges the latest one only.
    void confereGuia() { expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016); }
};

// Three companies have one document each, with a participant of its own. Layout 016 brings in
// participant 71 and item M501 through company 2, while 014 and 015 keep to company 1. Participant
// 72, of company 3, is expected in none of them.
TEST_F(Bloco0, Layout016ReadsTheCompaniesOfItsCnpjAndTheOlderLayoutsTheCompanyAlone)
{
    for (const std::string leiaute : {"016", "015", "014"}) {
        SCOPED_TRACE(leiaute);
        // The turns use the same document ids again, so the rows of the turn before have to go
        // first.
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        documento(leiaute, {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
        documento(leiaute, {.id = 2, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "UN",
                            .empresa = 2});
        documento(leiaute, {.id = 3, .tipo = 0, .entidade = 72, .material = "501", .produto = "", .unidade = "KG",
                            .empresa = 3});
        gera(leiaute);
        confereGuia();
        EXPECT_EQ(campos("0150", 2), leiaute == "016" ? (Strings{"70", "71"}) : (Strings{"70"}));
        EXPECT_EQ(campos("0200", 2), leiaute == "016" ? (Strings{"601", "M501"}) : (Strings{"601"}));
    }
}

// Block 0 lists the items, units and natures that an item line of the file names: a document
// whose item has no line of its own brings none of them, beside an exit whose C170 names its own.
TEST_F(Bloco0, AnItemWithoutALineOfItsOwnIsNotListed)
{
    // The ajuste member is an SQL assignment that turns document 2 into the case under test, and
    // registro is the register that the document is filed under.
    struct Caso {
        const char* nome;
        int tipo;
        const char* registro;
        const char* ajuste;
    };
    for (const Caso& caso : {Caso{"NFC-e", 1, "C100", "modelo = '65'"},
                             Caso{"below a thousandth", 0, "C100", "quantidade = 0.0004"},
                             Caso{"transport of model 57", 1, "D100", "modelo = '57'"},
                             Caso{"communication entry", 0, "D500", "modelo = '22'"}}) {
        SCOPED_TRACE(caso.nome);
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        documento("016", {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
        documento("016", {.id = 2, .tipo = caso.tipo, .entidade = 71, .material = "501", .produto = "", .unidade = "UN",
                          .registro = caso.registro});
        const std::string ajuste = caso.ajuste;
        // Searching from position 0 only makes this a test of the prefix: "quantidade = 0.0004"
        // goes to the item table, and the assignments to modelo go to the document table.
        const char* tabela = ajuste.rfind("quantidade", 0) == 0 ? "telva_nfe.item_nota" : "telva_nfe.nota_fiscal";
        exec(std::string("UPDATE ") + tabela + " SET " + ajuste + " WHERE id_nota_fiscal = 2");
        // a nature of its own, which no C170 line names
        exec(std::string("UPDATE telva_nfe.item_nota SET cfop = '") + (caso.tipo == 1 ? "5102" : "1102")
             + "' WHERE id_nota_fiscal = 2");
        gera();
        confereGuia();
        // All three lists hold the data of document 1 alone. If document 2 leaked in, M501, a
        // second unit and CFOP 5102 or 1102 would show up here.
        EXPECT_EQ(campos("0200", 2), (Strings{"601"}));
        EXPECT_EQ(campos("0190", 2), (Strings{"CX"}));
        EXPECT_EQ(campos("0400", 2), (Strings{"6101"}));
    }
}

// An item that only the adjustment of its document names (a rate differential on an entry whose
// item has no item line: a goods document without C170, a transport document): 0200 lists it
// with its inventory unit, and 0190 that unit; so too under the observation the file generates
// when the entry has none of its own (a blank one is none).
TEST_F(Bloco0, AnItemOnlyAnAdjustmentNamesHasItsInventoryUnitListed)
{
    // Both adjustment registers are switched on, C197 for goods and D197 for transport, since the
    // cases below cover documents of both blocks.
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'I', gerar_registro_d197 = 1,"
         " cons_dif_aliquota_d197 = 'I' WHERE codigo_empresa = 1");
    // The adjustment code comes from the category, which the entries of the cases take through
    // categoria = 1.
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
         " codigo_ajuste_dif_aliquota) VALUES (1, 'USO E CONSUMO', 'MS70000001')");
    struct Caso {
        const char* registro;
        const char* modelo;
        const char* cfop;
        const char* observacao;  // the entry's book observation, none when empty
    };
    // The observation has three forms: a text, a blank text and no row at all. The last two have
    // to give the same result, the observation code that the file generates itself.
    for (const std::string leiaute : {"016", "015", "014"})
        for (const Caso& caso : {Caso{"C100", "55", "2556", "'DIFAL'"}, Caso{"C100", "55", "2556", "'  '"},
                                 Caso{"C100", "55", "2556", ""}, Caso{"D100", "57", "2353", "'DIFAL'"},
                                 Caso{"D100", "57", "2353", ""}}) {
            SCOPED_TRACE(leiaute + " " + caso.registro + " " + caso.observacao);
            exec("DELETE FROM telva_fis.observacao_livro; DELETE FROM telva_nfe.item_nota;"
                 " DELETE FROM telva_nfe.nota_fiscal");
            documento(leiaute, {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
            documento(leiaute, {.id = 2, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "UN",
                                .registro = caso.registro});
            exec(std::string("UPDATE telva_nfe.nota_fiscal SET categoria = 1, modalidade_frete = 0, modelo = '")
                 + caso.modelo + "' WHERE id_nota_fiscal = 2");
            // The quantity is below a thousandth, which keeps the item out of C170, so only the
            // adjustment can name it. The amounts agree with each other: 5 percent of 100 is 5.
            exec(std::string("UPDATE telva_nfe.item_nota SET quantidade = 0.0004, diferencial_aliquota_icms = 1,"
                             " base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 5,"
                             " valor_icms_diferencial = 5, cfop = '") + caso.cfop + "' WHERE id_nota_fiscal = 2");
            const bool propria = std::string(caso.observacao) == "'DIFAL'";
            // The text carries its own SQL quotes, so the blank observation is not an empty string
            // here and still gets its row; only the truly empty case inserts none.
            if (*caso.observacao)
                exec(std::string("INSERT INTO telva_fis.observacao_livro VALUES (1, 2, ") + caso.observacao + ")");
            gera(leiaute);
            confereGuia();
            // The block letter comes from the register: C100 leads to C195 and C197, D100 to D195
            // and D197.
            const std::string bloco = std::string(caso.registro).substr(0, 1);
            EXPECT_EQ(campos("C170", 3), (Strings{"601"}));
            // An observation of the entry's own is numbered, 000001 for the first; otherwise the
            // generated code DIFALQ stands in 195.
            EXPECT_EQ(campos(bloco + "195", 2), (Strings{propria ? "000001" : "DIFALQ"}));
            EXPECT_EQ(campos(bloco + "197", 4), (Strings{"M501"}));
            EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"}));
            // The entry was made in UN, but no item line carries that unit. KG is listed because
            // it is the unit that material 501 is kept in.
            EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG"}));
        }
}

// The Fundersul of an exit is in C197 whatever the company's option for it, so an item only that
// adjustment names (an exit without item lines) is an item of 0200 all the same.
TEST_F(Bloco0, AnItemOnlyTheFundersulNamesIsListedWhateverTheAdjustmentOption)
{
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 0 WHERE codigo_empresa = 1");
    pagaFundersul();
    // Product 602 is kept in KG while its document below uses UN, so the unit in 0190 shows which
    // of the two was taken.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_tipo_item, id_classificacao_fiscal, situacao, data_criacao) VALUES"
         " (602, 'BOLACHA', 'P', '602', 'KG', 4, 1, 'A', '2020-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
         " ('602', 'BOLACHA KG', 602, 'KG', '2020-01-01')");
    for (const std::string leiaute : {"016", "014"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        documento(leiaute, {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
        documento(leiaute, {.id = 2, .tipo = 1, .entidade = 70, .material = "602", .produto = "602", .unidade = "UN"});
        // With geraregistroitem at 0 the exit has no item line, and the Fundersul amount is what
        // still gives it an adjustment.
        exec("UPDATE telva_nfe.item_nota SET geraregistroitem = 0, valor_fundersul = 3 WHERE id_nota_fiscal = 2");
        gera(leiaute);
        confereGuia();
        EXPECT_EQ(campos("C170", 3), (Strings{"601"}));
        EXPECT_EQ(campos("C195", 2), (Strings{"FUNDER"}));
        EXPECT_EQ(campos("C197", 4), (Strings{"602"}));
        // 602 is listed although the C197 option is off: it follows the adjustment that the file
        // really holds and not the company's setting.
        EXPECT_EQ(campos("0200", 2), (Strings{"601", "602"}));
        EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG"}));
    }
}

TEST_F(Bloco0, ParticipantLinesCarryTheEntityAsTheFileNeedsIt)
{
    documento("016", {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento("016", {.id = 2, .tipo = 1, .entidade = 72, .material = "601", .produto = "601", .unidade = "CX"});
    gera();
    confereGuia();

    const auto participantes = withCode(linhas(), "0150");
    // An assertion that ends the test, as the lines below index both participants.
    ASSERT_EQ(participantes.size(), 2u);
    // A firm has its CNPJ in field 5 and an empty CPF in field 6; for the person further down it
    // is the other way round.
    EXPECT_EQ(participantes[0].fields, (Strings{"0150", "70", "CLIENTE PAULISTA LTDA", "01058", "22333444000181", "",
                                                "110042490114", "3550308", "", "RUA A", "1", "", "CENTRO"}));
    // A person: CPF, and "ISENTO" as an empty registration.
    EXPECT_EQ(participantes[1].field(5), "");
    EXPECT_EQ(participantes[1].field(6), "12345678909");
    EXPECT_EQ(participantes[1].field(7), "");
}

// Only participant 70 gets the overlong values. Participant 71 is the control: its CNPJ and
// registration have to come through unchanged in the same file.
TEST_F(Bloco0, FieldsLongerThanTheGuideAllowsAreBlankAndReported)
{
    documento("016", {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento("016", {.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    exec(camposLongosDe(70));
    // The answer is queued before the run because the question about viewing the inconsistencies
    // is asked while gera is still working.
    user->queueAnswer(ui::ModalResult::No);

    gera();

    esperaCamposLongosEmBrancoERelatados(linhas(), host, efd::layout014_016::consultas().text("Q_Inscricao"), "016",
                                         {.cnpj = {"", "33444555000181"}, .ie = {"", "1234567850"}});
}

TEST_F(Bloco0, InvalidRegistrationsOfFirmsAreReportedWhenTheCheckIsOn)
{
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_PATH).parent_path());
    // Only the last digit differs from the valid 110042490114. The person's registration below is
    // made invalid too, to show that persons are left out of the check.
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '110042490115' WHERE id_entidade = 70");
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '999' WHERE id_entidade = 72");
    documento("016", {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento("016", {.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    documento("016", {.id = 3, .tipo = 1, .entidade = 72, .material = "601", .produto = "601", .unidade = "CX"});

    // Unchecked: nothing is reported. The firm's registration is wrong on purpose: the file is
    // checked for everything else, and the check of identifiers finds that registration alone.
    gera();
    // The rule on identifiers is left out here and then run by itself in the next check, so the
    // wrong registration cannot hide another fault in the file.
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, RuleOptions{{"identifiers"}});
    EXPECT_EQ(findingsOf(caminho(), EFD_GUIDE_DIR, "identifiers"),
              Strings{"0150 field IE: \"110042490115\" is not a state registration of SP"});
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 7"), "0");

    // The documents stay as they are; this setting is the only difference between the first run
    // and the second.
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    user->queueAnswer(ui::ModalResult::No);
    gera();
    // Taken back before the first ASSERT, which could end the test early and leave the folder set
    // for the tests that follow.
    shell::DefinePastaBibliotecaInscricao(std::nullopt);

    // The firm with the wrong check digit is reported and keeps its registration; a person is
    // never checked (and has no firm's registration in the file).
    EXPECT_EQ(campos("0150", 7), (Strings{"110042490115", "1234567850", ""}));
    // The rows read as a letter and a number, so I70 is entity 70. Neither 71, whose registration
    // is valid, nor the person 72 appears.
    EXPECT_EQ(scalar("SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in WHERE chave = 7"),
              "I70");
    // Guards the index below: with fewer than two messages the unsigned subtraction would wrap
    // around.
    ASSERT_GE(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[user->messages().size() - 2].text,
              "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

TEST_F(Bloco0, RegistrationsAsTaxSubstituteOnePerStateOfTheStDocuments)
{
    // The company is registered as substitute in both states, but only the document to SP carries
    // a substitution rate. PR must therefore be missing from 0015: the registration alone is not
    // enough.
    exec("INSERT INTO telva_fis.substituto_tributario VALUES (1, 'SP', '110.042.490.114'), (1, 'PR', '1234567850')");
    documento("016", {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
                      .aliquotaSt = 18});
    documento("016", {.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "CX"});
    gera();
    confereGuia();

    EXPECT_EQ(campos("0015", 2), (Strings{"SP"}));
    EXPECT_EQ(campos("0015", 3), (Strings{"110042490114"}));
}

TEST_F(Bloco0, UnitsItemsAndConversionsFollowEachLayout)
{
    // One conversion for material 501, from UN with factor 25. It is needed because document 2
    // uses UN while the material is kept in KG.
    exec("INSERT INTO telva_mat.conversao_unidade VALUES (501, 'UN', 25)");
    exec("UPDATE telva_mat.material SET nome = 'FARINHA DE TRIGO ESPECIAL' WHERE codigo_material = 501");
    for (const std::string leiaute : {"016", "015"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        documento(leiaute, {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
        documento(leiaute, {.id = 2, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "UN"});
        gera(leiaute);
        confereGuia();

        // CX belongs to product 601, UN to the entry of 501, and KG is the unit 501 is kept in,
        // which has to be listed although no document uses it.
        EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG", "UN"}));
        const auto itens = withCode(linhas(), "0200");
        // The product's description comes from the product row, BISCOITO CX 24, and not from its
        // material, BISCOITO. Material 501 has no product, so its own name is used.
        ASSERT_EQ(itens.size(), 2u);
        // The product: its NCM and no CEST for the nines; the material: no NCM, left blank.
        EXPECT_EQ(itens[0].fields, (Strings{"0200", "601", "BISCOITO CX 24", "", "", "CX", "04", "19053100", "", "19",
                                            "", "12,00", ""}));
        EXPECT_EQ(itens[1].field(3), "FARINHA DE TRIGO ESPECIAL");
        EXPECT_EQ(itens[1].field(7), "01");
        EXPECT_EQ(itens[1].field(8), "");
        const auto conversoes = withCode(linhas(), "0220");
        ASSERT_EQ(conversoes.size(), 1u);
        // The register gained a fourth field with layout 016. It is empty here, but it has to be
        // present.
        EXPECT_EQ(conversoes[0].fields,
                  leiaute == "016" ? (Strings{"0220", "UN", "25", ""}) : (Strings{"0220", "UN", "25"}));
    }
    // The material without NCM goes to the inconsistency report.
    EXPECT_EQ(scalar("SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in WHERE chave = 8"),
              "I501");
}

// Adds a bill of materials to the documents' data: product 601 takes 0.5 of material 501, with no
// loss. The settlement asks for block K with bloco_k_completo at 0, the value under which the
// components are listed; a test that needs the opposite sets it to 1.
class FichaTecnica : public Bloco0 {
protected:
    FichaTecnica()
    {
        exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('601')");
        exec("INSERT INTO telva_pcp.ficha_tecnica_item (codigo_produto, codigo_material, quantidade, perda, tipo)"
             " VALUES ('601', 501, 0.5, 0, 'N')");
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0 WHERE id_apuracao_icms = 10");
    }
};

TEST_F(FichaTecnica, BeforeLayout016TheComponentsOfAProducedItemAreListedUnderIt)
{
    for (const std::string leiaute : {"015", "014", "016"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        // Only product 601 is on the document, so whatever the file says of material 501 comes
        // from the bill of materials.
        documento(leiaute, {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
        gera(leiaute);
        confereGuia();
        // Layout 016 gets no 0210, and the component must then not linger in 0200 either.
        if (leiaute == "016") {
            EXPECT_TRUE(withCode(linhas(), "0210").empty());
            EXPECT_EQ(campos("0200", 2), (Strings{"601"}));
            continue;
        }
        // The component is an item of the file, with its unit.
        EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"}));
        EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG"}));
        const auto componentes = withCode(linhas(), "0210");
        ASSERT_EQ(componentes.size(), 1u);
        // The quantity has six decimals and the loss four: 0.5 is written 0,500000 and 0 is
        // written 0,0000.
        EXPECT_EQ(componentes[0].fields, (Strings{"0210", "M501", "0,500000", "0,0000"}));
    }
}

TEST_F(FichaTecnica, NoComponentsWithoutTheCompleteBlockK)
{
    // Against the test above this value is all that changes, and 015 is used because it does list
    // components when the value is 0.
    exec("UPDATE telva_fis.apuracao_icms SET bloco_k_completo = 1 WHERE id_apuracao_icms = 10");
    documento("015", {.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    gera("015");
    confereGuia();
    EXPECT_TRUE(withCode(linhas(), "0210").empty());
    EXPECT_EQ(campos("0200", 2), (Strings{"601"}));
}

class Ciap : public Bloco0 {
protected:
    Ciap()
    {
        testsupport::cadastraBensCiap(host);
    }
};

// The goods are registered but have no parcel in the period, and registration alone must not bring
// them into the file. The query looks for numbered rows under key 2 for each of the four
// registers.
TEST_F(Ciap, WithoutParcelsBlockZeroHasNoneOfItsRegisters)
{
    gera();
    confereGuia();
    for (const char* code : {"0300", "0305", "0500", "0600"})
        EXPECT_EQ(scalar(std::string("SELECT count(*) FROM telva.clausula_in WHERE chave = 2 AND caracter = '") + code
                         + "' AND numero > 0"),
                  "0")
            << code;
}

TEST_F(Ciap, AGoodWithAParcelListsItselfItsPrincipalItsAccountAndItsCostCentre)
{
    for (const std::string leiaute : {"016", "014"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_fis.conta_corrente_ciap");
        // Dated in January of the layout's year so that it falls in the period. The parcel of the
        // turn before is deleted first, as it belongs to another year.
        exec("INSERT INTO telva_fis.conta_corrente_ciap VALUES (1, 2, '" + std::to_string(ano(leiaute))
             + "-01-15', 10)");
        gera(leiaute);
        confereGuia();

        // The principal good that a component's COD_PRNC names is listed too, in every layout.
        EXPECT_EQ(campos("0300", 2), (Strings{"MAQ-1", "MAQ-1-M"}));
        // The supplier kept with the good is no participant: only the entry G130 cites names one.
        EXPECT_TRUE(withCode(linhas(), "0150").empty());
        // The last 0300 line is the component, since the principal good MAQ-1 comes before it. Its
        // fifth field names that principal.
        const auto motor = withCode(linhas(), "0300").back();
        EXPECT_EQ(motor.fields, (Strings{"0300", "MAQ-1-M", "2", "MOTOR", "MAQ-1", "1.2.3.01", "48"}));
        EXPECT_EQ(withCode(linhas(), "0305").back().fields, (Strings{"0305", "CC-1", ".", "60"}));
        EXPECT_EQ(linha("0500").field(6), "1.2.3.01");
        EXPECT_EQ(linha("0600").fields, (Strings{"0600", "02012020", "CC-1", "PRODUCAO"}));
    }
}

}
}

namespace efdtest {
namespace {

// Document 1 tests the rate differential and document 2 the cash-register sale. Each has its own
// key in the report table, 16 and 12, so the two checks can be told apart in one run.
TEST_F(Bloco0, ChecksBeforeTheFileListWhatTheReportShows)
{
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1 WHERE codigo_empresa = 1");
    for (const std::string leiaute : {"016", "015"}) {
        SCOPED_TRACE(leiaute);
        exec("DELETE FROM telva_fis.observacao_livro; DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        // An entry with a rate differential whose item has its adjustment code and whose category has none.
        documento(leiaute, {.id = 1, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "KG"});
        // There is no WHERE clause, so this has to run while document 1 is the only one; after
        // document 2 was added it would change that item too.
        exec("UPDATE telva_nfe.item_nota SET diferencial_aliquota_icms = 5, cod_ajuste_difal = 'MS70000001'");
        exec("INSERT INTO telva_fis.observacao_livro VALUES (1, 1, 'DIFAL')");
        // A cash-register sale of a series that no fiscal printer carries.
        documento(leiaute, {.id = 2, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
                            .registro = "C400"});
        user->queueAnswer(ui::ModalResult::No);
        gera(leiaute);
        confereGuia();

        EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 12 AND numero = 2"), "1");
        // From 016 on the item's own adjustment code counts; before, only the category's.
        EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 16 AND numero = 1"),
                  leiaute == "016" ? "0" : "1");
        // The question comes just before the closing message, hence the second from the end. The
        // list grows over the turns, so a fixed index would not do.
        EXPECT_EQ(user->messages()[user->messages().size() - 2].text,
                  "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    }
}

}
}

namespace efdtest {
namespace {

TEST_F(Bloco0, StoredInventoryTakesTheWarehousesOfTheLayoutsCompanies)
{
    // The family has to exist before the next statement puts every material into it.
    exec("INSERT INTO telva_mat.familia VALUES (1, 'ESTOQUE', 1)");
    exec("UPDATE telva_mat.material SET codigo_familia = 1, custo_mercado = 7.5");
    // The company's own warehouse and one of the other branch of its CNPJ: one row, as neither has a third party.
    exec("INSERT INTO telva_mat.almoxarifado VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 2, 'FILIAL', 0, NULL)");
    // Both balances date from before the periods of the two layouts, so they are what is in stock
    // when January begins.
    exec("INSERT INTO telva_mat.estoque VALUES (1, 501, 1, '2014-12-01', 10, NULL), (2, 501, 2, '2014-12-01', 5, NULL)");
    // Layout 016 adds up both companies, 10 + 5 = 15, in a single row; 015 takes the warehouse of
    // company 1 alone and gets 10.
    for (const auto& [leiaute, estoque] : {std::pair{"016", "M501 15.000"}, {"015", "M501 10.000"}}) {
        SCOPED_TRACE(leiaute);
        efd::TF_ExportacaoEFD30x& window = abre(leiaute);
        window.CheckBox2->setChecked(true);
        // Queued before the click, as the window asks its question during the call.
        user->queueAnswer(ui::ModalResult::Yes);
        window.SpeedButton1Click();
        // The start date separates the rows of one layout from those of the other. Joining the
        // rows into one text also catches a split: two warehouses listed apart would give two
        // entries with a comma.
        EXPECT_EQ(scalar("SELECT string_agg(cod_item || ' ' || qtd, ',' ORDER BY qtd) FROM telva_fis.inventario_efd"
                         " WHERE data_inicial = '" + std::to_string(ano(leiaute)) + "-01-01'"),
                  estoque);
    }
}

}
}

// Block 0 of the layout 009 file: the documents of the settlement's company bring their
// participants (with the registration check), units, items and operation natures; the ST
// registrations of 0015; the CIAP goods with their accounts and cost centres.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "shell/state_registration.hpp"
#include "efd/engine/sql_source.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "tests/efd/engine/campos_0150.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/registros.hpp"

#include <algorithm>
#include <filesystem>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// The constructor stores master data alone, so a file names none of these participants, units,
// items or natures until a test adds a document that uses them. Each test therefore adds its
// documents with documento(), adjusts rows with exec(), runs gera() and reads the file back.
// Changing a row here moves the expected values of several tests at once.
class Bloco0009 : public Run009 {
protected:
    Bloco0009()
    {
        // A state that is already stored is kept as it is instead of failing the insert, so the
        // fixture does not depend on which states the database starts with.
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35),"
             " ('PE', 'PERNAMBUCO', 26) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
             " (9002, 'SAO PAULO', 'SP', 3550308), (9004, 'RECIFE', 'PE', 2611606)");
        // Three participants for three cases of 0150: 70 has a punctuated CNPJ and registration
        // that must come out as digits, 72 is a natural person with a CPF and no registration, and
        // 73 has a plain CNPJ and the word "isento" in lower case.
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES"
             " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
             " 'CENTRO'),"
             " (72, 72, 'JOSE DA SILVA', 'F', '123.456.789-09', NULL, 'PE', 9004, 'RUA C', '3', 'BOA VISTA'),"
             " (73, 73, 'ISENTA LTDA', 'J', '33444555000181', 'isento', 'SP', 9002, 'RUA D', '4', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (1, 'REVENDA', '00')");
        // Class 1 is a usable NCM written with dots; class 2 has the right shape but is eight
        // nines, which the file must treat as no NCM.
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00'),"
             " (2, '9999.99.99')");
        // The four materials differ in what decides their 0200 line: 601 is tied to a product and
        // expected as type 04, 501 has no item type and falls to 07, and 502 and 503 take 00 from
        // item type 1. The rate 17.255 has a third decimal on purpose, since the file is expected
        // to show 17,25.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal, codigo_tipo_item, aliquota_icms_interna) VALUES"
             " (601, 'BISCOITO', 'P', '601', 'CX', 1, NULL, 17.255),"
             " (501, 'FARINHA', 'M', NULL, 'KG', NULL, NULL, NULL),"
             " (502, 'PECA DE REVENDA', 'M', NULL, 'UN', NULL, 1, NULL),"
             " (503, 'PECA SEM NCM VALIDO', 'M', NULL, 'UN', 2, 1, NULL)");
        // The description differs from that of material 601, so a test can tell that 0200 takes
        // the product's text, "BISCOITO CX 24", and not the material's "BISCOITO".
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, codigo_barra)"
             " VALUES ('601', 'BISCOITO CX 24', 601, 'CX', '7891234567895')");
        exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('2101', 'COMPRA PARA INDUSTRIALIZACAO'),"
             " ('6101', 'VENDA DE PRODUCAO')");
    }

    // What a test chooses about an invoice and its single item. The text members go into the SQL
    // as they stand: a string value brings its own quotes, as in "'601'", while a number or NULL
    // is given bare.
    struct Documento {
        int id;
        int tipo;  // 0 entry, 1 exit
        int entidade;
        std::string material;
        std::string produto = "NULL";
        std::string unidade = "NULL";
        double aliquotaSt = 0;
        // The state stored on the invoice itself, independent of the participant's: a test can
        // give an invoice to 72, who lives in PE, and still mark it MS.
        std::string uf = "NULL";
    };

    // Stores an invoice of company 1 in March 2015 with one item of 100. The id also serves as the
    // document number, and the item's id is the invoice's followed by 01, so document 8 gets item
    // 801 and a test that adds a second item by hand can use 802.
    void documento(const Documento& d)
    {
        const std::string id = std::to_string(d.id);
        // The emitente column is the reverse of tipo: 0 for an exit and 1 for an entry. The
        // observation ends in the id, so that no two documents share a text and each is expected
        // to have its own 0450 line.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
             " documento, data_emissao, data_saida_entrada, id_entidade, uf, situacao, valor_total, observacoes) VALUES ("
             + id + ", 1, " + std::to_string(d.tipo) + ", " + (d.tipo == 1 ? "0" : "1") + ", '55', '1', " + id
             + ", '2015-03-10', '2015-03-11', " + std::to_string(d.entidade) + ", " + d.uf
             + ", 'P', 100, 'OBSERVACAO DA NOTA " + id + "')");
        // The CFOP follows the direction, 6101 for an exit and 2101 for an entry; both have a
        // description in natureza_operacao, which 0400 needs.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, aliquota_icms_st)"
             " VALUES (" + id + "01, " + id + ", 1, " + d.material + ", " + d.produto + ", 'ITEM', " + d.unidade
             + ", 1, 100, 100, '" + (d.tipo == 1 ? "6101" : "2101") + "', 12, " + std::to_string(d.aliquotaSt) + ")");
    }

    // One field of the lines of a register. Fields count from 1 and the register code is the
    // first, so field 2 of 0150 is the participant's code.
    Strings campos(const std::string& code, std::size_t field) const
    {
        return camposDoRegistro(linhas(), code, field);
    }

    // The line count the run stored for a register. An aggregate over no rows is NULL, which
    // becomes "-", so a register that was never counted differs from one counted as "0". Two rows
    // for the same register would show as "3,3" and fail the comparison.
    std::string contagem(const std::string& code)
    {
        return testsupport::scalar(host, "SELECT COALESCE(string_agg(CAST(CAST(numero AS integer) AS varchar), ','), '-')"
                                         " FROM telva.clausula_in WHERE chave = 2 AND caracter = '" + code + "'");
    }
};

TEST_F(Bloco0009, DocumentsBringTheirParticipantsUnitsItemsAndNatures)
{
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "501"});
    documento({.id = 3, .tipo = 1, .entidade = 73, .material = "502", .unidade = "'UN'"});
    // A document of another company lists nothing.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, uf) VALUES (2, 'OUTRA', '99888777000100',"
         " 'MS')");
    // Document 3 is moved after it is stored because documento() writes company 1. It was the only
    // one with material 502, so M502 and observation 000003 must be missing below, while
    // participant 73 and unit UN remain through document 4.
    exec("UPDATE telva_nfe.nota_fiscal SET codigo_empresa = 2 WHERE id_nota_fiscal = 3");
    documento({.id = 4, .tipo = 1, .entidade = 73, .material = "503", .unidade = "'UN'"});

    gera();

    esperaRegras();
    EXPECT_EQ(withCode(linhas(), "0150").front().fields,
              (Strings{"0150", "70", "CLIENTE PAULISTA LTDA", "01058", "22333444000181", "", "110042490114", "3550308",
                       "", "RUA A", "1", "", "CENTRO"}));
    EXPECT_EQ(campos("0150", 2), (Strings{"70", "72", "73"}));
    // A natural person has its CPF and no registration; "ISENTO" is written empty.
    EXPECT_EQ(campos("0150", 6), (Strings{"", "12345678909", ""}));
    EXPECT_EQ(campos("0150", 7), (Strings{"110042490114", "", ""}));
    // KG can only come from material 501 itself, because document 2 leaves the unit of its item
    // NULL.
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG", "UN"}));
    EXPECT_EQ(campos("0190", 3), (Strings{"CAIXA", "QUILOGRAMA", "UNIDADE"}));
    // The description and bar code are the product's. The NCM loses its dots, 1905.31.00 becoming
    // 19053100, and the 19 in field 10 is its first two digits.
    EXPECT_EQ(withCode(linhas(), "0200").front().fields,
              (Strings{"0200", "601", "BISCOITO CX 24", "7891234567895", "", "CX", "04", "19053100", "", "19", "",
                       "17,25"}));
    // Without NCM: a material for use (07) has none; one for resale is named by "I" and its
    // material; eight nines are no NCM.
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501", "M503"}));
    // The 00 of M503 is the codigo_tipo_efd of its item type; M501 has no item type and gets 07.
    EXPECT_EQ(campos("0200", 7), (Strings{"04", "07", "00"}));
    EXPECT_EQ(campos("0200", 8), (Strings{"19053100", "", ""}));
    EXPECT_EQ(campos("0400", 2), (Strings{"2101", "6101"}));
    EXPECT_EQ(campos("0450", 2), (Strings{"000001", "000002", "000004"}));
    EXPECT_EQ(campos("0450", 3).front(), "OBSERVACAO DA NOTA 1");
}

// A text of line breaks and blanks alone is no text: 0450 does not list it, nor C110 cite it.
TEST_F(Bloco0009, AnObservationOfLineBreaksAloneIsNeitherListedNorCited)
{
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    // The text is replaced after the insert because documento() gives each invoice a real
    // observation. The doubled backslashes leave the escapes for PostgreSQL to resolve inside the
    // E'' string.
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = E'\\r\\n \\n' WHERE id_nota_fiscal = 2");

    gera();

    esperaRegras();
    EXPECT_EQ(campos("0450", 2), (Strings{"000001"}));
    EXPECT_EQ(campos("C110", 2), (Strings{"000001"}));
}

TEST_F(Bloco0009, BookObservationsOfEntriesAndExitsAreEachListed)
{
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'"});
    // The first id has seven digits and the code only six: 1234567 becomes 234567, its last six,
    // and 8 is padded to 000008. The carriage return inside the first text must become one blank
    // and the outer blanks must go.
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (1234567, 1, E'  CREDITO\rPRESUMIDO  '), (8, 2, 'ESTORNO'), (9, 2, '   ')");
    // Blanks and line breaks only are no observation: neither listed nor named by C195.
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (10, 2, E'\r\n'), (11, 1, E' \n ')");

    gera();

    esperaRegras();
    EXPECT_EQ(campos("0460", 2), (Strings{"234567", "000008"}));
    EXPECT_EQ(campos("0460", 3), (Strings{"CREDITO PRESUMIDO", "ESTORNO"}));
    // The same codes in the same order as 0460: each observation that is cited is also listed, and
    // the blank ones stored beside them on both documents leave no C195.
    EXPECT_EQ(campos("C195", 2), (Strings{"234567", "000008"}));
}

TEST_F(Bloco0009, AnItemThatNeedsAnNcmAndHasNoneIsLeftBlankAndReported)
{
    // Here the material has no classification at all, unlike the eight nines it has in the
    // fixture; item type 1 still makes it an item for resale, which needs an NCM.
    exec("UPDATE telva_mat.material SET id_classificacao_fiscal = NULL WHERE codigo_material = 503");
    documento({.id = 4, .tipo = 1, .entidade = 73, .material = "503", .unidade = "'UN'"});

    gera();

    esperaRegras();
    // No marker in the field: the inconsistency report names the item by its material.
    EXPECT_EQ(linha("0200").field(8), "");
    EXPECT_EQ(linha("0200").field(10), "");
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in WHERE chave = 8"),
              "I503");
}

// 1400 names its item by the state's own table (COD_ITEM_IPM), the DIPAM code of the entry
// category: 0200 does not list that code, only the item the entry's C170 names.
TEST_F(Bloco0009, TheItemOfRegister1400IsTheStatesCodeAndNotListed)
{
    // Register 1400 is written only for a settlement that asks for it, so the flag has to be set
    // before gera().
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = 1 WHERE id_apuracao_icms = 10");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge, codigo_gia)"
         " VALUES (9005, 'DOURADOS', 'MS', 5003702, 3702)");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
         " endereco) VALUES (80, 80, 'PRODUTOR RURAL', 'F', '12345678909', 'MS', 9005, 'SITIO BOA VISTA')");
    // The 5 is the entry category that document 8 is given below; it is what links the entry to
    // the code MS-IPM-01.
    exec("INSERT INTO telva_fis.parametro_dipam VALUES (1, 'E', 5, 'MS-IPM-01')");
    documento({.id = 8, .tipo = 0, .entidade = 80, .material = "601", .produto = "'601'", .unidade = "'CX'",
               .uf = "'MS'"});
    exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE', categoria = 5 WHERE id_nota_fiscal = 8");
    // A second item the document writes no item line for, which 1400 counts: no register names
    // its unit.
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('SV', 'SERVICO') ON CONFLICT DO NOTHING");
    // With geraregistroitem 0 the freight gets no item line, yet its 10 adds to the 100 of the
    // first item: 1400 must show 110,00. Its unit SV is used nowhere else, so finding it in 0190
    // would mean the unit of an unwritten item had been listed.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, aliquota_icms_st,"
         " geraregistroitem) VALUES (802, 8, 2, 601, '601', 'FRETE', 'SV', 1, 10, 10, '2101', 12, 0, 0)");

    gera();

    esperaRegras();
    EXPECT_EQ(linha("1400").field(2), "MS-IPM-01");
    EXPECT_EQ(linha("1400").field(4), "110,00");
    EXPECT_EQ(campos("0200", 2), (Strings{"601"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX"}));
}

TEST_F(Bloco0009, OneRegistrationPerStateOfTheSubstituteAndNoneForItsOwnState)
{
    exec("INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES"
         " (1, 'SP', '111.222.330.446'), (1, 'MS', '283456787')");
    // Two exits to SP for different participants must give a single 0015 line. The third invoice
    // is marked MS, and although a registration for MS is stored too, none may be written for it.
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'", .aliquotaSt = 18, .uf = "'SP'"});
    documento({.id = 2, .tipo = 1, .entidade = 73, .material = "601", .produto = "'601'", .aliquotaSt = 18, .uf = "'SP'"});
    documento({.id = 3, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'", .aliquotaSt = 18, .uf = "'MS'"});

    gera();

    EXPECT_EQ(linha("0015").fields, (Strings{"0015", "SP", "111222330446"}));
    esperaRegras();
}

TEST_F(Bloco0009, RegistersWithoutLinesKeepTheirCountOfZeroAndOutOfBlockNine)
{
    gera();

    esperaRegras();
    // The zero is a stored row, not a line of the file: the count exists while the register itself
    // is absent.
    for (const char* code : {"0015", "0150", "0190", "0200", "0400", "0450", "0460"}) {
        EXPECT_EQ(contagem(code), "0") << code;
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
    }
    // Without CIAP movement the goods' registers are not even counted.
    for (const char* code : {"0300", "0305", "0500", "0600"})
        EXPECT_EQ(contagem(code), "-") << code;
}

TEST_F(Bloco0009, FieldsLongerThanTheGuideAllowsAreBlankAndReported)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'"});
    documento({.id = 2, .tipo = 1, .entidade = 73, .material = "601", .produto = "'601'"});
    // Only participant 70 gets the overlong values. Participant 73 is the control: its CNPJ must
    // survive, and its registration is empty anyway because it is "isento".
    exec(camposLongosDe(70));
    // The run asks whether to show the inconsistencies before gera() returns, so the answer has to
    // be waiting beforehand.
    user->queueAnswer(ui::ModalResult::No);

    gera();

    esperaCamposLongosEmBrancoERelatados(linhas(), host,
                                         efd::engine::SqlSource::resources(efd::layout009::SqlPrefix).text("Q_Inscricao"),
                                         "009", {.cnpj = {"", "33444555000181"}, .ie = {"", ""}});
}

TEST_F(Bloco0009, AnInvalidRegistrationIsReplacedByTheRegisteredOneAndReported)
{
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_PATH).parent_path());
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    // Only the last digit changes, from 4 to 5, which is enough for the registration check to
    // refuse the number. Participant 72 has no registration and must not be reported.
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '110042490115' WHERE id_entidade = 70");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'"});
    user->queueAnswer(ui::ModalResult::No);

    gera();
    // The library folder is set through a free function and outlives this test's objects, so it is
    // cleared here. Doing it before the assertions matters, because a failing ASSERT leaves the
    // test at once.
    shell::DefinePastaBibliotecaInscricao(std::nullopt);

    // The field keeps the digits stored for the participant, 110042490115, even though they fail
    // the check; the report is what points at them.
    EXPECT_EQ(campos("0150", 7), (Strings{"110042490115", ""}));
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in"
                                        " WHERE chave = 7"),
              "I70");
    // The question is the last message but one. The size is asserted first because subtracting 2
    // from a smaller unsigned size would wrap round and index far outside the list.
    const auto& mensagens = user->messages();
    ASSERT_GE(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[mensagens.size() - 2].text,
              "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
}

TEST_F(Bloco0009, ProducedItemsListTheirComponentsOnlyInAFileWithBlockK)
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida) VALUES"
         " (504, 'FERMENTO', 'M', 'KG'), (505, 'ACUCAR', 'M', 'KG')");
    // Product 602 has no material of its own, so it can reach the file only through the sheet of
    // 601, where its components take its place.
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, unidade_medida) VALUES ('602', 'MASSA PRONTA', 'KG')");
    exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('601'), ('602')");
    // The biscuit takes flour and the ready dough, whose own sheet stands in its place.
    exec("INSERT INTO telva_pcp.ficha_tecnica_item (id_ficha_tecnica_item, codigo_produto, codigo_material,"
         " quantidade, codigo_produto_componente)"
         " VALUES (1, '601', 501, 2.5, NULL), (2, '601', NULL, 0, '602'),"
         " (3, '602', 504, 0.25, NULL), (4, '602', 505, 0.5, NULL)");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'"});
    // Flour is also sold by itself, so M501 is in 0200 even without block K, and as a material of
    // type 07 it must have no 0210 under it.
    documento({.id = 2, .tipo = 1, .entidade = 70, .material = "501"});

    // One run of the same documents: the block K flag, the net weight as SQL text, and the 0210
    // quantities expected, none when the block is off.
    struct Caso {
        int geraBlocoK;
        const char* pesoLiquido;
        Strings quantidades;
    };
    // A net weight of NULL or 0 leaves the quantities of the sheet as they are; any other divides
    // them. With 2, the flour goes from 2.5 to 1.25, and the dough's components from 0.25 and 0.5
    // to 0.125 and 0.25.
    for (const Caso& caso : {Caso{0, "NULL", {}}, Caso{1, "NULL", {"2,500000", "0,250000", "0,500000"}},
                             Caso{1, "0", {"2,500000", "0,250000", "0,500000"}},
                             Caso{1, "2", {"1,250000", "0,125000", "0,250000"}}}) {
        SCOPED_TRACE(std::to_string(caso.geraBlocoK) + " " + caso.pesoLiquido);
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = " + std::to_string(caso.geraBlocoK));
        // The weight is set on both products, yet the components of 602 are divided once only:
        // 0.25 gives 0.125 and not 0.0625.
        exec(std::string("UPDATE telva_ven.produto SET peso_liquido = ") + caso.pesoLiquido);
        gera();

        esperaRegras(caso.geraBlocoK ? Blocos009ComK : Blocos009);
        EXPECT_EQ(campos("0210", 3), caso.quantidades);
        // 0200 lists the components that 0210 names, though no document names them.
        EXPECT_EQ(campos("0200", 2),
                  caso.geraBlocoK ? (Strings{"601", "M501", "M504", "M505"}) : (Strings{"601", "M501"}));
        if (!caso.quantidades.empty()) {
            EXPECT_EQ(campos("0210", 2), (Strings{"M501", "M504", "M505"}));
            EXPECT_EQ(campos("0210", 4), (Strings{"0,0000", "0,0000", "0,0000"}));
            // Under the produced item only, never under a material of type 07.
            const auto codes = codesOf(linhas());
            const auto primeiro = std::find(codes.begin(), codes.end(), "0200");
            // The first 0200 is the biscuit with its three components, and the next line is
            // already another 0200. The five positions exist because four 0200 and three 0210
            // lines were expected just above.
            EXPECT_EQ(std::vector<std::string>(primeiro, primeiro + 5),
                      (Strings{"0200", "0210", "0210", "0210", "0200"}));
        }
        // The cases share one database, so a count left from the previous run would show here as
        // "0,3" instead of "3".
        EXPECT_EQ(contagem("0210"), std::to_string(caso.quantidades.size()));
    }
}

// Adds two goods to the master data: a motor (2) that is part of a packing machine (1). Only the
// motor has a CIAP movement, so whatever the file says of the machine comes through that link.
class Ciap009 : public Bloco0009 {
protected:
    Ciap009()
    {
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
             " grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MÁQUINAS', '01', 1, '2014-01-02')");
        exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2014-01-02')");
        exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo,"
             " localizacao, vida_util, id_entidade_fornecedor) VALUES"
             " (1, 1, 'MAQ-1', 'EMPACOTADORA', 1, 1, 'LINHA 1', 10, NULL),"
             " (2, 1, 'MAQ-1-M', 'MOTOR', 1, 1, 'LINHA 1', 5, 72)");
        exec("INSERT INTO telva_fis.bem_agregado VALUES (2, 1)");
        // The date puts the movement inside the settlement's month, and this row alone brings the
        // goods into the file.
        exec("INSERT INTO telva_fis.conta_corrente_ciap VALUES (1, 2, '2015-03-15', 10)");
    }
};

TEST_F(Ciap009, GoodsWithMovementBringTheirAccountsAndCostCentres)
{
    gera();

    esperaRegras();
    // The motor has movement; the packing machine it is part of, which its COD_PRNC names, is
    // listed with it.
    const auto bens = withCode(linhas(), "0300");
    ASSERT_EQ(bens.size(), 2u);
    // The machine is kind 1 and names no principal; the motor, being part of it, is kind 2 and
    // names MAQ-1 in field 5. The account is the classification of the account of the good's
    // category.
    EXPECT_EQ(bens[0].fields, (Strings{"0300", "MAQ-1", "1", "EMPACOTADORA", "", "1.2.3.01", "48"}));
    EXPECT_EQ(bens[1].fields, (Strings{"0300", "MAQ-1-M", "2", "MOTOR", "MAQ-1", "1.2.3.01", "48"}));
    // Useful lives of ten and five years are 120 and 60 months.
    const auto centros = withCode(linhas(), "0305");
    ASSERT_EQ(centros.size(), 2u);
    EXPECT_EQ(centros[0].fields, (Strings{"0305", "CC-1", "LINHA 1", "120"}));
    EXPECT_EQ(centros[1].fields, (Strings{"0305", "CC-1", "LINHA 1", "60"}));
    EXPECT_EQ(linha("0500").field(7), "MAQUINAS");
    EXPECT_EQ(linha("0600").fields, (Strings{"0600", "02012014", "CC-1", "PRODUCAO"}));
    // The motor came in by no entry document: G130 names no one, and its supplier is not listed.
    EXPECT_EQ(campos("0150", 2), Strings{});
}

// The good an aggregated good belongs to brings its own account and cost centre, and the good
// that one belongs to in turn is listed too.
TEST_F(Ciap009, ThePrincipalGoodsBringTheirOwnAccountsAndCostCentres)
{
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (901, 1, '1232', '1.2.3.02', 'INSTALACOES', '01', 1, '2014-01-02')");
    exec("INSERT INTO telva_ger.objeto_custo VALUES (2, 'CC-2', 'EMBALAGEM', 1, '2014-01-03')");
    exec("INSERT INTO telva_fis.categoria_bem VALUES (2, 'INSTALACOES', 901)");
    exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo,"
         " localizacao, vida_util, id_entidade_fornecedor) VALUES"
         " (3, 1, 'LINHA-1', 'LINHA DE EMBALAGEM', 2, 2, 'GALPAO 2', 20, NULL)");
    // The links now form a chain: the motor belongs to the machine and the machine to the packing
    // line.
    exec("INSERT INTO telva_fis.bem_agregado VALUES (1, 3)");
    exec("UPDATE telva_fis.bem SET id_categoria_bem = 2, id_objeto_custo = 2 WHERE id_bem = 1");

    gera();

    esperaRegras();
    EXPECT_EQ(campos("0300", 2), (Strings{"LINHA-1", "MAQ-1", "MAQ-1-M"}));
    EXPECT_EQ(campos("0300", 5), (Strings{"", "LINHA-1", "MAQ-1"}));
    // Three goods but two accounts: the one shared by the machine and the line is listed once, and
    // so is their cost centre.
    EXPECT_EQ(campos("0500", 6), (Strings{"1.2.3.01", "1.2.3.02"}));
    EXPECT_EQ(campos("0600", 3), (Strings{"CC-1", "CC-2"}));
}

TEST_F(Ciap009, WithoutMovementInThePeriodNoGoodsRegisterIsWritten)
{
    // Only the date moves, to the month after; the goods, their link and their accounts stay
    // stored, so the empty registers are due to the period alone.
    exec("UPDATE telva_fis.conta_corrente_ciap SET data_movimento = '2015-04-15'");

    gera();

    esperaRegras();
    for (const char* code : {"0300", "0305", "0500", "0600"})
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
}

}
}

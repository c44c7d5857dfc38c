// Blocks 0 and C of the files of layouts 002 to 004: the documents of every company of the memo
// bring their participants (with the registration check in layouts 003 and 004), units, items and
// operation natures; the ST registrations of 0015; items without NCM reported; the invoices with
// their items and analytical records.

#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include "shell/state_registration.hpp"
#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "tests/efd/engine/campos_0150.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/registros.hpp"

#include <QPlainTextEdit>

#include <filesystem>

#include <map>
#include <utility>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Builds small sets of invoices in the database, generates a file of layout 002, 003 or 004 and
// compares its lines with the expected records. The constructor seeds the participants, units,
// materials and products the tests share, documento() adds an invoice with a single item, and
// campos() reads one field back from the records of a kind. A test that picks its layout calls
// abre() after seeding and before gera(), and dates its documents in that layout's year: 2009 for
// 002, 2010 for 003, 2011 for 004.
class Bloco0002_004 : public Run002_004 {
protected:
    Bloco0002_004()
    {
        // The conflict clause lets these two states be there already. The cities that follow carry
        // the municipality code that 0150 writes in field 8.
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35),"
             " ('PE', 'PERNAMBUCO', 26) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
             " (9002, 'SAO PAULO', 'SP', 3550308), (9004, 'RECIFE', 'PE', 2611606)");
        // Participant 70 is a company with a punctuated CNPJ and state registration, 72 a person
        // with a CPF and no registration. In 0150 the first fills fields 5 and 7 and the second
        // field 6, so the pair covers both shapes of the record.
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES"
             " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
             " 'CENTRO'),"
             " (72, 72, 'JOSE DA SILVA', 'F', '123.456.789-09', NULL, 'PE', 9004, 'RUA C', '3', 'BOA VISTA')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (1, 'REVENDA', '00')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, codigo_genero) VALUES"
             " (1, '1905.31.00', '19')");
        // Three ways to describe an item: 601 is a product with an NCM and an internal rate, 501 a
        // material with neither classification nor type, 502 a material of type 1 without
        // classification. The tests rely on these gaps: an NCM on 502, for example, would take
        // away the report entry expected for it.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal, codigo_tipo_item, aliquota_icms_interna) VALUES"
             " (601, 'BISCOITO', 'P', '601', 'CX', 1, NULL, 17.255),"
             " (501, 'FARINHA', 'M', NULL, 'KG', NULL, NULL, NULL),"
             " (502, 'PECA DE REVENDA', 'M', NULL, 'UN', NULL, 1, NULL)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, codigo_barra)"
             " VALUES ('601', 'BISCOITO CX 24', 601, 'CX', '7891234567895')");
        exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('2101', 'COMPRA PARA INDUSTRIALIZACAO'),"
             " ('6101', 'VENDA DE PRODUCAO')");
        // A second company the memo may name.
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, uf) VALUES (2, 'FILIAL', '11222333000262',"
             " 'MS')");
    }

    // material, produto and unidade are pasted into the SQL as they stand, so a text value brings
    // its own quotes ('601') while a number or NULL stays bare. data and modelo get their quotes
    // from documento().
    struct Documento {
        int id;
        int tipo;  // 0 entry, 1 exit
        int entidade;
        std::string material;
        std::string produto = "NULL";
        std::string unidade = "NULL";
        int empresa = 1;
        const char* data = "2011-03-10";
        // An own NF-e (model 55) lists no items: C170 and block 0 leave them out.
        const char* modelo = "55";
    };

    // Inserts the invoice, then its item under the invoice's id followed by 01: invoice 2 gets
    // item 201. An exit has emitente 0 and CFOP 6101, an entry emitente 1 and CFOP 2101. The
    // document number equals the id and the observation ends with it, which is how the expected
    // records tell the invoices apart.
    void documento(const Documento& d)
    {
        const std::string id = std::to_string(d.id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
             " documento, data_emissao, data_saida_entrada, id_entidade, situacao, valor_total, observacoes) VALUES ("
             + id + ", " + std::to_string(d.empresa) + ", " + std::to_string(d.tipo) + ", " + (d.tipo == 1 ? "0" : "1")
             + ", '" + d.modelo + "', '1', " + id + ", '" + d.data + "', '" + d.data + "', " + std::to_string(d.entidade)
             + ", 'P', 100, 'OBSERVACAO DA NOTA " + id + "')");
        // Sets amounts of 100, an ICMS rate of 12 and an ST rate of 0. A test that needs a tax
        // base, a tax amount, a CST or an ST rate updates the item afterwards.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, aliquota_icms_st)"
             " VALUES (" + id + "01, " + id + ", 1, " + d.material + ", " + d.produto + ", 'ITEM', " + d.unidade
             + ", 1, 100, 100, '" + (d.tipo == 1 ? "6101" : "2101") + "', 12, 0)");
    }

    // Fields count from 1 and the record's own code is field 1, so field 2 of 0150 is the
    // participant's code and field 7 its state registration. The expected lists compare the order
    // of the values too.
    Strings campos(const std::string& code, std::size_t field) const
    {
        return camposDoRegistro(linhas(), code, field);
    }
};

TEST_F(Bloco0002_004, TheDocumentsOfEveryCompanyOfTheMemoBringTheirParticipantsUnitsItemsAndNatures)
{
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    // Model 01 matters here: on the default NF-e the items of an own exit are not listed, and
    // M501, KG and nature 6101 would be missing from block 0.
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "501", .unidade = "'KG'", .empresa = 2, .modelo = "01"});
    // A company that the memo does not name lists nothing.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, uf) VALUES (3, 'OUTRA', '99888777000100',"
         " 'MS')");
    // Item 502 and unit UN belong to this document alone, so they, or an observation 000003, would
    // give away a company that should have been left out.
    documento({.id = 3, .tipo = 1, .entidade = 72, .material = "502", .unidade = "'UN'", .empresa = 3});
    abre();
    // The memo takes one company code per line; the constructor added company 2 for this purpose.
    janela->MemoEmpresa->setPlainText("1\n2");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(withCode(linhas(), "0150").front().fields,
              (Strings{"0150", "70", "CLIENTE PAULISTA LTDA", "01058", "22333444000181", "", "110042490114", "3550308",
                       "", "RUA A", "1", "", "CENTRO"}));
    EXPECT_EQ(campos("0150", 2), (Strings{"70", "72"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX", "KG"}));
    // The rate 17.255 comes out as 17,25: the third decimal is cut, not rounded up. The NCM loses
    // its dots, and type 07 stands in for the type that material 601 does not have.
    EXPECT_EQ(withCode(linhas(), "0200").front().fields,
              (Strings{"0200", "601", "BISCOITO CX 24", "7891234567895", "", "CX", "07", "19053100", "", "19", "",
                       "17,25"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "M501"}));
    EXPECT_EQ(campos("0400", 2), (Strings{"2101", "6101"}));
    // The code of an observation is the invoice's id padded with zeros to six digits, so invoice 2
    // gives 000002.
    EXPECT_EQ(campos("0450", 2), (Strings{"000001", "000002"}));
}

// An item stored without a unit: C170 writes the unit of its material's product, which 0190 lists.
TEST_F(Bloco0002_004, AnItemWithoutUnitTakesTheUnitOfItsProduct)
{
    // unidade keeps its default, a bare NULL, so the CX expected below comes from the registered
    // product and not from the item.
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'"});

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(campos("C170", 6), (Strings{"CX"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX"}));
}

// Company 2 has no postal code: D100 leaves out its transport documents, so block 0 lists
// neither the participant nor the observation of one.
TEST_F(Bloco0002_004, TheTransportDocumentOfACompanyWithoutPostalCodeNamesNothingInBlockZero)
{
    // The invoice of company 1 names participant 72, so a 70 in 0150 could come only from the
    // transport document.
    documento({.id = 1, .tipo = 0, .entidade = 72, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    documento({.id = 2, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'",
               .empresa = 2, .modelo = "57"});
    // documento() leaves registro_efd alone; this update is what sends invoice 2 to D100 instead
    // of block C.
    exec("UPDATE telva_nfe.nota_fiscal SET registro_efd = 'D100' WHERE id_nota_fiscal = 2");
    abre();
    janela->MemoEmpresa->setPlainText("1\n2");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_TRUE(withCode(linhas(), "D100").empty());
    EXPECT_EQ(campos("0150", 2), (Strings{"72"}));
    EXPECT_EQ(campos("0450", 3), (Strings{"OBSERVACAO DA NOTA 1"}));
}

// C170 leaves out the item of a material whose products have no principal one: 0200 does not
// list it, nor 0190 its unit.
TEST_F(Bloco0002_004, AnItemOfAMaterialWithoutPrincipalProductIsNotListed)
{
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('PC', 'PECA') ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida)"
         " VALUES (505, 'PARAFUSO', 'P', '505', 'PC')");
    // The only product of material 505 is stored with principal = 0. Unit PC is used by this
    // material alone, so its absence from 0190 shows that the item brought nothing along.
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal)"
         " VALUES ('505', 'PARAFUSO CX', 505, 'PC', 0)");
    // The rule holds in the three layouts, and each needs documents dated in its own year to fall
    // within the file's period.
    for (const auto& [leiaute, data] : {std::pair{"002", "2009-03-10"}, {"003", "2010-03-10"}, {"004", "2011-03-10"}}) {
        SCOPED_TRACE(leiaute);
        // Ids 1 and 2 are used again in each pass, so the rows of the previous layout must go
        // first, items before the invoices they belong to.
        exec("DELETE FROM telva_nfe.item_nota; DELETE FROM telva_nfe.nota_fiscal");
        documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'",
                   .data = data});
        documento({.id = 2, .tipo = 0, .entidade = 70, .material = "505", .produto = "'505'", .unidade = "'PC'",
                   .data = data});
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // Two entries are stored but one C170 is expected, that of product 601.
        EXPECT_EQ(withCode(linhas(), "C170").size(), 1u);
        EXPECT_EQ(campos("0190", 2), (Strings{"CX"}));
        EXPECT_EQ(campos("0200", 2).size(), 1u);
    }
}

// TIPO_ITEM is the type of the item's material, else that of its document: an exit item of a
// product 04, one without a product 07, an entry item 07, one from a rural producer's note 01, 99
// when that note is complementary. COD_GEN is the genre of the material's classification, else the
// chapter of its NCM.
TEST_F(Bloco0002_004, AnItemsTypeIsItsMaterialsElseItsDocumentsAndItsGenreThatOfItsClassification)
{
    // Classification 2 has a genre and no NCM, classification 3 an NCM and no genre. M503 must
    // therefore take the stored 10, and M504 the first two digits of 1201.90.00, which are 12.
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, codigo_genero) VALUES"
         " (2, NULL, '10'), (3, '1201.90.00', NULL)");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, id_classificacao_fiscal)"
         " VALUES (503, 'MILHO', 'M', 'KG', 2), (504, 'SOJA', 'M', 'KG', 3)");
    using PorItem = std::map<std::string, Strings>;  // TIPO_ITEM and COD_GEN by item
    // The key of an item changes with the layout as well: the exit of product 601 is listed as 601
    // in layout 004 and as P601 in layout 002.
    struct Caso {
        const char* leiaute;
        const char* data;
        PorItem itens;
    };
    // Layout 002 knows no complementary note's 99.
    for (const Caso& caso :
         {Caso{"004", "2011-03-10",
               {{"601", {"04", "19"}}, {"M501", {"07", ""}}, {"M502", {"00", ""}}, {"M503", {"01", "10"}},
                {"M504", {"99", "12"}}}},
          Caso{"002", "2009-03-10",
               {{"P601", {"04", "19"}}, {"M501", {"07", ""}}, {"M502", {"00", ""}}, {"M503", {"01", "10"}},
                {"M504", {"01", "12"}}}}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        documento({.id = 1, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'", .unidade = "'CX'",
                   .data = caso.data, .modelo = "01"});
        documento({.id = 2, .tipo = 1, .entidade = 72, .material = "501", .unidade = "'KG'", .data = caso.data,
                   .modelo = "01"});
        documento({.id = 3, .tipo = 0, .entidade = 70, .material = "502", .unidade = "'UN'", .data = caso.data});
        documento({.id = 4, .tipo = 0, .entidade = 70, .material = "503", .unidade = "'KG'", .data = caso.data});
        documento({.id = 5, .tipo = 0, .entidade = 70, .material = "504", .unidade = "'KG'", .data = caso.data});
        // Origin FE marks the rural producer's notes. Without it items 503 and 504, whose
        // materials have no type, would fall back to 07 like other entries.
        exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal IN (4, 5)");
        // Invoice 5 alone becomes complementary, which separates M504 (99 in layout 004) from M503
        // (01). In layout 002 both stay 01.
        exec("UPDATE telva_nfe.nota_fiscal SET nota_complemento = 1 WHERE id_nota_fiscal = 5");
        // The maize of type 01 has no NCM: layout 004's report offers it.
        user->clear();
        // leiaute is a plain character pointer, so the std::string makes this a comparison of text
        // and not of addresses. The answer must be queued before gera(), which is when the
        // question comes up.
        if (caso.leiaute == std::string("004"))
            user->queueAnswer(ui::ModalResult::No);
        abre(caso.leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // Collecting the lines in a map makes the comparison independent of their order in the
        // file; the whole map is compared, so an extra item fails too.
        PorItem porItem;
        for (const EfdLine& line : withCode(linhas(), "0200"))
            porItem[line.field(2)] = {line.field(7), line.field(10)};
        EXPECT_EQ(porItem, caso.itens);
        // In layout 004 this proves that the question was asked and used up the queued answer. In
        // layout 002 nothing was queued.
        EXPECT_EQ(user->pendingAnswers(), 0u);
    }
}

// Layout 004 names an item by its material's type, in block 0 as in C170: a material by "M" and
// its code even where it is sold under a product (unless that product's code begins with "M"), a
// product by its code, and a rural producer's entry by "E" and its product.
TEST_F(Bloco0002_004, Layout004NamesAnItemByItsMaterialsType)
{
    // Both products belong to material 501. 777 must give way to the material's name, M501, while
    // M55 keeps its own code because it already begins with M.
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal) VALUES"
         " ('777', 'FARINHA AVULSA', 501, 'KG', 1), ('M55', 'FARINHA FINA', 501, 'KG', 0)");
    documento({.id = 1, .tipo = 1, .entidade = 72, .material = "501", .produto = "'777'", .unidade = "'KG'",
               .modelo = "01"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "501", .produto = "'M55'", .unidade = "'KG'",
               .modelo = "01"});
    documento({.id = 3, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'", .unidade = "'CX'",
               .modelo = "01"});
    documento({.id = 4, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    // Product 888 is not among the seeded products; the item is still named by its material, M502.
    documento({.id = 5, .tipo = 0, .entidade = 70, .material = "502", .produto = "'888'", .unidade = "'UN'"});
    // Invoices 3 and 4 carry the same product. The origin alone turns the name of the second from
    // 601 into E601, so 0200 lists the product twice under different codes.
    exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal = 4");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // C170 follows the invoices from 1 to 5, whether they are entries or exits.
    EXPECT_EQ(campos("C170", 3), (Strings{"M501", "M55", "601", "E601", "M502"}));
    // Block 0 sorts the codes as text: digits come before letters, and M502 before M55 because 0
    // sorts before 5.
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "E601", "M501", "M502", "M55"}));
}

// Covers the layouts before 004 with an entry and an exit. The participants are the same as in
// layout 004, but the items are named differently.
TEST_F(Bloco0002_004, EachLayoutsBlockZeroFollowsItsGuide)
{
    struct Caso {
        const char* leiaute;
        const char* data;
        const char* blocos;
    };
    for (const Caso& caso : {Caso{"003", "2010-03-10", Blocos002_003}, Caso{"002", "2009-03-10", Blocos002_003}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'",
                   .data = caso.data});
        // This exit has no product to be named by, so it falls back to its material and appears as
        // M501.
        documento({.id = 2, .tipo = 1, .entidade = 72, .material = "501", .unidade = "'KG'", .data = caso.data,
                   .modelo = "01"});
        abre(caso.leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(campos("0150", 2), (Strings{"70", "72"}));
        // Participant 72 has no registration, and its field stays empty instead of taking a filler
        // text.
        EXPECT_EQ(campos("0150", 7), (Strings{"110042490114", ""}));
        // Before layout 004 an entry item is named by its material, an exit item by its product.
        EXPECT_EQ(campos("0200", 2), (Strings{"M501", "M601"}));
    }
}

TEST_F(Bloco0002_004, AnItemThatNeedsAnNcmAndHasNoneIsReportedButNotInLayout002)
{
    // chave8 holds the items expected in the report's list and also tells whether a question is
    // due: an empty text means that nothing is reported and nothing asked.
    struct Caso {
        const char* leiaute;
        const char* data;
        const char* chave8;
    };
    for (const Caso& caso : {Caso{"004", "2011-03-10", "502"}, Caso{"002", "2009-03-10", ""}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        // Material 502 is of type 00 and has no classification. The exit is on model 01 so that
        // its item reaches 0200 at all.
        documento({.id = 3, .tipo = 1, .entidade = 72, .material = "502", .unidade = "'UN'", .data = caso.data,
                   .modelo = "01"});
        user->clear();
        // Looks at the first character, so the empty text of layout 002 queues no answer. One
        // queued there would stay pending and fail the check at the end of the pass.
        if (*caso.chave8)
            user->queueAnswer(ui::ModalResult::No);
        abre(caso.leiaute);

        gera();

        // Written without an NCM, never with a made-up one.
        EXPECT_EQ(linha("0200").field(8), "");
        // The report finds its items through rows of clausula_in under key 8. The cast to integer
        // drops any decimals from the number, and COALESCE turns a list without rows into the
        // empty text that layout 002 expects.
        EXPECT_EQ(testsupport::scalar(host, "SELECT COALESCE(string_agg(CAST(CAST(numero AS integer) AS varchar), ','), '')"
                                            " FROM telva.clausula_in WHERE chave = 8"),
                  caso.chave8);
        EXPECT_EQ(user->pendingAnswers(), 0u);
        EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
    }
}

// C170 leaves out an item of less than a thousandth, and block 0 its item and unit with it.
TEST_F(Bloco0002_004, AnItemOfLessThanAThousandthIsNeitherWrittenNorListed)
{
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    // An entry, since the items of entries are listed on the default model too. Its missing M502
    // and UN can then be due only to the quantity.
    documento({.id = 2, .tipo = 0, .entidade = 70, .material = "502", .unidade = "'UN'"});
    // 0.0004 is under the limit of 0.001. The invoice itself stays; only its item is dropped.
    exec("UPDATE telva_nfe.item_nota SET quantidade = 0.0004 WHERE id_nota_fiscal = 2");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(campos("C170", 3), (Strings{"601"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601"}));
    EXPECT_EQ(campos("0190", 2), (Strings{"CX"}));
}

TEST_F(Bloco0002_004, OneRegistrationPerStateOfTheSubstitute)
{
    // The company is registered as substitute in two states, but the ST exit is to SP alone, so
    // the 0015 checked below is the one of SP, without its dots.
    exec("INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES"
         " (1, 'SP', '111.222.330.343'), (1, 'MS', '283456787')");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'"});
    // documento() stores an ST rate of 0 and no state on the invoice. Both updates are needed to
    // make this an ST sale to SP.
    exec("UPDATE telva_nfe.item_nota SET aliquota_icms_st = 18");
    exec("UPDATE telva_nfe.nota_fiscal SET uf = 'SP'");

    gera();

    EXPECT_EQ(linha("0015").fields, (Strings{"0015", "SP", "111222330343"}));
    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
}

// Participant 70 gets the overlong fields and 72 keeps its normal ones, so the test also shows
// that blanking touches just the participant concerned. The updates run before the window opens,
// and the answer to the report's question is already queued.
TEST_F(Bloco0002_004, FieldsLongerThanTheGuideAllowsAreBlankAndReported)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'", .data = "2011-03-10"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "601", .produto = "'601'", .data = "2011-03-10"});
    exec(camposLongosDe(70));
    user->queueAnswer(ui::ModalResult::No);
    abre("004");

    gera();

    esperaCamposLongosEmBrancoERelatados(linhas(), host, efd::layout002_004::consultas("004").text("Q_Inscricao"), "004",
                                         {.cnpj = {"", ""}, .ie = {"", ""}});
    // The CPF of participant 72 survives; the empty first value belongs to participant 70, a
    // company.
    EXPECT_EQ(campos("0150", 6), (Strings{"", "12345678909"}));
}

// The number stored for the participant is written to 0150 in both layouts, invalid or not. What
// changes is the report: layout 004 lists the participant and asks, layout 002 does neither.
TEST_F(Bloco0002_004, AnInvalidRegistrationIsReplacedByTheRegisteredOneAndReportedButNotCheckedInLayout002)
{
    // The check needs the folder of the registration library, and the configuration flag set next
    // switches the check on.
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_PATH).parent_path());
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    // Differs from the seeded registration in the last digit only, 5 instead of 4.
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '110042490115' WHERE id_entidade = 70");
    struct Caso {
        const char* leiaute;
        const char* data;
        const char* chave7;
    };
    for (const Caso& caso : {Caso{"004", "2011-03-10", "I70"}, Caso{"002", "2009-03-10", ""}}) {
        SCOPED_TRACE(caso.leiaute);
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        // Layout 004 runs first and leaves its I70 under key 7; without this deletion layout 002,
        // which expects an empty list, would find it there.
        exec("DELETE FROM telva.clausula_in WHERE chave = 7");
        documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "'601'", .data = caso.data});
        user->clear();
        if (*caso.chave7)
            user->queueAnswer(ui::ModalResult::No);
        abre(caso.leiaute);

        gera();

        EXPECT_EQ(campos("0150", 7), (Strings{"110042490115"}));
        EXPECT_EQ(testsupport::scalar(host, "SELECT COALESCE(string_agg(caracter || CAST(numero AS integer), ','), '')"
                                            " FROM telva.clausula_in WHERE chave = 7"),
                  caso.chave7);
        EXPECT_EQ(user->pendingAnswers(), 0u);
    }
    // The folder is set through a free function and not on the fixture, so it is put back for the
    // tests that follow.
    shell::DefinePastaBibliotecaInscricao(std::nullopt);
}

TEST_F(Bloco0002_004, InvoicesGoToC100WithTheItemsOfThirdPartiesAndTheirAnalyticalRecords)
{
    // A third party's NF-e with its item; the company's own NF-e, whose items stay in its XML; a
    // cancelled one, which keeps only its identification.
    documento({.id = 1, .tipo = 0, .entidade = 70, .material = "601", .produto = "'601'", .unidade = "'CX'"});
    documento({.id = 2, .tipo = 1, .entidade = 72, .material = "501"});
    documento({.id = 3, .tipo = 1, .entidade = 72, .material = "501"});
    // The keys agree with their invoices: 35 is the state code of SP, 1103 is March 2011, then
    // come the issuer's CNPJ, the series and the number. The two own invoices use the company's
    // CNPJ and state 50.
    const std::string chaveTerceiro = chaveDeAcesso("35", "1103", "22333444000181", 1, 1);
    const std::string chavePropria = chaveDeAcesso("50", "1103", "11222333000181", 1, 2);
    exec("UPDATE telva_nfe.nota_fiscal SET forma_pagamento = 1, modalidade_frete = 0, chave_acesso = CASE id_nota_fiscal"
         " WHEN 1 THEN '" + chaveTerceiro + "' WHEN 2 THEN '" + chavePropria + "' ELSE '"
         + chaveDeAcesso("50", "1103", "11222333000181", 1, 3) + "' END");
    // Invoice 3 is cancelled after it got its key and values, so the blanks expected in its C100
    // are the work of the generator and not of missing data.
    exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = 3");
    exec("UPDATE telva_nfe.item_nota SET base_calculo_icms = 100, valor_icms = 12, cst_icms = '000'");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    const auto c100 = withCode(linhas(), "C100");
    ASSERT_EQ(c100.size(), 3u);
    EXPECT_EQ(c100[0].fields,
              (Strings{"C100", "0", "1", "70", "55", "00", "1", "1", "", "10032011", "10032011", "100,00", "1", "0,00", "0",
                       "100,00", "1", "0,00", "0", "0,00", "100,00", "12,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0",
                       "0"}));
    // Own issue: the access key, no goods amount, no items.
    EXPECT_EQ(c100[1].field(9), chavePropria);
    EXPECT_EQ(c100[1].field(16), "0,00");
    // Situation 02 keeps the model, series and number. The participant, the access key, the dates
    // and the amounts are all empty, yet the record has its full 29 fields.
    EXPECT_EQ(c100[2].fields, (Strings{"C100", "1", "0", "", "55", "02", "1", "3", "", "", "", "", "", "", "", "", "",
                                       "", "", "", "", "", "", "", "", "", "", "", ""}));
    const auto c170 = withCode(linhas(), "C170");
    ASSERT_EQ(c170.size(), 1u);
    EXPECT_EQ(c170[0].field(3), "601");
    EXPECT_EQ(c170[0].field(11), "2101");
    const auto c190 = withCode(linhas(), "C190");
    // One each for invoices 1 and 2: the own NF-e is summed although its item is not listed, and
    // the cancelled one has no C190.
    ASSERT_EQ(c190.size(), 2u);
    EXPECT_EQ(c190[0].fields, (Strings{"C190", "000", "2101", "12,00", "100,00", "100,00", "12,00", "0,00", "0,00", "0,00",
                                       "0,00", ""}));
    // A 0 says that the block has data. The count below includes the opening and closing lines:
    // C001, three C100, two C110, one C170, two C190 and C990 make 10.
    EXPECT_EQ(linha("C001").field(2), "0");
    // With the observations of the two invoices that keep their values (C110).
    EXPECT_EQ(linha("C990").field(2), "10");
}

TEST_F(Bloco0002_004, TransportDocumentsGoToD100WithTheirAnalyticalRecords)
{
    documento({.id = 5, .tipo = 1, .entidade = 70, .material = "501"});
    // The updates have no condition because invoice 5 is the only one stored. registro_efd picks
    // the register and modelo the kind of document; documento() cannot set the former.
    exec("UPDATE telva_nfe.nota_fiscal SET registro_efd = 'D100', modelo = '08', modalidade_frete = 0");
    exec("UPDATE telva_nfe.item_nota SET cfop = '6353', cst_icms = '000', base_calculo_icms = 100, valor_icms = 12");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("D001").field(2), "0");
    const EfdLine d100 = linha("D100");
    EXPECT_EQ(d100.fields.size(), 23u);
    EXPECT_EQ(d100.field(5), "08");
    EXPECT_EQ(d100.field(9), "5");
    EXPECT_EQ(d100.field(22), "000005");  // the observation as 0450 lists it
    EXPECT_EQ(campos("0450", 2), (Strings{"000005"}));
    // The CFOP is the 6353 set above, not the 6101 that documento() gives an exit; a base of 100
    // at 12 per cent gives the tax of 12,00.
    EXPECT_EQ(linha("D190").fields,
              (Strings{"D190", "000", "6353", "12,00", "100,00", "100,00", "12,00", "0,00", ""}));
    // D001, D100, D190 and D990. The observation adds no line to the block, since D100 only cites
    // its code.
    EXPECT_EQ(linha("D990").field(2), "4");
}

}
}

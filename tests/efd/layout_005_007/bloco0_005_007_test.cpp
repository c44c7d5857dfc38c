// Block 0 of layouts 005 to 007 by the rules of each layout: the informant, its accountant and
// its registrations as tax substitute, the participants, units and items of the period's
// documents, the goods of the CIAP and the texts of the documents.

#include "tests/efd/layout_005_007/bloco0_005_007_fixture.hpp"

#include "tests/efd/engine/valid_identifiers.hpp"
#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "tests/efd/engine/campos_0150.hpp"

#include <map>

namespace efdtest {
namespace {

class Bloco0Leiautes : public Bloco0005_007, public testing::WithParamInterface<const char*> {
protected:
    Bloco0Leiautes() : Bloco0005_007(GetParam()) {}
    bool e007() const { return leiaute == "007"; }
};

TEST_P(Bloco0Leiautes, TheInformantAndItsAccountantByTheLayoutsLengths)
{
    const std::string endereco = "RUA " + std::string(66, 'X');
    exec("UPDATE telva_fis.empresa SET endereco = '" + endereco + "'");
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 1");
    // The office is a natural person; the accountant's own entity has no e-mail.
    const std::string escritorio = "AVENIDA " + std::string(62, 'A');
    exec("UPDATE telva_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '529.982.247-25', endereco = '" + escritorio
         + "' WHERE id_entidade = 50");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj) VALUES"
         " (51, 51, 'JOSE CONTADOR', 'F', '123.456.789-09')");

    gera();

    // Every layout cuts the addresses to the guide's 60 characters and gives the office's CNPJ
    // only for a legal person: a CPF is no CNPJ.
    esperaRegras();
    EXPECT_EQ(linha("0000").field(2), leiaute);
    EXPECT_EQ(linha("0000").field(15), e007() ? "1" : "0");
    EXPECT_EQ(linha("0005").field(4), endereco.substr(0, 60));
    const EfdLine contador = linha("0100");
    EXPECT_EQ(contador.field(3), "12345678909");
    EXPECT_EQ(contador.field(7), escritorio.substr(0, 60));
    EXPECT_EQ(contador.field(5), "");
    EXPECT_EQ(contador.field(13), e007() ? "contato@escritorio.com.br" : "");
}

TEST_P(Bloco0Leiautes, AnExitWithSubstitutionGivesItsStateTheCompanysSubstituteRegistration)
{
    exec("INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES"
         " (1, 'SP', '110.042.490.199'), (1, 'MS', '28.345.678-7')");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (75, 75, 'CLIENTE SUL-MATO-GROSSENSE', 'J', '55666777000181',"
         " '283456787', 'MS', 9001, 'RUA D', '4', 'CENTRO')");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .aliquotaSt = 18});
    documento({.id = 2, .tipo = 1, .entidade = 75, .material = "601", .produto = "601", .unidade = "CX",
               .aliquotaSt = 17});
    // An entry the company issued itself counts too.
    exec("INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES"
         " (1, 'PR', '1234567850')");
    documento({.id = 3, .tipo = 0, .entidade = 71, .material = "501", .produto = "", .unidade = "KG",
               .aliquotaSt = 12});
    exec("UPDATE telva_nfe.nota_fiscal SET emitente = 0 WHERE id_nota_fiscal = 3");
    storeAccessKey(host, 3);

    gera();

    esperaRegras();
    EXPECT_EQ(campos("0015", 2), (Strings{"PR", "SP"}));
    EXPECT_EQ(campos("0015", 3), (Strings{"1234567850", "110042490199"}));
    esperaRegras();
}

TEST_P(Bloco0Leiautes, ParticipantsUnitsAndItemsOfThePeriod)
{
    exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen) VALUES (2, 'PARAGUAI', '5860')");
    exec("UPDATE telva_ven.entidade SET id_pais = 2 WHERE id_entidade = 71");
    // A product without NCM, one whose document unit differs.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " situacao) VALUES (123456789, 'BOLACHA', 'P', '602', 'PCT', 'A')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal)"
         " VALUES ('602', 'BOLACHA PCT', 123456789, 'PCT', 1)");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "UN"});
    documento({.id = 2, .tipo = 0, .entidade = 71, .material = "502", .produto = "", .unidade = "KG"});
    documento({.id = 3, .tipo = 1, .entidade = 70, .material = "123456789", .produto = "602", .unidade = "PCT"});
    // An NFC-e of another customer: from 006 on, whose guides know the model, it names no
    // participant, in 005 it is a model 55 that does.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
         " endereco, numero, bairro) VALUES (74, 74, 'CONSUMIDOR', 'F', '11144477735', 'MS', 9001, 'RUA E', '5',"
         " 'CENTRO')");
    documento({.id = 4, .tipo = 1, .entidade = 74, .material = "601", .produto = "601", .unidade = "UN",
               .modelo = "65"});

    gera();

    esperaRegras();
    EXPECT_EQ(campos("0150", 2), leiaute == "005" ? (Strings{"70", "71", "74"}) : (Strings{"70", "71"}));
    EXPECT_EQ(campos("0150", 4),
              leiaute == "005" ? (Strings{"01058", "01058", "01058"}) : (Strings{"01058", "05860"}));
    // 007 reads an item's unit, else its product's; 006 and 005 the document's and the one their
    // 0200 gives the item (the product's).
    EXPECT_EQ(campos("0190", 2), e007() ? (Strings{"KG", "PCT", "UN"}) : (Strings{"CX", "KG", "PCT", "UN"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "602", "M502"}));
    // Unit: 007 the document's, 006 and 005 the product's.
    EXPECT_EQ(campos("0200", 6), e007() ? (Strings{"UN", "PCT", "KG"}) : (Strings{"CX", "PCT", "KG"}));
    const Strings ncm = campos("0200", 8);
    EXPECT_EQ(ncm[0], "19053100");
    EXPECT_EQ(ncm[1], "");
    EXPECT_EQ(ncm[2], "25010020");
    for (const auto& line : withCode(linhas(), "0200"))
        EXPECT_EQ(line.fields.size(), 12u);
    // No bill of materials nor unit conversions in these layouts, not even a count of 0.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 2 AND caracter IN ('0205', '0210', '0220')"),
              "0");
}

TEST_P(Bloco0Leiautes, AnItemWithoutNcmIsLeftBlankAndReported)
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " situacao) VALUES (603, 'BOLACHA', 'P', '603', 'CX', 'A')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal)"
         " VALUES ('603', 'BOLACHA CX', 603, 'CX', 1)");
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "603", .produto = "603", .unidade = "CX"});

    gera();

    esperaRegras();
    // No marker in the field in any layout: the item goes to the inconsistency report by its
    // material.
    EXPECT_EQ(linha("0200").field(8), "");
    EXPECT_EQ(scalar("SELECT string_agg(caracter || CAST(numero AS integer), ',') FROM telva.clausula_in WHERE chave = 8"),
              "I603");
    esperaRegras();
}

TEST_P(Bloco0Leiautes, TextsOfTheDocumentsWithNfceAndCoupons)
{
    documento({.id = 1234567, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .observacoes = "'  PEDIDO 55  '"});
    documento({.id = 2, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .modelo = "65", .observacoes = "'NFC-E'"});
    documento({.id = 3, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .modelo = "2D", .observacoes = "'CUPOM'", .registro = "C400"});
    // Line breaks and blanks alone are no text: neither listed nor cited by C110.
    documento({.id = 4, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX",
               .observacoes = "E'\\r\\n \\n'"});

    gera();

    esperaRegras();
    // From 006 on an NFC-e has no observation line (C110), nor 0450 its text; no register of a
    // coupon of C400 cites a text, so 0450 lists none of it.
    const std::map<std::string, Strings> textos{{"005", {"NFC-E", "PEDIDO 55"}},
                                                {"006", {"PEDIDO 55"}},
                                                {"007", {"PEDIDO 55"}}};
    const std::map<std::string, Strings> codigos{{"005", {"000002", "234567"}},
                                                 {"006", {"234567"}},
                                                 {"007", {"234567"}}};
    EXPECT_EQ(campos("0450", 3), textos.at(leiaute));
    EXPECT_EQ(campos("0450", 2), codigos.at(leiaute));
    EXPECT_EQ(campos("C110", 2), codigos.at(leiaute));
}

TEST_P(Bloco0Leiautes, FieldsLongerThanTheGuideAllowsAreBlankAndReported)
{
    documento({.id = 1, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "UN"});
    documento({.id = 2, .tipo = 1, .entidade = 71, .material = "601", .produto = "601", .unidade = "UN"});
    exec(camposLongosDe(70));
    user->queueAnswer(ui::ModalResult::No);

    gera();

    esperaCamposLongosEmBrancoERelatados(linhas(), host, efd::layout005_007::consultas(leiaute).text("Q_Inscricao"),
                                         leiaute, {.cnpj = {"", "33444555000181"}, .ie = {"", "1234567850"}});
}

INSTANTIATE_TEST_SUITE_P(Layouts, Bloco0Leiautes, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

// The goods of the CIAP: one in use, and one written off before the period that still pays its
// instalments, the month before and in the period.
class Ciap005_007 : public Bloco0Leiautes {
protected:
    Ciap005_007()
    {
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao,"
             " descricao, grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1,"
             " NULL)");
        exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2010-01-02')");
        exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
             " endereco, numero, bairro) VALUES (76, 76, 'FORNECEDOR DE MAQUINAS', 'J', '66777888000181', 'MS', 9001,"
             " 'RUA F', '6', 'CENTRO')");
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem,"
             " id_objeto_custo, localizacao, vida_util, data_aquisicao, data_baixa, valor_original_ciap,"
             " id_entidade_fornecedor) VALUES"
             " (1, 1, 'VENDIDO', 'FURGAO VENDIDO', 1, 1, 'ENTREGAS', 5, '2010-05-12', '2010-12-20', 960, 76),"
             " (2, 1, 'EM USO', 'EMPACOTADORA', 1, 1, 'LINHA 1', 10, '2010-05-12', NULL, 480, NULL)");
        exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
             " numero_parcela, ativo) VALUES (1, 1, '" + dia(28) + "', 20, 20, 1), (2, 1, DATE '" + dia(28)
             + "' - INTERVAL '1 month', 20, 19, 1), (3, 2, '" + dia(28) + "', 10, 20, 1)");
    }
};

TEST_P(Ciap005_007, GoodsWrittenOffBeforeThePeriodAndTheirSupplier)
{
    gera();

    esperaRegras();
    // 007 leaves the good written off before the period out of the CIAP, its last instalment too;
    // 006 and 005 keep it in G125 as in 0300.
    EXPECT_EQ(campos("G125", 2), e007() ? (Strings{"EM USO", "EM USO"})
                                        : (Strings{"EM USO", "EM USO", "VENDIDO", "VENDIDO"}));
    // 007 lists the goods in use or written off in the period; 006 and 005 any with instalments.
    EXPECT_EQ(campos("0300", 2), e007() ? Strings{"EM USO"} : (Strings{"EM USO", "VENDIDO"}));
    EXPECT_EQ(campos("0305", 3), e007() ? Strings{"LINHA 1"} : (Strings{"LINHA 1", "ENTREGAS"}));
    // Neither good came in by an entry document, so G130 names no one: the supplier kept with the
    // good written off is no participant of the file.
    EXPECT_EQ(campos("0150", 2), Strings{});
    // An account without a creation date is dated all the same: the guide requires DT_ALT.
    EXPECT_EQ(linha("0500").field(2).size(), 8u);
    EXPECT_EQ(linha("0500").field(6), "1.2.3.01");
}

INSTANTIATE_TEST_SUITE_P(Layouts, Ciap005_007, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}

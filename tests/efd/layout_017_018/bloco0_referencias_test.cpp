// Block 0 lists every code that the later registers name, once, and no other: the item code under
// which a service is sold, the inventory unit of an item and the units of its documents (a unit
// 0220 converts on a document without item lines too), a CFOP the natures table lacks, the items
// of an entry issued after the period, the participant of a referenced document, the accounts of
// the items and documents; in layout 018 and in layout 017, which also lists the items of its
// NFC-e.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/layout_017_018/bloco0_fixture.hpp"


#include <algorithm>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class Bloco0Referencias : public Bloco0, public testing::WithParamInterface<const char*> {
protected:
    void geraLeiaute() { Run018::geraLeiaute(GetParam()); }

    bool lista(const std::string& code, std::size_t field, const std::string& value) const
    {
        const Strings values = campos(code, field);
        return std::find(values.begin(), values.end(), value) != values.end();
    }
};

TEST_P(Bloco0Referencias, EveryCodeTheLaterRegistersNameIsListedOnce)
{
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KWH', 'QUILOWATT HORA'), ('H', 'HORA')");
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('6101', 'VENDA DE PRODUCAO')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, situacao,"
         " data_criacao) VALUES (801, 'MANUTENCAO', 'S', 'SRV1', 'H', 'A', '2020-01-01'),"
         " (802, 'ENERGIA', 'M', NULL, 'KWH', 'A', '2020-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao)"
         " VALUES ('SRV1', 'SERVICO DE MANUTENCAO', 801, 'H', '2020-01-01')");
    // A service sold under its product code; energy bought in another unit than the stock's,
    // with no item register; an entry entered on the last day and issued after it.
    documento({.id = 21, .tipo = 1, .entidade = 70, .material = "801", .produto = "SRV1", .unidade = "H"});
    documento({.id = 22, .tipo = 0, .entidade = 71, .material = "802", .produto = "", .unidade = "UN"});
    exec("UPDATE telva_nfe.item_nota SET geraregistroitem = 0 WHERE id_nota_fiscal = 22");
    documento({.id = 23, .tipo = 0, .entidade = 72, .material = "701", .produto = "701", .unidade = "KG", .dia = 31});
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2024-02-01' WHERE id_nota_fiscal = 23");
    // A return of an invoice of a participant the period has no other document of.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (73, 73, 'CLIENTE ANTIGO LTDA', 'J', '44555666000181',"
         " '1234567850', 'PR', 9003, 'RUA D', '4', 'CENTRO')");
    documento({.id = 24, .tipo = 1, .entidade = 73, .material = "601", .produto = "601", .unidade = "CX"});
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2023-12-10', data_saida_entrada = '2023-12-10'"
         " WHERE id_nota_fiscal = 24");
    documento({.id = 25, .tipo = 0, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    exec("UPDATE telva_nfe.nota_fiscal SET emitente = 0, observacoes = 'Devolucao da NF 24' WHERE id_nota_fiscal = 25");
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 25, 24)");
    // The biscuit also left in packs, with a conversion, on an invoice without item lines: 0220
    // converts the unit, so 0190 lists it.
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('PCT', 'PACOTE')");
    exec("INSERT INTO telva_mat.conversao_unidade VALUES (601, 'PCT', 12)");
    documento({.id = 26, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "PCT"});
    exec("UPDATE telva_nfe.item_nota SET geraregistroitem = 0 WHERE id_nota_fiscal = 26");

    geraLeiaute();

    const auto lines = linhas();
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, lines.front().field(2));
    EXPECT_EQ(registerRuleProblems(lines, guide), Strings{});
    EXPECT_TRUE(lista("0200", 2, "SRV1"));
    EXPECT_TRUE(lista("0200", 2, "701"));
    // The energy has no item line: neither it nor its units are listed.
    EXPECT_FALSE(lista("0200", 2, "M802"));
    EXPECT_FALSE(lista("0190", 2, "KWH"));
    EXPECT_FALSE(lista("0190", 2, "UN"));
    EXPECT_TRUE(lista("0220", 2, "PCT"));
    EXPECT_TRUE(lista("0190", 2, "PCT"));
    EXPECT_TRUE(lista("0400", 2, "2101"));
    EXPECT_TRUE(lista("0150", 2, "73"));
    EXPECT_TRUE(lista("C113", 4, "73"));
    expectValidFrame(lines, Blocos018);
}

// The accounts of the items of C170 and of the D500 documents: one of the chart, named by two
// documents, and one the chart lacks; a cancelled D500 names none.
TEST_P(Bloco0Referencias, EveryAccountTheDocumentsNameIsListedOnce)
{
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (910, 1, '31', '3.1', 'RECEITAS', '04', 1, '2020-01-02'),"
         " (911, 1, '3101', '3.1.01', 'VENDAS  DE PRODUCAO', '04', 1, '2020-01-03')");
    documento({.id = 31, .tipo = 1, .entidade = 70, .material = "601", .produto = "601", .unidade = "CX"});
    documento({.id = 32, .tipo = 0, .entidade = 71, .material = "701", .produto = "701", .unidade = "KG"});
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '3.1.01' WHERE id_nota_fiscal IN (31, 32)");
    documento({.id = 33, .tipo = 0, .entidade = 71, .material = "NULL", .produto = "900", .unidade = "UN"});
    documento({.id = 34, .tipo = 0, .entidade = 71, .material = "NULL", .produto = "900", .unidade = "UN"});
    exec("UPDATE telva_nfe.nota_fiscal SET registro_efd = 'D500', modelo = '22' WHERE id_nota_fiscal IN (33, 34)");
    exec("UPDATE telva_nfe.nota_fiscal SET cod_sit = '02' WHERE id_nota_fiscal = 34");
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '4.9.99' WHERE id_nota_fiscal = 33");
    exec("UPDATE telva_nfe.item_nota SET cod_cta_item = '4.9.98' WHERE id_nota_fiscal = 34");

    geraLeiaute();

    const auto lines = linhas();
    EXPECT_EQ(registerRuleProblems(lines, loadGuide(EFD_GUIDE_DIR, lines.front().field(2))), Strings{});
    EXPECT_EQ(campos("C170", 37), (Strings{"3.1.01", "3.1.01"}));
    EXPECT_EQ(campos("D500", 23), (Strings{"4.9.99", ""}));
    const auto contas = withCode(lines, "0500");
    ASSERT_EQ(contas.size(), 2u);
    EXPECT_EQ(contas[0].fields, (Strings{"0500", "03012020", "04", "A", "3", "3.1.01", "VENDAS DE PRODUCAO"}));
    // An account the chart lacks: analytic, of the group "other", named by its code.
    const Strings semPlano(contas[1].fields.begin() + 2, contas[1].fields.end());
    EXPECT_EQ(semPlano, (Strings{"09", "A", "3", "4.9.99", "4.9.99"}));
}

INSTANTIATE_TEST_SUITE_P(Leiautes, Bloco0Referencias, testing::Values("018", "017"));

}
}

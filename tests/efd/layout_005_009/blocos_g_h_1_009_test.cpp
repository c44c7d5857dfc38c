// Blocks G, H and 1 of the layout 009 file: the CIAP appropriation with the movements of the goods
// and their acquisition documents; the inventory of block H from the system and from the stored
// inventory, with its owners and account; the indicators of 1010 and the export, value-added and
// contingency registers. Every file read back against the guide.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"

#include <QCheckBox>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Tests for three blocks that share only entities, units and an NCM; what a block needs beyond
// that is inserted by its test or by estoque(). Rows go in first, then gera() writes the file,
// esperaRegras() checks it and the lines are compared as text. For block H, comInventario() must
// also run before gera(), because it sets the window's options that the inventory depends on.
class BlocosGH1009 : public Run009 {
protected:
    BlocosGH1009()
    {
        // 80 is the supplier on the acquisition document of the CIAP test, 85 the third party that
        // holds the second warehouse of estoque().
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
             " cep, endereco, numero, bairro) VALUES (80, 80, 'FORNECEDOR LTDA', 'J', '22.333.444/0001-81', 'MS', 9001,"
             " '79002000', 'RUA A', '1', 'CENTRO'), (85, 85, 'ARMAZEM GERAL LTDA', 'J', '33.444.555/0001-81', 'MS', 9001,"
             " '79002000', 'RUA B', '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '8422.40.90')");
    }

    Strings codigos(char bloco) const
    {
        // The block is the first character of the register code, so '1' works just like a letter.
        Strings out;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == bloco)
                out.push_back(line.code());
        return out;
    }

    // Block H on, the editor closed: the values of the system at the period's end.
    void comInventario()
    {
        // abre() comes first because the check boxes of janela are used right after it.
        abre(db::Variant(100));
        janela->CheckBox2->setChecked(true);
        processa();
        janela->chkRegistroH010->setChecked(false);
        processa();
    }

    // Stock of a product (601) in an own warehouse and of a material (501) in a warehouse that a
    // third party holds.
    void estoque()
    {
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, imprime_inventario) VALUES (1, 'GERAL', 1)");
        // The product has no market cost and the raw material costs 2.5, so only the latter adds
        // value to the inventory. The material has no product code either, and the file names it
        // M501.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, situacao, custo_mercado, id_classificacao_fiscal) VALUES"
             " (601, 'BISCOITO', 'P', '601', 'UN', 1, 'A', NULL, 1), (501, 'FARINHA', 'M', NULL, 'KG', 1, 'A', 2.5, 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'UN')");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
             " id_entidade_relacionada) VALUES (1, 1, 'PROPRIO', 0, NULL), (2, 1, 'ARMAZEM', 1, 85)");
        // Four decimals in 12.3456 tell cutting from rounding: H010 must show 12,345, where
        // rounding would give 12,346.
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
             " VALUES (1, 601, 1, '2015-03-05', 12.3456), (2, 501, 2, '2015-03-05', 100)");
    }
};

TEST_F(BlocosGH1009, TheCiapAppropriationListsTheMovementsAndTheirDocuments)
{
    // The goods reach this account through their category, and they name the cost object inserted
    // next.
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1, '2014-01-02')");
    exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2014-01-02')");
    exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal) VALUES (800, 'MAQUINA', 'P', 'MAQ', 'UN', 1)");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('MAQ', 'MAQUINA', 800, 'UN')");
    // An entry that acquired the good within the period.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_entidade,"
         " sequencial_nota, modelo, serie, documento, data_emissao, data_saida_entrada, valor_total) VALUES"
         " (300, 1, 0, 1, 80, 5300, '55', '1', 300, '2015-03-02', '2015-03-03', 4800)");
    // sequencial_item 7300 is the link to the good: bem 1 holds the same number in
    // sequencial_item_entrada.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material,"
         " codigo_produto, unidade_medida, quantidade, total_item, valor_contabil, cfop) VALUES (30001, 300, 1, 7300, 800,"
         " 'MAQ', 'UN', 1, 4800, 4800, '1551')");
    // An exit of the period, half of it taxed.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_entidade,"
         " modelo, serie, documento, data_emissao, valor_total) VALUES (301, 1, 1, 0, 80, '55', '1', 301,"
         " '2015-03-10', 1000)");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " unidade_medida, quantidade, total_item, valor_contabil, cfop, base_calculo_icms, valor_icms) VALUES"
         " (30101, 301, 1, 800, 'MAQ', 'UN', 1, 500, 500, '5102', 500, 60),"
         " (30102, 301, 2, 800, 'MAQ', 'UN', 1, 500, 500, '5102', 0, 0)");
    // MAQ-1 was acquired within March and points to its entry item. MAQ-0 dates from January 2014
    // and has no entry item, so it gets no G130 or G140.
    exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo,"
         " localizacao, vida_util, data_aquisicao, valor_original_ciap, sequencial_item_entrada) VALUES"
         " (1, 1, 'MAQ-1', 'MAQUINA NOVA', 1, 1, 'LINHA 1', 10, '2015-03-03', 480, 7300),"
         " (2, 1, 'MAQ-0', 'MAQUINA ANTIGA', 1, 1, 'LINHA 2', 10, '2014-01-10', 960, NULL)");
    // The instalments are 1/48 of the goods' ICMS, 480 / 48 = 10 and 960 / 48 = 20. Counting
    // January 2014 as the first month, March 2015 is the 15th for MAQ-0.
    exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
         " numero_parcela) VALUES (1, 1, '2015-03-31', 10, 1), (2, 2, '2015-03-31', 20, 15)");

    fechaApuracao();
    gera();

    esperaRegras();
    EXPECT_EQ(codigos('G'), (Strings{"G001", "G110", "G125", "G125", "G130", "G140", "G990"}));
    EXPECT_EQ(linha("G001").field(2), "0");
    // The opening balance of 960 is that of MAQ-0 alone, as MAQ-1 came in during the period. The
    // instalments add up to 10 + 20 = 30, the taxed share of exits is 500 / 1000 = 0,5000, and 30
    // * 0.5 gives the 15,00 appropriated. The entry of 4800 is not part of the total of exits.
    EXPECT_EQ(linha("G110").fields, (Strings{"G110", "01032015", "31032015", "960,00", "30,00", "500,00", "1000,00",
                                             "0,5000", "15,00", "0,00"}));
    const auto movimentos = withCode(linhas(), "G125");
    // The older good comes first although it was inserted second. SI marks a good already in the
    // opening balance, IM one acquired in the period.
    EXPECT_EQ(movimentos[0].fields,
              (Strings{"G125", "MAQ-0", "01032015", "SI", "960,00", "0,00", "0,00", "0,00", "015", "20,00"}));
    EXPECT_EQ(movimentos[1].field(4), "IM");
    // The date is the issue date, 2 March, not the entry date of the 3rd.
    EXPECT_EQ(linha("G130").fields, (Strings{"G130", "1", "80", "55", "1", "300", "", "02032015"}));
    EXPECT_EQ(linha("G140").fields, (Strings{"G140", "1", "MAQ"}));
}

TEST_F(BlocosGH1009, WithoutCiapBlockGHasOnlyItsFrame)
{
    gera();

    esperaRegras();
    EXPECT_EQ(codigos('G'), (Strings{"G001", "G990"}));
    EXPECT_EQ(linha("G001").field(2), "1");
    // The closing register counts itself and the opening one.
    EXPECT_EQ(linha("G990").field(2), "2");
}

TEST_F(BlocosGH1009, TheInventoryOfTheSystemNamesOwnersAndTheAccount)
{
    estoque();
    comInventario();

    gera();

    esperaRegras();
    EXPECT_EQ(codigos('H'), (Strings{"H001", "H005", "H010", "H010", "H990"}));
    const auto itens = withCode(linhas(), "H010");
    // Warehouse 2 belongs to a third party, so the line has owner indicator 1 and names
    // participant 85; the value is 100 * 2.5 = 250. The item of the own warehouse below has
    // indicator 0 and an empty participant.
    EXPECT_EQ(itens[1].fields, (Strings{"H010", "M501", "KG", "100,000", "2,500000", "250,00", "1", "85", "", "1.1.01",
                                        "250,00"}));
    EXPECT_EQ(itens[0].field(2), "601");
    EXPECT_EQ(itens[0].field(4), "12,345");
    EXPECT_EQ(itens[0].field(7), "0");
    EXPECT_EQ(itens[0].field(8), "");
    EXPECT_EQ(linha("H005").field(2), "31032015");
    // The total equals the value of M501 alone, since 601 has no cost to multiply by.
    EXPECT_EQ(linha("H005").field(3), "250,00");
    EXPECT_EQ(linha("H005").field(4), "01");
    // The warehouse's holder is listed among the participants.
    bool listado = false;
    // H010 refers to 85 by code, so the file must also define it in a 0150 line, although no
    // document names it.
    for (const EfdLine& line : withCode(linhas(), "0150"))
        listado = listado || line.field(2) == "85";
    EXPECT_TRUE(listado);
}

TEST_F(BlocosGH1009, BlockOneAlwaysHasItsIndicators)
{
    gera();

    esperaRegras();
    EXPECT_EQ(codigos('1'), (Strings{"1001", "1010", "1990"}));
    // 0 says that the block has data, which holds even in an empty period because 1010 is written
    // with all its indicators at N.
    EXPECT_EQ(linha("1001").field(2), "0");
    EXPECT_EQ(linha("1010").fields, (Strings{"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N"}));
}

}
}

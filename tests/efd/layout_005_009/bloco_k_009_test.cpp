// Block K of the layout 009 file (a settlement with block K): the stock at the end of the period
// with its owners, the production orders with the inputs they withdrew, and what block 0 lists
// for them. The guide version of layout 009 has no block K: those lines are read against the
// field tables of the first version that has them.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoK009 : public Run009 {
protected:
    BlocoK009()
    {
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
             " cep, endereco, numero, bairro) VALUES (85, 85, 'INDUSTRIALIZADORA LTDA', 'J', '33.444.555/0001-04', 'MS',"
             " 9001, '79002000', 'RUA B', '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'PRODUTO ACABADO', '04'), (2, 'MATERIA PRIMA', '01'), (3, 'USO E CONSUMO', '07')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item) VALUES (601, 'PAO', 'P', '601', 'UN', 1), (501, 'FARINHA', 'M', NULL, 'KG', 2),"
             " (502, 'DETERGENTE', 'M', NULL, 'UN', 3)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'PAO FRANCES', 601, 'UN')");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
             " id_entidade_relacionada) VALUES (1, 1, 'PROPRIO', 0, NULL), (2, 1, 'EM TERCEIROS', 1, 85)");
    }

    Strings codigos(char bloco) const
    {
        Strings out;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == bloco)
                out.push_back(line.code());
        return out;
    }

    // The lines of block K against the first guide version that has the block (layout 010).
    void expectBlocoKFollowsTheGuide() const
    {
        const auto todas = linhas();
        std::vector<EfdLine> bloco{todas.front()};
        for (const EfdLine& line : todas)
            if (line.code()[0] == 'K')
                bloco.push_back(line);
        const auto problemas = guideProblems(bloco, loadGuide(EFD_GUIDE_DIR, "010"));
        EXPECT_TRUE(problemas.empty()) << (problemas.empty() ? "" : problemas.front());
    }
};

TEST_F(BlocoK009, StockOrdersAndInputsAreWrittenAndListedInBlockZero)
{
    // Bread in the own warehouse, flour held by a third party, and a material outside the stock
    // item types.
    exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
         " VALUES (1, 601, 1, '2015-03-05', 40), (2, 501, 2, '2015-03-05', 12.5), (3, 502, 1, '2015-03-05', 3)");
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
         " (1, 1, 'PADARIA', 'P')");
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento) VALUES (700, 1, '2015-03-02', 'F', '2015-03-03')");
    exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
         " data_producao, peso, quantidade) VALUES (1, 700, '601', 'PRD', '2015-03-02', 0, 30),"
         " (2, 700, '601', 'PRD', '2015-03-03', 0, 10)");
    exec("INSERT INTO telva_mat.requisicao VALUES (1, 700, '601', 1, '2015-03-02 08:00'), (2, 700, '601', 1,"
         " '2015-03-02 15:00')");
    exec("INSERT INTO telva_mat.item_requisicao VALUES (1, 1, 501, 5), (2, 2, 501, 2.5)");

    gera();

    expectValidFrame(linhas(), Blocos009ComK);
    expectBlocoKFollowsTheGuide();
    EXPECT_EQ(codigos('K'), (Strings{"K001", "K100", "K200", "K200", "K230", "K235", "K990"}));
    EXPECT_EQ(linha("K001").field(2), "0");
    const auto estoque = withCode(linhas(), "K200");
    EXPECT_EQ(estoque[0].fields, (Strings{"K200", "31032015", "601", "40,000", "0", ""}));
    EXPECT_EQ(estoque[1].fields, (Strings{"K200", "31032015", "M501", "12,500", "1", "85"}));
    EXPECT_EQ(linha("K230").fields, (Strings{"K230", "02032015", "03032015", "700", "601", "40,000"}));
    EXPECT_EQ(linha("K235").fields, (Strings{"K235", "02032015", "M501", "7,500", ""}));
    EXPECT_EQ(linha("K990").field(2), "7");
    // Block 0 lists the holder, the items and their units.
    Strings participantes;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Strings{"85"}));
    Strings itens;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (Strings{"601", "M501"}));
    Strings unidades;
    for (const EfdLine& line : withCode(linhas(), "0190"))
        unidades.push_back(line.field(2));
    EXPECT_EQ(unidades, (Strings{"KG", "UN"}));
}

TEST_F(BlocoK009, WithoutStockTheBlockIsItsFrame)
{
    gera();

    EXPECT_EQ(codigos('K'), (Strings{"K001", "K990"}));
    EXPECT_EQ(linha("K001").field(2), "1");
    EXPECT_EQ(linha("K990").field(2), "2");
}

}
}

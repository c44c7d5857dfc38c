// Block K of layouts 014 to 016, its frame and stock: the gates of the settlement options, the
// balances at the end of the period of the companies each layout covers, the movements between
// items, and what block 0 lists of them. Every file is read back against its guide.

#include "tests/efd/layout_014_016/bloco_k_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"


namespace efdtest {
namespace {

using Codigos = std::vector<std::string>;

TEST_F(BlocoK014_016, WithoutTheOptionOrWithoutAStockBalanceTheBlockIsItsTwoLines)
{
    exec("INSERT INTO telva_pcp.transformacao_produto (id_transformacao, codigo_empresa, produto_origem,"
         " produto_destino, data_fechamento, peso) VALUES (1, 1, '603', '602', '" + dia(12) + "', 5)");
    struct Caso {
        const char* nome;
        int gera;
        bool comEstoque;
        bool producaoNoBloco0;
    };
    for (const Caso& caso : {Caso{"option off", 0, true, false}, Caso{"option 2", 2, true, false},
                             Caso{"no balance", 1, false, false}}) {
        SCOPED_TRACE(caso.nome);
        exec("DELETE FROM telva_mat.estoque");
        if (caso.comEstoque)
            estoque(1, 501, 1, "100", dia(10));
        else
            estoque(1, 501, 1, "0", dia(10));
        opcoes(caso.gera, 0);
        gera();
        EXPECT_EQ(codigosK(), (Codigos{"K001", "K990"}));
        EXPECT_EQ(linha("K001").field(2), "1");
        EXPECT_EQ(linha("K990").field(2), "2");
        const auto contagens = campos("9900");
        for (const Campos& c : contagens)
            if (c[0][0] == 'K')
                EXPECT_TRUE(c[0] == "K001" || c[0] == "K990") << c[0];
        // Block 0 lists the movements' items only when the block writes them: not without a balance.
        bool listado = false;
        for (const Campos& item : campos("0200"))
            listado = listado || item[0] == "602";
        EXPECT_EQ(listado, caso.producaoNoBloco0);
        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    }
}

struct Estoque {
    const char* leiaute;
    std::vector<Campos> k200;
};

class EstoquePorLeiaute : public BlocoK014_016, public testing::WithParamInterface<Estoque> {};

TEST_P(EstoquePorLeiaute, BalancesAtThePeriodEndPerItemAndOwnershipOfTheLayoutsCompanies)
{
    leiaute = GetParam().leiaute;
    // A second product of the biscuit's material, not its principal one: the material's stock is
    // the principal's alone, in every layout.
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal)"
         " VALUES ('611', 'BISCOITO PACOTE', 601, 'CX', 0)");
    estoque(1, 501, 1, "100", dia(10));
    estoque(2, 501, 1, "-30", dia(20));
    estoque(3, 501, 1, "500", dia(1, 2));  // after the period
    estoque(4, 501, 2, "40", dia(10));     // held by the third party
    estoque(5, 501, 3, "5", dia(10));      // the other branch of the CNPJ
    estoque(6, 501, 5, "999", dia(10));    // another CNPJ
    estoque(7, 601, 1, "10.5", dia(10));
    estoque(8, 504, 1, "8", dia(10));      // use and consumption: no stock item
    estoque(9, 506, 1, "3", dia(10));      // intermediate product: a stock item
    estoque(10, 602, 1, "0", dia(10));
    opcoes(1, 1);

    gera(leiaute);

    EXPECT_EQ(linha("K001").field(2), "0");
    const std::string ano = std::to_string(Run014_016::ano(leiaute));
    EXPECT_EQ(campos("K100"), (std::vector<Campos>{{"0101" + ano, "3101" + ano}}));
    std::vector<Campos> esperado;
    for (Campos linha : GetParam().k200) {
        linha.insert(linha.begin(), "3101" + ano);
        esperado.push_back(linha);
    }
    EXPECT_EQ(campos("K200"), esperado);
    Codigos codigos{"K001", "K100"};
    codigos.insert(codigos.end(), esperado.size(), "K200");
    codigos.push_back("K990");
    EXPECT_EQ(codigosK(), codigos);
    EXPECT_EQ(linha("K990").field(2), std::to_string(esperado.size() + 3));
    // Block 0 lists the warehouse's participant, the items and their units.
    ASSERT_EQ(campos("0150").size(), 1u);
    EXPECT_EQ(campos("0150")[0][0], "600");
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

INSTANTIATE_TEST_SUITE_P(
    Leiautes, EstoquePorLeiaute,
    testing::Values(
        // 016: the CNPJ's companies, the principal product only.
        Estoque{"016",
                {{"601", "10,500", "0", ""}, {"M501", "75,000", "0", ""}, {"M501", "40,000", "1", "600"},
                 {"M506", "3,000", "0", ""}}},
        // 015 and 014: the company alone.
        Estoque{"015",
                {{"601", "10,500", "0", ""}, {"M501", "70,000", "0", ""}, {"M501", "40,000", "1", "600"},
                 {"M506", "3,000", "0", ""}}},
        Estoque{"014",
                {{"601", "10,500", "0", ""}, {"M501", "70,000", "0", ""}, {"M501", "40,000", "1", "600"},
                 {"M506", "3,000", "0", ""}}}),
    [](const testing::TestParamInfo<Estoque>& info) { return std::string("Layout") + info.param.leiaute; });

struct Movimentos {
    const char* leiaute;
    const char* diaDaNota;  // the composite entry item's movement: by entry from 016, by issue before
};

class MovimentosPorLeiaute : public BlocoK014_016, public testing::WithParamInterface<Movimentos> {};

TEST_P(MovimentosPorLeiaute, MovementsBetweenDifferentItemsOfTheLayoutsCompaniesByDayAndOrigin)
{
    leiaute = GetParam().leiaute;
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_tipo_item)"
         " VALUES (701, 'BOI EM PE', 'M', 'KG', 1), (702, 'BOI PARA ABATE', 'M', 'KG', 1),"
         " (703, 'BOI MAGRO', 'M', 'KG', 1)");
    estoque(1, 501, 1, "100", dia(2));
    // Product transformations: closed in the period, of a company of the file, between two items.
    exec("INSERT INTO telva_pcp.transformacao_produto (id_transformacao, codigo_empresa, produto_origem,"
         " produto_destino, data_fechamento, peso) VALUES"
         " (1, 1, '602', '603', '" + dia(12) + " 17:30', 7.5), (2, 1, '602', '602', '" + dia(12) + "', 9),"
         " (3, 3, '602', '604', '" + dia(12) + "', 9), (4, 1, '602', '604', NULL, 9),"
         " (5, 1, '602', '604', '" + dia(28, 0) + "', 9)");
    // A composite entry item: the biscuit enters stock as pasta.
    exec("INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, data_entrada, data_emissao)"
         " VALUES (1, 1, '" + dia(8) + "', '" + dia(3) + "')");
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade) VALUES (1, 1, 601, 1)");
    exec("INSERT INTO telva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada,"
         " codigo_produto) VALUES (1, 1, '602')");
    // A cattle settlement: per price batch and day, from the largest material leaving to the
    // largest entering, by the entered quantity.
    exec("INSERT INTO telva_mat.conta_corrente_estoque (sequencial_conta_corrente, codigo_material,"
         " codigo_almoxarifado, operacao, quantidade, data_saldo, id_item_entrada_composto, id_acerto,"
         " id_lote_abate_preco) VALUES"
         " (1, 602, 1, 'E', 4, '" + dia(8) + "', 1, NULL, NULL),"
         " (2, 701, 1, 'S', 300, '" + dia(15) + "', NULL, 1, 1), (3, 703, 1, 'S', 20, '" + dia(15) + "', NULL, 1, 1),"
         " (4, 702, 1, 'E', 280, '" + dia(15) + "', NULL, 1, 1), (5, 702, 1, 'E', 15, '" + dia(15) + "', NULL, 1, 1)");

    gera(leiaute);

    const std::string ano = std::to_string(Run014_016::ano(leiaute));
    std::vector<Campos> esperado{{std::string(GetParam().diaDaNota) + "01" + ano, "601", "602", "4,000", "4,000"},
                                 {"1201" + ano, "602", "603", "7,500", "7,500"},
                                 {"1501" + ano, "M703", "M702", "295,000", "295,000"}};
    EXPECT_EQ(campos("K220"), esperado);
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

INSTANTIATE_TEST_SUITE_P(Leiautes, MovimentosPorLeiaute,
                         testing::Values(Movimentos{"016", "08"}, Movimentos{"015", "03"}),
                         [](const testing::TestParamInfo<Movimentos>& info) {
                             return std::string("Layout") + info.param.leiaute;
                         });

TEST_F(BlocoK014_016, TheSimplifiedAndTheStockOnlyFormsCarryTheBalancesAlone)
{
    estoque(1, 501, 1, "100", dia(2));
    exec("INSERT INTO telva_pcp.transformacao_produto (id_transformacao, codigo_empresa, produto_origem,"
         " produto_destino, data_fechamento, peso) VALUES (1, 1, '602', '603', '" + dia(12) + "', 7.5)");
    for (int completo : {1, 2}) {
        SCOPED_TRACE(completo);
        opcoes(1, completo);
        gera();
        EXPECT_EQ(codigosK(), (Codigos{"K001", "K100", "K200", "K990"}));
        EXPECT_EQ(linha("K990").field(2), "4");
        for (const Campos& c : campos("9900"))
            EXPECT_NE(c[0], "K220");
        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    }
}

}
}

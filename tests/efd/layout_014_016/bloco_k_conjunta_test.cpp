// Block K of layouts 014 to 016, reprocessing and joint production: the repaired orders of 016
// with what went back into them, the joint documents of 015 and 016 with their products and
// what the joint production consumed, and joint processing by others. Every file is read back
// against its guide.

#include "tests/efd/layout_014_016/bloco_k_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>
#include <map>


namespace efdtest {
namespace {

std::vector<Campos> emOrdem(const std::vector<EfdLine>& lines, const std::vector<std::string>& codes)
{
    std::vector<Campos> result;
    for (const EfdLine& line : lines)
        if (std::find(codes.begin(), codes.end(), line.code()) != codes.end())
            result.push_back(line.fields);
    return result;
}

TEST_F(BlocoK014_016, EachRepairedOrderIsFollowedByWhatWentBackIntoIt)
{
    estoque(1, 501, 1, "100", dia(2));
    exec("INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('602', 1), ('603', 1)");
    exec("INSERT INTO telva_pcp.ficha_tecnica (codigo_produto) VALUES ('602')");
    // Order 500 repaired pasta: its deboning weighings, the pasta's own among them, went back into it.
    ordem(500, 1, dia(5), dia(7), "operacao = 'R'");
    lote(500, 500, "602", "REP", dia(6), "30");
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem,"
         " peso, sobra_producao) VALUES (10, 500, '603', '" + dia(6) + "', 12, 0), (11, 500, '602', '" + dia(6) +
         "', 25, 0)");
    requisicao(1, 500, "602", 501, "4", dia(6));
    // Order 501, still open, has no weighing: what left is what returned.
    ordem(501, 1, dia(8), "", "operacao = 'R'");
    lote(501, 501, "601", "REP", dia(8), "9");

    gera();

    EXPECT_EQ(emOrdem(linhas(), {"K260", "K265"}),
              (std::vector<Campos>{{"K260", "500", "602", "05012022", "25,000", "07012022", "30,000"},
                                   {"K265", "602", "20,270", "0"},
                                   {"K265", "603", "9,730", "0"},
                                   {"K265", "M501", "4,000", "0"},
                                   {"K260", "501", "601", "08012022", "9,000", "", "9,000"}}));
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

class ConjuntaPorLeiaute : public BlocoK014_016, public testing::WithParamInterface<const char*> {};

TEST_P(ConjuntaPorLeiaute, AJointDocumentIsFollowedByItsProductsAndWhatTheJointProductionConsumed)
{
    leiaute = GetParam();
    estoque(1, 501, 1, "100", dia(2));
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
         " VALUES (5, 1, 'LINHA 2', 'Q')");
    exec("INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('602', 1), ('603', 1), ('604', 1)");
    // Both joint products have a sheet, so the cut of their group is theirs: it counts once.
    exec("INSERT INTO telva_pcp.ficha_tecnica (codigo_produto) VALUES ('602'), ('603')");
    // Ten heads of the group's raw material slaughtered in the document's range, against a yield
    // of 1000: each joint product's offal by its own quantity.
    abateDeDezCabecas();
    // Two joint orders of one month, on lines of two processes, with the same dates: one document.
    ordem(600, 1, dia(5), dia(6), "producao_conjunta = 1");
    lote(600, 600, "602", "PRD", dia(6), "40");
    lote(601, 600, "603", "PRD", dia(6), "60");
    ordem(601, 5, dia(5), dia(6), "producao_conjunta = 1");
    lote(602, 601, "602", "PRD", dia(6), "10");
    // What the joint production consumed: a cut of the products' group, the carcasses quartered
    // into one of its batches, and an input; a cut of an order that is not joint does not count.
    ordem(610, 1, dia(4), dia(4));
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem,"
         " peso, sobra_producao) VALUES (20, 600, '604', '" + dia(5) + "', 33, 0), (21, 610, '604', '" + dia(5) +
         "', 99, 0)");
    exec("INSERT INTO telva_pcp.quarteio (id_quarteio, id_lote_entrada, codigo_produto) VALUES (1, 601, '601')");
    requisicao(1, 600, "602", 501, "7", dia(5));
    // Repair orders reach only 016's K260.
    ordem(620, 1, dia(5), dia(6), "operacao = 'R'");
    lote(620, 620, "604", "REP", dia(6), "3");

    gera(leiaute);

    const std::string ano = std::to_string(Run014_016::ano(leiaute));
    const std::vector<Campos> conjunta{{"K290", "0501" + ano, "0601" + ano, "7-" + ano + "01"},
                                       {"K291", "602", "50"},
                                       {"K291", "603", "60"},
                                       {"K292", "604", "33,000"},
                                       {"K292", "601", "60,000"},
                                       {"K292", "M501", "7,000"},
                                       {"K292", "705", "0,500"},
                                       {"K292", "705", "0,600"}};
    EXPECT_EQ(emOrdem(linhas(), {"K290", "K291", "K292"}),
              leiaute == "014" ? std::vector<Campos>{} : conjunta);
    EXPECT_EQ(campos("K260").size(), leiaute == "016" ? 1u : 0u);
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

INSTANTIATE_TEST_SUITE_P(Leiautes, ConjuntaPorLeiaute, testing::Values("016", "015", "014"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("Layout") + info.param;
                         });

TEST_F(BlocoK014_016, TwoJointProductsOfOthersOfOneDayGiveTwoEqualDaysEachWithTheDaysLines)
{
    estoque(1, 501, 1, "100", dia(2));
    ordem(700, 4, dia(10), dia(15), "origem = 'B', producao_conjunta = 1");
    exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto,"
         " quantidade_produzida) VALUES (1, 700, '601', 10), (2, 700, '602', 20)");
    exec("INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento (id_ret_beneficiamento, id_tabela_pcp,"
         " sequencial_nota_entrada, tipo_retorno) VALUES (1, 700, 700, 'A')");
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade, aplicacao_direta) VALUES (1, 700, 501, 4, 0)");

    gera();

    const std::vector<Campos> dia{{"K300", "15012022"}, {"K301", "601", "10,000"}, {"K301", "602", "20,000"},
                                  {"K302", "M501", "4,000"}};
    std::vector<Campos> esperado = dia;
    esperado.insert(esperado.end(), dia.begin(), dia.end());
    EXPECT_EQ(emOrdem(linhas(), {"K300", "K301", "K302"}), esperado);
    EXPECT_TRUE(campos("K250").empty());
    // Block 9 lists each register once, with its own count.
    std::map<std::string, std::string> contagens;
    for (const Campos& c : campos("9900"))
        EXPECT_TRUE(contagens.emplace(c[0], c[1]).second) << c[0];
    EXPECT_EQ(contagens["K300"], "2");
    EXPECT_EQ(contagens["K301"], "4");
    EXPECT_EQ(contagens["K302"], "2");
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

}
}

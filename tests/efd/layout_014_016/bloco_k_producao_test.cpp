// Block K of layouts 014 to 016, own production and production by others: how the orders group
// into production documents, the leftovers, the four consumption sources of each group, the
// differences of the older layouts, and what others produced and consumed for the company.
// Every file is read back against its guide.

#include "tests/efd/layout_014_016/bloco_k_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>


namespace efdtest {
namespace {

// The lines of the registers named, in file order, each as its code and the fields after it.
std::vector<Campos> emOrdem(const std::vector<EfdLine>& lines, const std::vector<std::string>& codes)
{
    std::vector<Campos> result;
    for (const EfdLine& line : lines)
        if (std::find(codes.begin(), codes.end(), line.code()) != codes.end())
            result.push_back(line.fields);
    return result;
}

struct Agrupamento {
    const char* nome;
    int tipoDoc;
    std::vector<Campos> k230;
};

class GruposK230 : public BlocoK014_016, public testing::WithParamInterface<Agrupamento> {};

TEST_P(GruposK230, OrdersOfOneProductGroupByMonthDayOrOrder)
{
    estoque(1, 501, 1, "100", dia(2));
    ordem(100, 1, dia(5), dia(6));
    lote(100, 100, "601", "PRD", dia(6), "50");
    ordem(101, 1, dia(5), dia(9));
    lote(101, 101, "601", "PRD", dia(9), "20");
    ordem(102, 1, dia(20), "");  // open at the period end
    lote(102, 102, "601", "PRD", dia(20), "30");
    ordem(103, 1, dia(28, 0), dia(3));  // scheduled before the period
    lote(103, 103, "602", "PRD", dia(3), "12.25");
    ordem(104, 3, dia(5), dia(6));  // a line of another CNPJ
    lote(104, 104, "601", "PRD", dia(6), "999");
    ordem(105, 1, dia(5), dia(6), "producao_conjunta = 1");
    lote(105, 105, "601", "PRD", dia(6), "999");
    ordem(106, 1, dia(7), dia(8), "situacao = 'C'");
    lote(106, 106, "601", "PRD", dia(8), "999");
    ordem(107, 1, dia(7), dia(8));  // reprocessing batches are not production
    lote(107, 107, "601", "REP", dia(8), "999");
    opcoes(1, 0, GetParam().tipoDoc);

    gera();

    EXPECT_EQ(campos("K230"), GetParam().k230);
    EXPECT_TRUE(campos("K235").empty());
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

INSTANTIATE_TEST_SUITE_P(
    Agrupamentos, GruposK230,
    testing::Values(
        // By month the group runs from its earliest start to its latest end in the period.
        Agrupamento{"Month", 0,
                    {{"01012022", "03012022", "7-202112", "602", "12,250"},
                     {"05012022", "09012022", "7-202201", "601", "100,000"}}},
        Agrupamento{"Day", 1,
                    {{"01012022", "03012022", "7-20211228", "602", "12,250"},
                     {"05012022", "06012022", "7-20220105", "601", "50,000"},
                     {"05012022", "09012022", "7-20220105", "601", "20,000"},
                     {"20012022", "", "7-20220120", "601", "30,000"}}},
        Agrupamento{"Order", 2,
                    {{"05012022", "06012022", "7-100", "601", "50,000"},
                     {"05012022", "09012022", "7-101", "601", "20,000"},
                     {"20012022", "", "7-102", "601", "30,000"},
                     {"01012022", "03012022", "7-103", "602", "12,250"}}}),
    [](const testing::TestParamInfo<Agrupamento>& info) { return std::string(info.param.nome); });

TEST_F(BlocoK014_016, EachGroupLessItsLeftoverIsFollowedByItsDeboningCarcassesAndInputs)
{
    estoque(1, 501, 1, "100", dia(2));
    exec("INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('602', 1), ('603', 1), ('604', 1)");
    // 602: a batch and a batch of quartered carcasses of 603, less the leftover of its start day.
    ordem(200, 1, dia(5), dia(6));
    lote(200, 200, "602", "PRD", dia(6), "60");
    lote(201, 200, "602", "PRD", dia(6), "40");
    exec("INSERT INTO telva_pcp.quarteio (id_quarteio, id_lote_entrada, codigo_produto) VALUES (1, 201, '603')");
    // The cuts weighed on the lines of the file; the pasta's own weighing and the leftover do
    // not count as consumed.
    ordem(210, 1, dia(4), dia(4));
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem,"
         " peso, sobra_producao) VALUES (1, 200, '602', '" + dia(5) + "', 2, 1), (2, 210, '603', '" + dia(5) +
         "', 30, 0), (3, 210, '604', '" + dia(6) + "', 70, 0), (4, 210, '602', '" + dia(5) + "', 10, 0)");
    exec("INSERT INTO telva_pcp.ficha_tecnica (codigo_produto) VALUES ('602')");
    exec("INSERT INTO telva_pcp.ficha_tecnica_item_sub (codigo_produto, codigo_material, codigo_produto_substituto)"
         " VALUES ('602', 604, '601')");
    requisicao(1, 200, "602", 501, "8", dia(5));
    requisicao(2, 200, "602", 506, "0", dia(5));  // nothing withdrawn
    // 601 has a leftover on another day than its group's start: no K230 line.
    ordem(220, 1, dia(10), dia(11));
    lote(220, 220, "601", "PRD", dia(11), "5");
    ordem(221, 1, dia(12), dia(12));
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem,"
         " peso, sobra_producao) VALUES (5, 221, '601', '" + dia(12) + "', 1, 1)");

    gera();

    EXPECT_EQ(emOrdem(linhas(), {"K230", "K235"}),
              (std::vector<Campos>{{"K230", "05012022", "06012022", "7-202201", "602", "98,000"},
                                   {"K235", "05012022", "603", "29,400", ""},
                                   {"K235", "06012022", "604", "68,600", "601"},
                                   {"K235", "06012022", "603", "40,000", ""},
                                   {"K235", "05012022", "M501", "8,000", ""}}));
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

TEST_F(BlocoK014_016, TheHeadsSlaughteredAreSharedByTheGroupsYield)
{
    estoque(1, 501, 1, "100", dia(2));
    exec("INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('602', 1), ('603', 1)");
    // Ten heads in a batch still open: counted as heads, not yet as production.
    abateDeDezCabecas();
    ordem(300, 1, dia(5), dia(6));
    lote(300, 300, "602", "PRD", dia(6), "200");

    gera();

    EXPECT_EQ(campos("K235"), (std::vector<Campos>{{"05012022", "705", "2,000", ""}}));
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

TEST_F(BlocoK014_016, AGroupStillOpenConsumesUpToThePeriodEnd)
{
    estoque(1, 501, 1, "100", dia(2));
    ordem(120, 1, dia(20), "");
    lote(120, 120, "602", "PRD", dia(21), "15");
    requisicao(1, 120, "602", 501, "2", dia(25));
    requisicao(2, 120, "602", 501, "9", dia(3, 2));  // after the period

    gera();

    EXPECT_EQ(emOrdem(linhas(), {"K230", "K235"}),
              (std::vector<Campos>{{"K230", "20012022", "", "7-202201", "602", "15,000"},
                                   {"K235", "25012022", "M501", "2,000", ""}}));
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

struct Diferencas {
    const char* leiaute;
    std::vector<Campos> linhas;
};

class ProducaoPorLeiaute : public BlocoK014_016, public testing::WithParamInterface<Diferencas> {};

TEST_P(ProducaoPorLeiaute, DatesQuantityFormJointOrdersSheetsAndCompaniesFollowTheLayout)
{
    leiaute = GetParam().leiaute;
    estoque(1, 501, 1, "100", dia(2));
    ordem(110, 1, dia(28, 0), dia(3));
    lote(110, 110, "602", "PRD", dia(3), "12.25");
    ordem(111, 2, dia(5), dia(6));  // the other branch of the CNPJ
    lote(111, 111, "601", "PRD", dia(6), "5");
    ordem(112, 1, dia(5), dia(6), "producao_conjunta = 1");
    lote(112, 112, "601", "PRD", dia(6), "7");
    // The pasta has no technical sheet.
    requisicao(1, 110, "602", 501, "3", dia(2));

    gera(leiaute);

    EXPECT_EQ(emOrdem(linhas(), {"K230", "K235"}), GetParam().linhas);
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

INSTANTIATE_TEST_SUITE_P(
    Leiautes, ProducaoPorLeiaute,
    testing::Values(
        // 016: the start moved into the period, the CNPJ's lines, joint orders apart, the sheet
        // optional for the inputs.
        Diferencas{"016",
                   {{"K230", "01012022", "03012022", "7-202112", "602", "12,250"},
                    {"K235", "02012022", "M501", "3,000", ""},
                    {"K230", "05012022", "06012022", "7-202201", "601", "5,000"}}},
        // 015: the scheduled start, the company alone, the quantity as a plain number, inputs only
        // of products with a sheet.
        Diferencas{"015", {{"K230", "28122020", "03012021", "7-202012", "602", "12,25"}}},
        // 014: as 015, and joint orders are ordinary production.
        Diferencas{"014",
                   {{"K230", "28122019", "03012020", "7-201912", "602", "12,25"},
                    {"K230", "05012020", "06012020", "7-202001", "601", "7"}}}),
    [](const testing::TestParamInfo<Diferencas>& info) { return std::string("Layout") + info.param.leiaute; });

TEST_F(BlocoK014_016, EachProductProcessedByOthersIsFollowedByWhatItsOrdersReturned)
{
    estoque(1, 501, 1, "100", dia(2));
    const auto terceiros = [&](int id, const std::string& produto, const std::string& quantidade,
                               const std::string& extra) {
        ordem(id, 4, dia(10), dia(15), "origem = 'B'" + extra);
        exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto,"
             " quantidade_produzida) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", '" + produto +
             "', " + quantidade + ")");
        exec("INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento (id_ret_beneficiamento, id_tabela_pcp,"
             " sequencial_nota_entrada, tipo_retorno) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " +
             std::to_string(id) + ", 'A')");
    };
    terceiros(400, "601", "10", "");
    terceiros(401, "602", "20", "");
    terceiros(402, "603", "99", ", producao_conjunta = 1");
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade, aplicacao_direta) VALUES (1, 400, 501, 4, 0), (2, 400, 504, 9, 0), (3, 401, 501, 6, 0),"
         " (4, 401, 501, 50, 1), (5, 402, 501, 99, 0)");

    gera();

    EXPECT_EQ(emOrdem(linhas(), {"K250", "K255"}), (std::vector<Campos>{{"K250", "15012022", "601", "10,000"},
                                                                       {"K255", "15012022", "M501", "4,000", ""},
                                                                       {"K250", "15012022", "602", "20,000"},
                                                                       {"K255", "15012022", "M501", "6,000", ""}}));
    expectItensDoBlocoKNoBloco0();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
}

}
}

// Block K of layout 018 on small fixtures of the January 2024 settlement: the production booked
// by hand through the product stock ledger, the carcasses of the slaughter batches and the
// order each slaughter day goes to, and the offal that the products of the slaughtered raw
// material consumed.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

std::string n(int value) { return std::to_string(value); }

class BlocoKAbate : public Run018 {
protected:
    BlocoKAbate()
    {
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) VALUES"
             " (2, 'OUTRA EMPRESA', '99888777000100', '283000111', 'MS') ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04')");
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, ordem_custo) VALUES (10, 'PRODUCAO', 7)");
        // 605 carcass and 606 cuts are made of 610, the live cattle; 601 is of another group.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, codigo_tipo_item) VALUES (501, 'SAL', 'M', NULL, 'KG', 10, 1),"
             " (601, 'COURO', 'P', '601', 'UN', 10, 2), (605, 'CARCACA', 'P', '605', 'KG', 10, 2),"
             " (606, 'CORTES', 'P', '606', 'KG', 10, 2), (607, 'CABECA', 'P', '607', 'UN', 10, 2),"
             " (610, 'BOI VIVO', 'P', '610', 'UN', 10, 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida,"
             " movimentacao_producao) VALUES ('601', 'COURO UN', 601, 'UN', 'M'), ('605', 'CARCACA KG', 605, 'KG', NULL),"
             " ('606', 'CORTES KG', 606, 'KG', NULL), ('607', 'CABECA UN', 607, 'UN', NULL),"
             " ('610', 'BOI VIVO', 610, 'UN', NULL)");
        exec("INSERT INTO telva_pcp.grupo_materia_prima VALUES ('610', 5), ('605', 5), ('606', 5), ('601', 6)");
        exec("INSERT INTO telva_pec.especie_gado (id_especie_gado, descricao, codigo_produto,"
             " codigo_material_recebimento) VALUES (1, 'BOVINO', '605', 610), (2, 'BOVINO CABECAS', '607', 610)");
        exec("INSERT INTO telva_pcp.parametro_lote (id_parametro_lote, origem, rendimento) VALUES"
             " (1, 'M', 1), (2, 'M', 0)");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros)"
             " VALUES (1, 1, 'CENTRAL', 0)");
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento,"
             " quantidade) VALUES (1, 501, 1, '2024-01-10', 100)");
        // Line 4 slaughters without orders of its own; line 2 is another company's.
        exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
             " (1, 1, 'ABATE', 'P'), (2, 2, 'DA OUTRA', 'P'), (4, 1, 'ABATE SEM ORDEM', 'P')");
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0, tipo_doc_bloco_k = 0"
             " WHERE id_apuracao_icms = 10");
    }

    void ordem(int id, int linha, const std::string& programada, const std::string& fechada,
               const std::string& extra = "")
    {
        exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
             " data_fechamento) VALUES (" + n(id) + ", " + n(linha) + ", '" + programada + "', " +
             (fechada.empty() ? "'A', NULL" : "'F', '" + fechada + "'") + ")");
        if (!extra.empty())
            exec("UPDATE telva_pcp.tabela_pcp SET " + extra + " WHERE id_tabela_pcp = " + n(id));
    }

    void lote(int id, int ordem, const std::string& produto, const std::string& dia, const std::string& peso,
              const std::string& parametro = "NULL")
    {
        exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
             " data_producao, peso, quantidade, id_parametro_lote) VALUES (" + n(id) + ", " + n(ordem) + ", '" +
             produto + "', 'PRD', '" + dia + "', " + peso + ", " + peso + ", " + parametro + ")");
    }

    // The production of an order item booked by hand: its product stock-ledger row.
    void movimento(int id, int ordem, const std::string& produto, const std::string& dia, const std::string& quantidade,
                   const std::string& quantidade2)
    {
        exec("INSERT INTO telva_ven.conta_corrente_produto (sequencial_conta_corrente, codigo_produto, data_saldo,"
             " quantidade, quantidade2) VALUES (" + n(id) + ", '" + produto + "', '" + dia + "', " + quantidade + ", " +
             quantidade2 + ")");
        exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto,"
             " quantidade_produzida, sequencial_conta_corrente) VALUES (" + n(id) + ", " + n(ordem) + ", '" + produto +
             "', 0, " + n(id) + ")");
    }

    // A slaughter batch (closed unless told) with carcasses of the species, each of two halves.
    void abate(int id, int linha, const std::string& dia, int especie, const std::vector<std::string>& metades,
               bool fechado = true)
    {
        exec("INSERT INTO telva_pec.lote_abate (id_lote_abate, id_linha_producao, data, data_encerramento,"
             " usuario_encerramento) VALUES (" + n(id) + ", " + n(linha) + ", '" + dia + "', " +
             (fechado ? "'" + dia + "', 'ABATE'" : "NULL, NULL") + ")");
        for (std::size_t i = 0; i + 1 < metades.size(); i += 2)
            exec("INSERT INTO telva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2)"
                 " VALUES (" + n(id * 100 + int(i)) + ", " + n(id) + ", " + n(especie) + ", " + metades[i] + ", " +
                 metades[i + 1] + ")");
    }

    void opcoes(int tipoDoc)
    {
        exec("UPDATE telva_fis.apuracao_icms SET tipo_doc_bloco_k = " + n(tipoDoc) + " WHERE id_apuracao_icms = 10");
    }

    std::vector<Campos> campos(const std::string& code) const
    {
        std::vector<Campos> result;
        for (const EfdLine& line : withCode(linhas(), code))
            result.push_back(line.fields);
        return result;
    }

    std::vector<std::string> codigos() const
    {
        std::vector<std::string> result;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == 'K')
                result.push_back(line.code());
        return result;
    }

    // The K230 line of the product with the K235 lines under it.
    std::vector<Campos> doGrupo(const std::string& produto) const
    {
        std::vector<Campos> result;
        bool dentro = false;
        for (const EfdLine& line : linhas()) {
            if (line.code() == "K230")
                dentro = line.field(5) == produto;
            if (dentro && (line.code() == "K230" || line.code() == "K235"))
                result.push_back(line.fields);
        }
        return result;
    }
};

TEST_F(BlocoKAbate, HandBookedProductionComesFromTheStockMovesOfTheOrderItems)
{
    opcoes(2);
    // 601 is booked by hand: its stock moves count, in pieces (QUANTIDADE2) since it is not
    // kept in KG; its batches do not. 605 is produced by batches, so its moves do not count.
    ordem(100, 1, "2024-01-05", "2024-01-06");
    movimento(1, 100, "601", "2024-01-06", "480.5", "12");
    movimento(2, 100, "601", "2024-01-07", "80", "3");
    lote(1, 100, "601", "2024-01-06", "999");
    movimento(3, 100, "605", "2024-01-06", "999", "999");
    movimento(4, 100, "601", "2024-02-01", "999", "999");                   // after the period
    ordem(101, 1, "2024-01-05", "2024-01-06", "situacao = 'C'");
    movimento(5, 101, "601", "2024-01-06", "999", "999");                   // cancelled order
    ordem(102, 2, "2024-01-05", "2024-01-06");
    movimento(6, 102, "601", "2024-01-06", "999", "999");                   // another company's line
    // Reprocessing orders feed K260, joint orders K290/K291.
    ordem(103, 1, "2024-01-08", "2024-01-09", "operacao = 'R'");
    movimento(7, 103, "601", "2024-01-09", "50", "2");
    ordem(104, 1, "2024-01-08", "2024-01-09", "producao_conjunta = 1");
    movimento(8, 104, "601", "2024-01-09", "50", "4");

    gera();

    EXPECT_EQ(campos("K230"), (std::vector<Campos>{{"K230", "05012024", "06012024", "7-100", "601", "15,000"}}));
    EXPECT_EQ(campos("K260"),
              (std::vector<Campos>{{"K260", "103", "601", "08012024", "2,000", "09012024", "2,000"}}));
    EXPECT_EQ(campos("K290"), (std::vector<Campos>{{"K290", "08012024", "09012024", "7-104"}}));
    EXPECT_EQ(campos("K291"), (std::vector<Campos>{{"K291", "601", "4,000"}}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(BlocoKAbate, TheCarcassesOfASlaughterDayGoToTheLowestOrderOfTheLineScheduledThatDay)
{
    opcoes(2);
    // Two production orders of line 1 on the 10th: the carcasses go to 300, the lower key.
    ordem(301, 1, "2024-01-10 08:00", "2024-01-12");
    ordem(300, 1, "2024-01-10 14:00", "2024-01-12");
    ordem(302, 1, "2024-01-10", "2024-01-12", "origem = 'B'");             // not of own plant
    ordem(303, 1, "2024-01-11", "2024-01-12");                              // another day
    ordem(304, 1, "2024-01-10", "2024-01-12", "operacao = 'R'");
    // 605 is kept in KG: the two halves of each carcass; 607 in units: one per carcass.
    abate(1, 1, "2024-01-10", 1, {"100", "110.5", "95", "94.5"});
    abate(2, 1, "2024-01-10", 2, {"1", "1", "1", "1", "1", "1"});
    abate(3, 1, "2024-01-11", 1, {"999", "999"}, false);                    // still open
    abate(4, 1, "2024-02-01", 1, {"999", "999"});                           // after the period
    ordem(305, 2, "2024-01-10", "2024-01-12");
    abate(5, 2, "2024-01-10", 1, {"999", "999"});                           // another company's line

    gera();

    EXPECT_EQ(campos("K230"), (std::vector<Campos>{{"K230", "10012024", "12012024", "7-300", "605", "400,000"},
                                                   {"K230", "10012024", "12012024", "7-300", "607", "3,000"}}));
    // Reprocessing takes the same day's carcasses for its own order.
    EXPECT_EQ(campos("K260"),
              (std::vector<Campos>{{"K260", "304", "605", "10012024", "400,000", "12012024", "400,000"},
                                   {"K260", "304", "607", "10012024", "3,000", "12012024", "3,000"}}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(BlocoKAbate, OffalIsTheHeadsTimesTheProducedQuantityOverTheProductionWeightOfTheGroup)
{
    // Three heads of 610 slaughtered on the 10th, 600 kg of carcass 605 for order 300.
    ordem(300, 1, "2024-01-10", "2024-01-12");
    abate(1, 1, "2024-01-10", 1, {"100", "100", "100", "100", "100", "100"});
    // 606: 200 kg of yield batches; a batch without yield parameter or of one that does not
    // measure the yield is production but not production weight.
    ordem(302, 1, "2024-01-10", "2024-01-12");
    lote(1, 302, "606", "2024-01-11", "200", "1");
    lote(2, 302, "606", "2024-01-11", "50");
    lote(3, 302, "606", "2024-01-11", "50", "2");
    // 100 kg weighed for the company, 100 kg entered by hand for an order item.
    exec("INSERT INTO telva_pcp.pesagem_produto (id_pesagem_produto, codigo_empresa, id_parametro_lote,"
         " codigo_produto, data_movimento, peso) VALUES (1, 1, 1, '606', '2024-01-11', 100),"
         " (2, 2, 1, '606', '2024-01-11', 999), (3, 1, 2, '606', '2024-01-11', 999)");
    exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto,"
         " quantidade_produzida) VALUES (50, 302, '606', 0)");
    exec("INSERT INTO telva_mat.conta_corrente_estoque (sequencial_conta_corrente, codigo_material, operacao,"
         " quantidade, data_saldo, id_item_tabela_pcp) VALUES (1, 606, 'E', 100, '2024-01-11', 50),"
         " (2, 606, 'S', 999, '2024-01-11', 50)");
    // 601 is of another group: it consumes no offal of 610.
    ordem(303, 1, "2024-01-10", "2024-01-12");
    movimento(1, 303, "601", "2024-01-11", "5", "5");

    gera();

    // The production weight is 600 + 200 + 100 + 100 = 1000 kg.
    EXPECT_EQ(doGrupo("605"), (std::vector<Campos>{{"K230", "10012024", "12012024", "7-202401", "605", "600,000"},
                                                   {"K235", "11012024", "610", "1,800", ""}}));
    EXPECT_EQ(doGrupo("606"), (std::vector<Campos>{{"K230", "10012024", "12012024", "7-202401", "606", "300,000"},
                                                   {"K235", "11012024", "610", "0,900", ""}}));
    EXPECT_EQ(doGrupo("601"), (std::vector<Campos>{{"K230", "10012024", "12012024", "7-202401", "601", "5,000"}}));
    // Block 0 lists the raw material as an item of the block.
    std::vector<std::string> itens;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (std::vector<std::string>{"601", "605", "606", "610", "M501"}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(BlocoKAbate, WithoutProductionWeightTheHeadsAreNotSharedAndTheRunGoesOn)
{
    // Heads of 610 whose carcasses (607) are not of the group, and 606 made by a batch that
    // measures no yield and a yield batch that weighed nothing: the group has no production
    // weight to share the heads by.
    abate(1, 4, "2024-01-10", 2, {"1", "1", "1", "1"});
    ordem(302, 1, "2024-01-10", "2024-01-12");
    lote(1, 302, "606", "2024-01-11", "200");
    lote(2, 302, "606", "2024-01-11", "0", "1");

    gera();

    EXPECT_EQ(doGrupo("606"), (std::vector<Campos>{{"K230", "10012024", "12012024", "7-202401", "606", "200,000"}}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(BlocoKAbate, JointProductsEachConsumeTheirShareOfTheOffalAfterTheOtherInputs)
{
    // Two heads slaughtered on line 4, which has no order: 400 kg of carcass weight only.
    abate(1, 4, "2024-01-10", 1, {"100", "100", "100", "100"});
    // The joint order makes 605 (with a technical sheet) and 606 (without one).
    exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('605')");
    ordem(400, 1, "2024-01-10", "2024-01-12", "producao_conjunta = 1");
    lote(1, 400, "605", "2024-01-11", "300", "1");
    lote(2, 400, "606", "2024-01-11", "100", "1");
    // A hand-booked entry of an order that is not joint still counts for the joint production.
    ordem(401, 1, "2024-01-20", "2024-01-21");
    exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto,"
         " quantidade_produzida) VALUES (50, 401, '606', 0)");
    exec("INSERT INTO telva_mat.conta_corrente_estoque (sequencial_conta_corrente, codigo_material, operacao,"
         " quantidade, data_saldo, id_item_tabela_pcp) VALUES (1, 606, 'E', 100, '2024-01-11', 50)");
    // What the joint order withdrew comes first, then the offal of each product.
    exec("INSERT INTO telva_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_produto, codigo_almoxarifado,"
         " data_atendimento) VALUES (1, 400, '605', 1, '2024-01-10')");
    exec("INSERT INTO telva_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade)"
         " VALUES (1, 1, 501, 4)");

    gera();

    // Weight 400 + 300 + 100 = 800 kg: 605 takes 2 x 300 / 800, 606 2 x 100 / 800.
    EXPECT_EQ(codigos(), (std::vector<std::string>{"K001", "K010", "K100", "K200", "K290", "K291", "K291", "K292",
                                                   "K292", "K292", "K990"}));
    EXPECT_EQ(campos("K291"), (std::vector<Campos>{{"K291", "605", "300,000"}, {"K291", "606", "100,000"}}));
    EXPECT_EQ(campos("K292"),
              (std::vector<Campos>{{"K292", "M501", "4,000"}, {"K292", "610", "0,750"}, {"K292", "610", "0,250"}}));
    expectValidFrame(linhas(), Blocos018);
}

}
}

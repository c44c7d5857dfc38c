// K220 of layout 018 on small fixtures of the January 2024 settlement: each kind of movement
// that turns one item into another (composite items of entry invoices, the stock ledger of
// cattle settlements, order items shipped from batches of other products, reclassification
// orders) in layouts 018 and 017, kept to the companies of the file, without moves between the same item or of items
// outside the stock types, ordered by day and origin, with every item and unit in block 0.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd312.hpp"

#include <memory>

#include <set>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

class BlocoK220 : public Run018 {
protected:
    BlocoK220()
    {
        // Company 4 is company 1 under another code (same CNPJ and registration); 2 is another.
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) VALUES"
             " (4, 'COMERCIO TESTE FILIAL', '11222333000181', '283456787', 'MS')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04'), (3, 'USO E CONSUMO', '07')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item) VALUES"
             " (501, 'FARINHA', 'M', NULL, 'KG', 1), (601, 'BISCOITO', 'P', '601', 'CX', 2),"
             " (602, 'MASSA', 'P', '602', 'KG', 2), (603, 'CESTA', 'P', '603', 'UN', 2),"
             " (605, 'BRINDE', 'P', '605', 'UN', 3),"
             " (701, 'BOI EM PE', 'M', NULL, 'KG', 1), (702, 'BOI PARA ABATE', 'M', NULL, 'KG', 1),"
             " (703, 'COURO', 'M', NULL, 'UN', 3)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'CX'), ('602', 'MASSA KG', 602, 'KG'), ('603', 'CESTA UN', 603, 'UN'),"
             " ('605', 'BRINDE UN', 605, 'UN')");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros) VALUES"
             " (1, 1, 'CENTRAL', 0), (3, 2, 'DA OUTRA', 0), (4, 4, 'DA FILIAL', 0)");
        exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
             " (1, 1, 'LINHA 1', 'P'), (2, 2, 'LINHA DA OUTRA', 'P'), (4, 4, 'LINHA DA FILIAL', 'P')");
        exec("INSERT INTO telva_ven.pedido (sequencial_pedido) VALUES (1)");
        // A stock position, so the block has movement.
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento,"
             " quantidade) VALUES (1, 501, 1, '2024-01-02', 100)");
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0, tipo_doc_bloco_k = 0"
             " WHERE id_apuracao_icms = 10");
    }

    // A stock-ledger move; `origem` is "columns=values" of what caused it.
    void movimento(int id, int material, int almoxarifado, const std::string& operacao, const std::string& quantidade,
                   const std::string& dia, const std::string& origem, const std::string& produto = "NULL")
    {
        exec("INSERT INTO telva_mat.conta_corrente_estoque (sequencial_conta_corrente, codigo_material,"
             " codigo_almoxarifado, codigo_produto, operacao, quantidade, data_saldo, " +
             origem.substr(0, origem.find('=')) + ") VALUES (" + std::to_string(id) + ", " + std::to_string(material) +
             ", " + std::to_string(almoxarifado) + ", " + produto + ", '" + operacao + "', " + quantidade + ", '" + dia +
             "', " + origem.substr(origem.find('=') + 1) + ")");
    }

    // An entry invoice of the company with one composite item of material `material`.
    void notaComposta(int id, int empresa, const std::string& dia, int material)
    {
        exec("INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, data_entrada) VALUES (" +
             std::to_string(id) + ", " + std::to_string(empresa) + ", '" + dia + "')");
        exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
             " quantidade) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(material) +
             ", 1)");
    }

    void componente(int id, int item, const std::string& produto)
    {
        exec("INSERT INTO telva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada,"
             " codigo_produto) VALUES (" + std::to_string(id) + ", " + std::to_string(item) + ", '" + produto + "')");
    }

    // An order of the line: its kind and situation, its production orders' products, and its
    // items with the weights of their batches.
    void ordem(int id, int linha, const std::string& programada, const std::string& operacao,
               const std::vector<std::string>& origens, const std::vector<std::pair<std::string, std::string>>& itens,
               const std::string& situacao = "F")
    {
        exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
             " data_fechamento, operacao) VALUES (" + std::to_string(id) + ", " + std::to_string(linha) + ", '" +
             programada + "', '" + situacao + "', '" + programada + "', '" + operacao + "')");
        int n = id * 10;
        for (const std::string& origem : origens)
            exec("INSERT INTO telva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_produto) VALUES (" +
                 std::to_string(++n) + ", " + std::to_string(id) + ", '" + origem + "')");
        for (const auto& [produto, peso] : itens) {
            exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto) VALUES (" +
                 std::to_string(++n) + ", " + std::to_string(id) + ", '" + produto + "')");
            exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
                 " data_producao, peso, quantidade) VALUES (" + std::to_string(n) + ", " + std::to_string(id) + ", '" +
                 produto + "', 'REC', '" + programada + "', " + peso + ", 1)");
        }
    }

    std::vector<Campos> k220() const
    {
        std::vector<Campos> result;
        for (const EfdLine& line : withCode(linhas(), "K220"))
            result.push_back(line.fields);
        return result;
    }

    // Every item of K220 has its 0200 line, and every unit of those lines its 0190 line.
    void expectItemsAndUnitsInBlock0() const
    {
        const auto lines = linhas();
        std::set<std::string> itens, unidades;
        for (const EfdLine& line : withCode(lines, "0190"))
            unidades.insert(line.field(2));
        for (const EfdLine& line : withCode(lines, "0200")) {
            itens.insert(line.field(2));
            EXPECT_EQ(unidades.count(line.field(6)), 1u) << line.field(2) << " " << line.field(6);
        }
        for (const EfdLine& line : withCode(lines, "K220"))
            for (const int campo : {3, 4})
                EXPECT_EQ(itens.count(line.field(campo)), 1u) << line.field(campo);
        expectValidFrame(lines, Blocos018);
    }
};

TEST_F(BlocoK220, CompositeItemsOfEntryInvoicesTurnIntoTheirComponentsByTheLedgerQuantities)
{
    notaComposta(1, 1, "2024-01-10 14:00", 603);
    componente(1, 1, "601");
    componente(2, 1, "602");
    componente(3, 1, "603");  // the item itself: no reclassification
    movimento(1, 601, 1, "E", "4", "2024-01-10", "id_item_entrada_composto=1", "'601'");
    movimento(2, 601, 1, "E", "6", "2024-01-11", "id_item_entrada_composto=1", "'601'");
    movimento(3, 601, 1, "S", "1", "2024-01-12", "id_item_entrada_composto=1", "'601'");
    movimento(4, 602, 1, "E", "2.5", "2024-01-10", "id_item_entrada_composto=2", "'602'");
    movimento(5, 603, 1, "E", "1", "2024-01-10", "id_item_entrada_composto=3", "'603'");
    // The same company under another code counts; another company, or another month, does not.
    notaComposta(2, 4, "2024-01-10", 603);
    componente(4, 2, "601");
    movimento(6, 601, 4, "E", "1", "2024-01-10", "id_item_entrada_composto=4", "'601'");
    notaComposta(3, 2, "2024-01-10", 603);
    componente(5, 3, "601");
    movimento(7, 601, 3, "E", "50", "2024-01-10", "id_item_entrada_composto=5", "'601'");
    notaComposta(4, 1, "2024-02-01", 603);
    componente(6, 4, "601");
    movimento(8, 601, 1, "E", "70", "2024-02-01", "id_item_entrada_composto=6", "'601'");

    gera();

    EXPECT_EQ(k220(), (std::vector<Campos>{{"K220", "10012024", "603", "601", "11,000", "11,000"},
                                           {"K220", "10012024", "603", "602", "2,500", "2,500"}}));
    expectItemsAndUnitsInBlock0();
}

TEST_F(BlocoK220, CattleSettlementMovesAreMaterialsPerPriceBatchAndDay)
{
    // Two exits of the steers and the entry of the slaughter stock of price batch 1 on the 5th.
    movimento(1, 701, 1, "S", "300", "2024-01-05 08:00", "id_acerto, id_lote_abate_preco=9, 1");
    movimento(2, 701, 4, "S", "200", "2024-01-05 09:00", "id_acerto, id_lote_abate_preco=9, 1");
    movimento(3, 702, 1, "E", "480", "2024-01-05 10:00", "id_acerto, id_lote_abate_preco=9, 1");
    // Another day of the same batch; the hides are use and consumption and stay out.
    movimento(4, 701, 1, "S", "100", "2024-01-06", "id_acerto, id_lote_abate_preco=9, 1");
    movimento(5, 702, 1, "E", "95", "2024-01-06", "id_acerto, id_lote_abate_preco=9, 1");
    movimento(6, 703, 1, "E", "2", "2024-01-06", "id_acerto, id_lote_abate_preco=9, 1");
    // Left out: a move between the same material, moves without settlement or without price
    // batch, and another company's warehouse.
    movimento(7, 702, 1, "S", "5", "2024-01-06", "id_acerto, id_lote_abate_preco=9, 1");
    movimento(8, 701, 1, "S", "40", "2024-01-07", "id_lote_abate_preco=2");
    movimento(9, 702, 1, "E", "40", "2024-01-07", "id_lote_abate_preco=2");
    movimento(10, 701, 1, "S", "40", "2024-01-08", "id_acerto=3");
    movimento(11, 702, 1, "E", "40", "2024-01-08", "id_acerto=3");
    movimento(12, 701, 3, "S", "70", "2024-01-09", "id_acerto, id_lote_abate_preco=4, 4");
    movimento(13, 702, 3, "E", "70", "2024-01-09", "id_acerto, id_lote_abate_preco=4, 4");

    gera();

    EXPECT_EQ(k220(), (std::vector<Campos>{{"K220", "05012024", "M701", "M702", "480,000", "480,000"},
                                           {"K220", "06012024", "M701", "M702", "95,000", "95,000"}}));
    const auto itens = withCode(linhas(), "0200");
    std::vector<Campos> materiais;
    for (const EfdLine& line : itens)
        if (line.field(2).rfind("M70", 0) == 0)
            materiais.push_back({line.field(2), line.field(3), line.field(6), line.field(7)});
    EXPECT_EQ(materiais, (std::vector<Campos>{{"M701", "BOI EM PE", "KG", "01"}, {"M702", "BOI PARA ABATE", "KG", "01"}}));
    expectItemsAndUnitsInBlock0();
}

TEST_F(BlocoK220, OrderItemsShippedFromBatchesOfOtherProductsOnTheDayTheirProductEntered)
{
    exec("INSERT INTO telva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto) VALUES"
         " (1, 1, '603'), (2, 1, '603'), (3, 1, '603'), (4, 1, '603')");
    exec("INSERT INTO telva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, codigo_produto, peso)"
         " VALUES (1, 1, '601', 3), (2, 1, '602', 1.25), (3, 1, '603', 9), (4, 2, '601', 20), (5, 3, '601', 30),"
         " (6, 4, '602', 40)");
    // Item 1 entered as 603 on the 20th (two moves of that day count once); item 2 in another
    // month, item 3 in another company's warehouse; item 4 has only an exit.
    movimento(1, 603, 1, "E", "2", "2024-01-20 08:00", "sequencial_item_pedido=1", "'603'");
    movimento(2, 603, 4, "E", "2", "2024-01-20 17:00", "sequencial_item_pedido=1");
    movimento(3, 603, 1, "E", "1", "2024-02-02", "sequencial_item_pedido=2", "'603'");
    movimento(4, 603, 3, "E", "1", "2024-01-20", "sequencial_item_pedido=3", "'603'");
    movimento(5, 603, 1, "S", "1", "2024-01-20", "sequencial_item_pedido=4", "'603'");

    gera();

    EXPECT_EQ(k220(), (std::vector<Campos>{{"K220", "20012024", "601", "603", "3,000", "3,000"},
                                           {"K220", "20012024", "602", "603", "1,250", "1,250"}}));
    expectItemsAndUnitsInBlock0();
}

TEST_F(BlocoK220, ReclassificationOrdersTurnEachProductionOrderIntoEachItemByItsBatches)
{
    ordem(1, 1, "2024-01-15 07:00", "C", {"601", "602"}, {{"603", "4"}});
    // Left out: a production order, a cancelled reclassification, another company's line, an
    // order of another month, and a product reclassified as itself.
    ordem(2, 1, "2024-01-15", "P", {"601"}, {{"603", "50"}});
    ordem(3, 1, "2024-01-15", "C", {"601"}, {{"603", "60"}}, "C");
    ordem(4, 2, "2024-01-15", "C", {"601"}, {{"603", "70"}});
    ordem(5, 1, "2024-02-01", "C", {"601"}, {{"603", "80"}});
    ordem(6, 4, "2024-01-16", "C", {"602"}, {{"602", "5"}, {"601", "1.5"}});

    gera();

    EXPECT_EQ(k220(), (std::vector<Campos>{{"K220", "15012024", "601", "603", "4,000", "4,000"},
                                           {"K220", "15012024", "602", "603", "4,000", "4,000"},
                                           {"K220", "16012024", "602", "601", "1,500", "1,500"}}));
    expectItemsAndUnitsInBlock0();
}

TEST_F(BlocoK220, SourcesOfOneDayAreOrderedByOriginAndItemsOutsideTheStockTypesLeftOut)
{
    // On the 10th: a transformation from 602, a reclassification from 601 and a composite item
    // of 603, each also towards the use-and-consumption gift 605, which stays out.
    exec("INSERT INTO telva_pcp.transformacao_produto (id_transformacao, codigo_empresa, produto_origem,"
         " produto_destino, data_fechamento, peso) VALUES (1, 1, '602', '603', '2024-01-10 18:00', 2),"
         " (2, 1, '602', '605', '2024-01-10', 1), (3, 1, '605', '603', '2024-01-10', 1)");
    ordem(1, 1, "2024-01-10", "C", {"601"}, {{"602", "7"}, {"605", "1"}});
    notaComposta(1, 1, "2024-01-10", 603);
    componente(1, 1, "601");
    componente(2, 1, "605");
    movimento(1, 601, 1, "E", "3", "2024-01-10", "id_item_entrada_composto=1", "'601'");
    movimento(2, 605, 1, "E", "3", "2024-01-10", "id_item_entrada_composto=2", "'605'");
    // A transformation of the 9th comes first whatever its origin.
    exec("INSERT INTO telva_pcp.transformacao_produto (id_transformacao, codigo_empresa, produto_origem,"
         " produto_destino, data_fechamento, peso) VALUES (4, 1, '603', '601', '2024-01-09', 8)");

    gera();

    EXPECT_EQ(k220(), (std::vector<Campos>{{"K220", "09012024", "603", "601", "8,000", "8,000"},
                                           {"K220", "10012024", "601", "602", "7,000", "7,000"},
                                           {"K220", "10012024", "602", "603", "2,000", "2,000"},
                                           {"K220", "10012024", "603", "601", "3,000", "3,000"}}));
    expectItemsAndUnitsInBlock0();
}

TEST_F(BlocoK220, Layout017WritesTheSameReclassificationsAndListsTheirItems)
{
    movimento(1, 701, 1, "S", "300", "2024-01-05", "id_acerto, id_lote_abate_preco=9, 1");
    movimento(2, 702, 1, "E", "290", "2024-01-05", "id_acerto, id_lote_abate_preco=9, 1");
    notaComposta(1, 1, "2024-01-05", 603);
    componente(1, 1, "601");
    movimento(3, 601, 1, "E", "4", "2024-01-05", "id_item_entrada_composto=1", "'601'");
    const std::vector<Campos> esperado{{"K220", "05012024", "603", "601", "4,000", "4,000"},
                                       {"K220", "05012024", "M701", "M702", "290,000", "290,000"}};
    gera();
    EXPECT_EQ(k220(), esperado);

    completaCadastros();
    auto janela = std::make_unique<efd::TF_ExportacaoEFD312>(nullptr, Empresa, Apuracao, 1, data(1, 1, 2024),
                                                            data(31, 1, 2024), arquivo, db::Variant::null());
    janela->DataVigenciaBlocoK = [] { return db::DateTime(); };
    janela->show();
    processa();
    janela->executaGeracao();
    expectFileFollowsTheCheck();

    EXPECT_EQ(linha("0000").field(2), "017");
    EXPECT_EQ(k220(), esperado);
    expectItemsAndUnitsInBlock0();
}

}
}

// Block K of layout 018 on small fixtures of the January 2024 settlement: its gates, the stock
// at the end of the period, the grouping of production orders, the consumption of each group,
// the companies a file covers, and the joint production list that starts empty in every run.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include <algorithm>

#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

// Fixture shared by the tests below. The constructor loads master data without stock or orders; a
// test adds its movements through the helpers, calls gera() and reads the file back. Since the
// block closes empty when there is no stock, a test that looks for production lines must insert a
// stock row too, even when its subject is not the stock.
class BlocoK : public Run018 {
protected:
    BlocoK()
    {
        // Company 4 is company 1 under another code (same CNPJ and registration); 2 is another.
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) VALUES"
             " (4, 'COMERCIO TESTE FILIAL', '11222333000181', '283456787', 'MS')");
        // Entity 600 is the participant that warehouse 2 points to, and the code expected in the
        // last field of K200 for stock held there.
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (600, 'DEPOSITO TERCEIRO LTDA', 'J', '44555666000181', '283222336', 'MS')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA')");
        // The EFD type decides what counts as stock: items of types 01 and 04 reach K200, while
        // 504, of type 07, must not.
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04'), (3, 'USO E CONSUMO', '07')");
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, ordem_custo) VALUES (10, 'PRODUCAO', 7)");
        // The file names a material of type 'M' by its code with an M in front (M501), and one of
        // type 'P' by its product code (601). Expected lines depend on this difference.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, codigo_tipo_item) VALUES"
             " (501, 'FARINHA', 'M', NULL, 'KG', 10, 1), (504, 'LIMPEZA', 'M', NULL, 'KG', 10, 3),"
             " (601, 'BISCOITO', 'P', '601', 'CX', 10, 2), (602, 'MASSA', 'P', '602', 'KG', 10, 2),"
             " (603, 'RETALHO', 'P', '603', 'KG', 10, 2), (604, 'SOBRA', 'P', '604', 'KG', 10, 2)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'CX'), ('602', 'MASSA KG', 602, 'KG'), ('603', 'RETALHO KG', 603, 'KG'),"
             " ('604', 'SOBRA KG', 604, 'KG')");
        // One warehouse per ownership case: own stock, own stock held by entity 600, stock of
        // company 2 that must stay out, and stock of company 4 that must be added to company 1's.
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
             " id_entidade_relacionada) VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'EM TERCEIROS', 1, 600),"
             " (3, 2, 'DA OUTRA', 0, NULL), (4, 4, 'DA FILIAL', 0, NULL)");
        exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
             " (1, 1, 'LINHA 1', 'P'), (2, 2, 'LINHA DA OUTRA', 'P'), (3, 1, 'TERCEIROS', 'B')");
        // Switches the block on for settlement 10 with both options at 0, which means production
        // with its consumption, grouped by month. Tests that want another form call opcoes()
        // afterwards.
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0, tipo_doc_bloco_k = 0"
             " WHERE id_apuracao_icms = 10");
    }

    // Inserts one movement, not a balance: rows of the same item and warehouse add up, so a
    // negative quantity is a withdrawal. The quantity is text pasted into the SQL, which keeps
    // decimals such as 10.5 exact.
    void estoque(int id, int material, int almoxarifado, const std::string& quantidade, const std::string& dia = "2024-01-10")
    {
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
             " VALUES (" + std::to_string(id) + ", " + std::to_string(material) + ", " + std::to_string(almoxarifado) +
             ", '" + dia + "', " + quantidade + ")");
    }

    // An order of the line with one batch of the product, produced on its closing day (on its
    // scheduling day while it is open: `fechada` empty).
    void ordem(int id, int linha, const std::string& programada, const std::string& fechada, const std::string& produto,
               const std::string& quantidade, const std::string& extra = "")
    {
        exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
             " data_fechamento) VALUES (" + std::to_string(id) + ", " + std::to_string(linha) + ", '" + programada + "', " +
             (fechada.empty() ? "'A', NULL" : "'F', '" + fechada + "'") + ")");
        // `extra` is a raw SET clause applied after the insert, so it can also replace what the
        // insert wrote, as "situacao = 'C'" does with the status 'F'.
        if (!extra.empty())
            exec("UPDATE telva_pcp.tabela_pcp SET " + extra + " WHERE id_tabela_pcp = " + std::to_string(id));
        // The batch takes the id of its order, which is why quarters can refer to batch 100 of
        // order 100, and why an id may be used once. The movement becomes 'REP' when `extra`
        // contains 'R' in quotes, as in "operacao = 'R'". Weight and quantity get the same value,
        // so expectations hold for products in KG and in other units.
        exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
             " data_producao, peso, quantidade) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", '" +
             produto + "', " + (extra.find("'R'") != std::string::npos ? "'REP'" : "'PRD'") + ", '" +
             (fechada.empty() ? programada : fechada) + "', " + quantidade + ", " + quantidade + ")");
    }

    // Writes a requisition with a single item, both under the same id. Two withdrawals for one
    // order therefore need two calls with different ids.
    void requisicao(int id, int ordem, const std::string& produto, int material, const std::string& quantidade,
                    int almoxarifado = 1, const std::string& dia = "2024-01-05")
    {
        exec("INSERT INTO telva_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_produto, codigo_almoxarifado,"
             " data_atendimento) VALUES (" + std::to_string(id) + ", " + std::to_string(ordem) + ", '" + produto + "', " +
             std::to_string(almoxarifado) + ", '" + dia + "')");
        exec("INSERT INTO telva_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade)"
             " VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(material) + ", " +
             quantidade + ")");
    }

    // Leaves gera_bloco_k as it is. Both options are written on every call, so opcoes(1) also puts
    // the grouping back to 0, by month.
    void opcoes(int completo, int tipoDoc = 0)
    {
        exec("UPDATE telva_fis.apuracao_icms SET bloco_k_completo = " + std::to_string(completo) +
             ", tipo_doc_bloco_k = " + std::to_string(tipoDoc) + " WHERE id_apuracao_icms = 10");
    }

    std::vector<EfdLine> doRegistro(const std::string& code) const { return withCode(linhas(), code); }

    // Returns the record codes of block K in file order, repeats included, so one comparison
    // checks presence, count and sequence together.
    std::vector<std::string> codigos() const
    {
        std::vector<std::string> result;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == 'K')
                result.push_back(line.code());
        return result;
    }
};

TEST_F(BlocoK, WithoutTheOptionOrWithoutStockTheBlockIsItsTwoLines)
{
    // The order stays in place for both cases: production alone must not open the block.
    ordem(100, 1, "2024-01-05", "2024-01-06", "601", "50");
    for (const char* caso : {"sem opcao", "sem estoque"}) {
        SCOPED_TRACE(caso);
        // Wrapping in std::string compares the text; two const char* would compare addresses.
        if (std::string(caso) == "sem opcao") {
            estoque(1, 501, 1, "100");
            exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 0 WHERE id_apuracao_icms = 10");
        } else {
            // Both cases share one database, so this undoes the first: the stock row goes and the
            // option comes back on, leaving the lack of stock as the sole reason for an empty
            // block.
            exec("DELETE FROM telva_mat.estoque");
            exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1 WHERE id_apuracao_icms = 10");
        }
        gera();
        EXPECT_EQ(codigos(), (std::vector<std::string>{"K001", "K990"}));
        // Field numbers count from 1, the record code being field 1. A 1 here declares a block
        // without data, and the K990 total of 2 counts K001 and K990 itself.
        EXPECT_EQ(linha("K001").field(2), "1");
        EXPECT_EQ(linha("K990").field(2), "2");
        // Nothing of the production reaches block 0.
        EXPECT_TRUE(doRegistro("0200").empty());
    }
}

TEST_F(BlocoK, StockAtTheEndOfThePeriodPerItemOwnershipAndParticipantOfTheFilesCompanies)
{
    // The own balance of 501 is 100 - 30 + 5 = 75, the 5 coming from company 4's warehouse. The 40
    // in warehouse 2 stay on a line of their own because ownership and participant differ.
    estoque(1, 501, 1, "100");
    estoque(2, 501, 1, "-30", "2024-01-20");
    estoque(3, 501, 1, "500", "2024-02-01");  // after the period
    estoque(4, 501, 2, "40");
    estoque(5, 501, 3, "999");               // another company's warehouse
    estoque(6, 501, 4, "5");                 // the same company under another code
    estoque(7, 601, 1, "10.5");
    estoque(8, 504, 1, "8");                 // use and consumption: not a stock item
    // A zero balance gives no K200 line, nor does 602 appear among the items of block 0.
    estoque(9, 602, 1, "0");
    opcoes(1);

    gera();

    EXPECT_EQ(codigos(), (std::vector<std::string>{"K001", "K010", "K100", "K200", "K200", "K200", "K990"}));
    EXPECT_EQ(linha("K010").field(2), "2");
    EXPECT_EQ(linha("K100").field(2), "01012024");
    const auto k200 = doRegistro("K200");
    // ASSERT stops the test here if lines are lacking, since the indexing below would read past
    // the end.
    ASSERT_EQ(k200.size(), 3u);
    EXPECT_EQ(k200[0].fields, (std::vector<std::string>{"K200", "31012024", "601", "10,500", "0", ""}));
    EXPECT_EQ(k200[1].fields, (std::vector<std::string>{"K200", "31012024", "M501", "75,000", "0", ""}));
    EXPECT_EQ(k200[2].fields, (std::vector<std::string>{"K200", "31012024", "M501", "40,000", "1", "600"}));
    // Seven lines: K001, K010, K100, three K200 and K990.
    EXPECT_EQ(linha("K990").field(2), "7");
    // Block 0 lists the participant, the items and their units.
    EXPECT_EQ(linha("0150").field(2), "600");
    std::vector<std::string> itens;
    for (const EfdLine& line : doRegistro("0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (std::vector<std::string>{"601", "M501"}));
    expectValidFrame(linhas(), Blocos018);
}

// One grouping option with the K230 lines expected from the same set of orders. The lines leave
// out the record code, and the label becomes the test name suffix, so it must be unique and
// alphanumeric.
struct Agrupamento {
    const char* label;
    int tipoDoc;
    std::vector<Campos> k230;
};

class GruposK230 : public BlocoK, public testing::WithParamInterface<Agrupamento> {};

TEST_P(GruposK230, OrdersOfOneProductGroupByMonthDayOrOrder)
{
    estoque(1, 501, 1, "100");
    // Orders 100 and 101 share product and scheduling day but close on different days, which
    // separates grouping by month from grouping by day.
    ordem(100, 1, "2024-01-05", "2024-01-06", "601", "50");
    ordem(101, 1, "2024-01-05", "2024-01-09", "601", "20");
    ordem(102, 1, "2024-01-20", "", "601", "30");                      // open at the period end
    // Its group key keeps the scheduling date (December), while the start date written in K230 is
    // raised to the first day of the period, 01012024.
    ordem(103, 1, "2023-12-28", "2024-01-03", "602", "12.25");         // scheduled before the period
    ordem(104, 2, "2024-01-05", "2024-01-06", "601", "999");           // a line of another company
    // Orders 104 to 106 carry 999 so that a wrongly included one shows at once in the totals.
    ordem(105, 1, "2024-01-05", "2024-01-06", "601", "999", "producao_conjunta = 1");
    ordem(106, 1, "2024-01-07", "2024-01-08", "601", "999", "situacao = 'C'");
    opcoes(0, GetParam().tipoDoc);

    gera();

    std::vector<Campos> k230;
    // Skips the record code, which the expected lists do not carry.
    for (const EfdLine& line : doRegistro("K230"))
        k230.push_back(Campos(line.fields.begin() + 1, line.fields.end()));
    EXPECT_EQ(k230, GetParam().k230);
    expectValidFrame(linhas(), Blocos018);
}

// By month, orders 100 to 102 add up to 50 + 20 + 30 = 100, start on the earliest day and have no
// end date because 102 is still open. By day, 100 and 101 share the key 7-20240105 yet stay on two
// lines, as their closing days differ. By order, each has its own line. Lines follow the key, so
// 602 comes first in the first two and last in the third.
INSTANTIATE_TEST_SUITE_P(
    Agrupamentos, GruposK230,
    testing::Values(
        Agrupamento{"Month", 0,
                    {{"01012024", "03012024", "7-202312", "602", "12,250"},
                     {"05012024", "", "7-202401", "601", "100,000"}}},
        Agrupamento{"Day", 1,
                    {{"01012024", "03012024", "7-20231228", "602", "12,250"},
                     {"05012024", "06012024", "7-20240105", "601", "50,000"},
                     {"05012024", "09012024", "7-20240105", "601", "20,000"},
                     {"20012024", "", "7-20240120", "601", "30,000"}}},
        Agrupamento{"Order", 2,
                    {{"05012024", "06012024", "7-100", "601", "50,000"},
                     {"05012024", "09012024", "7-101", "601", "20,000"},
                     {"20012024", "", "7-102", "601", "30,000"},
                     {"01012024", "03012024", "7-103", "602", "12,250"}}}),
    [](const testing::TestParamInfo<Agrupamento>& info) { return std::string(info.param.label); });

TEST_F(BlocoK, LeftoversOfTheStartDayAndTheInputsOfEachGroup)
{
    estoque(1, 501, 1, "100");
    ordem(100, 1, "2024-01-05", "2024-01-06", "601", "50");
    ordem(101, 1, "2024-01-10", "2024-01-11", "602", "40");
    // Leftovers count on the scheduling day of their order: those of 602 on its group's start,
    // those of 601 on another day.
    ordem(107, 1, "2024-01-08", "2024-01-08", "603", "1");
    // Rows flagged sobra_producao are leftovers. The 4 kg of 602 fall on the 10th, where its group
    // starts, and reduce 40 to 36; the 3 kg of 601 fall on the 8th while its group starts on the
    // 4th, so 601 keeps its 50.
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem, peso,"
         " sobra_producao) VALUES (1, 101, '602', '2024-01-10', 4, 1), (2, 107, '601', '2024-01-08', 3, 1)");
    // Moves the start of 601's group to the 4th but leaves the requisitions on the 5th, so the
    // K235 date is seen to come from the withdrawal and not from the group.
    exec("UPDATE telva_pcp.tabela_pcp SET data_programacao = '2024-01-04' WHERE id_tabela_pcp = 100");
    // The deboning inputs of 602: two items of its raw-material group, 1 and 3 kg.
    exec("INSERT INTO telva_pcp.grupo_materia_prima VALUES ('602', 1), ('603', 1), ('604', 1)");
    // Not flagged as leftovers, these rows act as inputs. Their weights give only the proportion,
    // 1/4 and 3/4, and their weighing days become the K235 dates.
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem, peso)"
         " VALUES (3, 101, '603', '2024-01-10', 1), (4, 101, '604', '2024-01-11', 3)");
    // Two withdrawals of one material on one day merge into a single K235 of 20 + 5 = 25.
    requisicao(1, 100, "601", 501, "20");
    requisicao(2, 100, "601", 501, "5");
    // Its product and scheduling day match order 100's, so only the company keeps the 7 withdrawn
    // for it out of the 25.
    ordem(104, 2, "2024-01-04", "2024-01-06", "601", "0");
    requisicao(3, 104, "601", 501, "7", 3);  // another company's warehouse

    gera();

    // K235 lines do not name their product; they belong to the K230 above them. The flag is
    // therefore set again at each K230 and holds for the lines that follow it.
    const auto daOrdem = [&](const std::string& produto) {
        std::vector<Campos> result;
        bool dentro = false;
        for (const EfdLine& line : linhas()) {
            if (line.code() == "K230")
                dentro = line.field(5) == produto;
            if (dentro && (line.code() == "K230" || line.code() == "K235"))
                result.push_back(Campos(line.fields.begin() + 1, line.fields.end()));
        }
        return result;
    };
    EXPECT_EQ(daOrdem("601"), (std::vector<Campos>{{"04012024", "06012024", "7-202401", "601", "50,000"},
                                                   {"05012024", "M501", "25,000", ""}}));
    // 36 produced (40 less the leftovers of the day), shared 1:3 by the deboning inputs.
    EXPECT_EQ(daOrdem("602"), (std::vector<Campos>{{"10012024", "11012024", "7-202401", "602", "36,000"},
                                                   {"10012024", "603", "9,000", ""},
                                                   {"11012024", "604", "27,000", ""}}));
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(BlocoK, SimplifiedBlockCarriesTheProductionWithoutTheConsumption)
{
    estoque(1, 501, 1, "100");
    ordem(100, 1, "2024-01-05", "2024-01-06", "601", "50");
    requisicao(1, 100, "601", 501, "20");
    // The reprocessing order feeds K260, and its requisition on the 9th feeds K265, so both pairs
    // of production and consumption are present to be dropped or kept.
    ordem(101, 1, "2024-01-08", "2024-01-09", "602", "10", "operacao = 'R'");
    requisicao(2, 101, "602", 501, "2", 1, "2024-01-09");
    exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('602')");
    struct Caso {
        int completo;
        const char* leiaute;
        std::vector<std::string> codigos;
    };
    // The option and the layout code in K010 are different numbers: option 2 writes 0 and drops
    // K235 and K265, option 0 writes 1 and keeps everything, option 1 writes 2 and leaves the
    // stock alone. The data does not change between runs, so the differences come from the option.
    for (const Caso& caso : {Caso{2, "0", {"K001", "K010", "K100", "K200", "K230", "K260", "K990"}},
                             Caso{0, "1", {"K001", "K010", "K100", "K200", "K230", "K235", "K260", "K265", "K990"}},
                             Caso{1, "2", {"K001", "K010", "K100", "K200", "K990"}}}) {
        SCOPED_TRACE(caso.completo);
        opcoes(caso.completo);
        gera();
        EXPECT_EQ(linha("K010").field(2), caso.leiaute);
        EXPECT_EQ(codigos(), caso.codigos);
        expectValidFrame(linhas(), Blocos018);
    }
}

TEST_F(BlocoK, ReclassificationsAndCarcassQuartersKeepToTheCompaniesOfTheFile)
{
    estoque(1, 501, 1, "100");
    // Rows 1 and 2 join into one K220 of 2 + 3 = 5, as the hour is ignored and company 4 counts as
    // company 1. Row 3 belongs to company 2, and row 4 turns 603 into itself, which is no
    // reclassification.
    exec("INSERT INTO telva_pcp.transformacao_produto (id_transformacao, codigo_empresa, produto_origem,"
         " produto_destino, data_fechamento, peso) VALUES"
         " (1, 1, '603', '604', '2024-01-15 10:00', 2), (2, 4, '603', '604', '2024-01-15 16:00', 3),"
         " (3, 2, '603', '604', '2024-01-15', 50), (4, 1, '603', '603', '2024-01-15', 7)");
    // Quarters of carcass 603 turned into 601 by an order of company 1 and one of company 2.
    ordem(100, 1, "2024-01-05", "2024-01-06", "601", "50");
    ordem(101, 2, "2024-01-05", "2024-01-06", "601", "80");
    // The quarters refer to batches by the id that ordem() shares with the order. Batch 100 has
    // two quarters, yet its 50 must be consumed once, not twice; batch 101 belongs to company 2.
    exec("INSERT INTO telva_pcp.quarteio (id_quarteio, id_lote_entrada, codigo_produto) VALUES"
         " (1, 100, '603'), (2, 100, '603'), (3, 101, '603')");

    gera();

    EXPECT_EQ(linha("K220").fields, (std::vector<std::string>{"K220", "15012024", "603", "604", "5,000", "5,000"}));
    EXPECT_EQ(linha("K235").fields, (std::vector<std::string>{"K235", "06012024", "603", "50,000", ""}));
}

TEST_F(BlocoK, JointProductionConsumesForTheProductsOfThisRunAndTheCompaniesOfTheFile)
{
    estoque(1, 501, 1, "100");
    // 603 and 604 share raw-material group 1; 603 has a technical sheet.
    exec("INSERT INTO telva_pcp.grupo_materia_prima VALUES ('603', 1), ('604', 1)");
    exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('603')");
    // These two joint orders make one K290 for the month with a K291 for each product.
    ordem(100, 1, "2024-01-05", "2024-01-06", "603", "30", "producao_conjunta = 1");
    ordem(101, 1, "2024-01-05", "2024-01-06", "602", "20", "producao_conjunta = 1");
    // This weighing is booked on order 101, which makes 602, yet 604 is consumed because 603 is in
    // its raw-material group and is made jointly in the run.
    exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem, peso)"
         " VALUES (1, 101, '604', '2024-01-05', 8)");
    // Carcass quarters of 602 turned into 603: by the joint order of company 1, and by one of
    // company 2, which is not of this file.
    ordem(102, 2, "2024-01-05", "2024-01-06", "603", "40", "producao_conjunta = 1");
    exec("INSERT INTO telva_pcp.quarteio (id_quarteio, id_lote_entrada, codigo_produto) VALUES (1, 100, '602'),"
         " (2, 102, '602')");

    gera();
    EXPECT_EQ(codigos(), (std::vector<std::string>{"K001", "K010", "K100", "K200", "K290", "K291", "K291", "K292",
                                                   "K292", "K990"}));
    EXPECT_EQ(linha("K290").fields, (std::vector<std::string>{"K290", "05012024", "06012024", "7-202401"}));
    std::vector<Campos> k292;
    for (const EfdLine& line : doRegistro("K292"))
        k292.push_back(line.fields);
    // The 8 are the weighed 604; the 30 of 602 are the weight of batch 100. Counting batch 102 as
    // well would give 70.
    EXPECT_EQ(k292, (std::vector<Campos>{{"K292", "604", "8,000"}, {"K292", "602", "30,000"}}));

    // Without the joint production of 603 its group no longer consumes: a second run of the
    // window must not find the 603 of the first.
    exec("DELETE FROM telva_pcp.quarteio");
    // Order 100 remains but no longer produces anything, so 602 is the one joint product left. The
    // weighing of 604 is still in the table, and a 603 kept from the first run would bring its
    // K292 back.
    exec("DELETE FROM telva_pcp.lote_entrada WHERE id_tabela_pcp = 100");
    gera();
    EXPECT_EQ(codigos(), (std::vector<std::string>{"K001", "K010", "K100", "K200", "K290", "K291", "K990"}));
}

TEST_F(BlocoK, ProcessingByThirdPartiesWithWhatTheyConsumed)
{
    estoque(1, 501, 1, "100");
    // Inserted directly because ordem() would add a batch; here the production comes from the
    // order items. Orders 201 and 202 close at different hours of one day, which must still give a
    // single K300.
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento, origem, producao_conjunta) VALUES"
         " (200, 3, '2024-01-02', 'F', '2024-01-12 15:00', 'B', 0),"
         " (201, 3, '2024-01-02', 'F', '2024-01-12 09:00', 'B', 1),"
         " (202, 3, '2024-01-02', 'F', '2024-01-12 10:00', 'B', 1)");
    exec("INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto,"
         " quantidade_produzida) VALUES (1, 200, '601', 40), (2, 201, '601', 5), (3, 202, '602', 6)");
    // Ties orders 200 and 201 to the entry notes whose items are what was consumed. Order 202 has
    // no note and adds a product but no input.
    exec("INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento VALUES (1, 200, 900, 'A'), (2, 201, 901, 'A')");
    // Note 900 gives 12 + 3 = 15 for K255, and note 901 gives the 2 of K302.
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade) VALUES (1, 900, 501, 12), (2, 900, 501, 3), (3, 901, 501, 2)");
    exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('601')");
    // In the technical sheet of 601, material 501 stands in for 603, which fills the last field of
    // K255.
    exec("INSERT INTO telva_pcp.ficha_tecnica_item_sub VALUES ('601', 501, '603')");

    gera();

    EXPECT_EQ(linha("K250").fields, (std::vector<std::string>{"K250", "12012024", "601", "40,000"}));
    EXPECT_EQ(linha("K255").fields, (std::vector<std::string>{"K255", "12012024", "M501", "15,000", "603"}));
    // The substitute is an item of the file.
    const auto itens = withCode(linhas(), "0200");
    // Item 603 has neither stock nor production in this test, so it can reach block 0 only through
    // the substitution in K255.
    EXPECT_TRUE(std::any_of(itens.begin(), itens.end(), [](const EfdLine& l) { return l.field(2) == "603"; }));
    // The joint orders closed on one day make one K300 with every product.
    EXPECT_EQ(linha("K300").fields, (std::vector<std::string>{"K300", "12012024"}));
    std::vector<Campos> k301;
    for (const EfdLine& line : doRegistro("K301"))
        k301.push_back(line.fields);
    EXPECT_EQ(k301, (std::vector<Campos>{{"K301", "601", "5,000"}, {"K301", "602", "6,000"}}));
    EXPECT_EQ(linha("K302").fields, (std::vector<std::string>{"K302", "M501", "2,000"}));
    expectValidFrame(linhas(), Blocos018);
}

}
}

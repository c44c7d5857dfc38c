// Block K of layouts 010 to 013 on a small month: the gates of the settlement's options, the stock
// at the end of the period per item, a production order with the inputs it consumed, an order
// still open, the grouping by order, and the items block 0 lists for the block.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/registros.hpp"

#include <algorithm>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Runs one seeded month through each layout from 010 to 013 and compares block K, and the items
// block 0 lists for it, with values worked out by hand. The constructor leaves a complete block
// ready to generate: stock in two warehouses, one closed order and the flour it consumed. A test
// then adds rows or changes the options, calls gera() and reads the lines back through the
// helpers. Changes to the data show up after the next gera(), so tests that vary them generate
// again each time.
class BlocoK : public RunLeiaute, public testing::WithParamInterface<const char*> {
protected:
    BlocoK() : RunLeiaute(GetParam())
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade) VALUES (600, 600, 'DEPOSITO TERCEIRO LTDA', 'J', '44555666000181', '283222336', 'MS', 9001)");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04')");
        // The 7 of ordem_custo matches the prefix of the K230 document numbers expected below,
        // such as 7-1.
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, ordem_custo) VALUES (10, 'PRODUCAO', 7)");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
        // Flour 501 has no product code, so the file names it M501; 601 and 602 go by their
        // product codes.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, codigo_tipo_item, id_classificacao_fiscal) VALUES (501, 'FARINHA', 'M', NULL, 'KG', 10, 1, 1),"
             " (601, 'BISCOITO', 'P', '601', 'CX', 10, 2, 1), (602, 'MASSA', 'P', '602', 'KG', 10, 2, 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'CX'), ('602', 'MASSA KG', 602, 'KG')");
        // The second warehouse is flagged as third-party and tied to entity 600, so item 601 has
        // stock under two kinds of ownership.
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
             " id_entidade_relacionada) VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'EM TERCEIROS', 1, 600)");
        exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
             " (1, 1, 'LINHA 1', 'P')");
        exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('602')");
        // 601: 10 boxes of its own and 5 with a third party; 20 kg of flour.
        estoque(1, 601, 1, "10");
        estoque(2, 601, 2, "5");
        estoque(3, 501, 1, "20");
        // An order closed in the period that made 100 kg of dough from 30 kg of flour.
        ordem(1, dia(5), dia(20), "100");
        // The requisition ties the flour to order 1, and its service date, day 6, is the date
        // expected in K235, not the order's start or end.
        exec("INSERT INTO telva_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_produto, codigo_almoxarifado,"
             " data_atendimento) VALUES (1, 1, '602', 1, '" + dia(6) + "')");
        exec("INSERT INTO telva_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade)"
             " VALUES (1, 1, 501, 30)");
        opcoes(1, 0, 0);
    }

    std::string dia(int d) const
    {
        return std::to_string(anoDe(leiaute)) + "-01-" + (d < 10 ? "0" : "") + std::to_string(d);
    }

    // Every balance is dated day 2, well before the period's end, yet K200 reports it as of day
    // 31.
    void estoque(int id, int material, int almoxarifado, const std::string& quantidade)
    {
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
             " VALUES (" + std::to_string(id) + ", " + std::to_string(material) + ", " + std::to_string(almoxarifado)
             + ", '" + dia(2) + "', " + quantidade + ")");
    }

    // An empty `fechada` makes an open order: situation A, no closing date, and its production
    // dated on the start day. Otherwise the order is closed and its production falls on the
    // closing day. The order and its entry share the id, and id 1 is taken by the constructor, so
    // tests pass another. The product is fixed at 602.
    void ordem(int id, const std::string& programada, const std::string& fechada, const std::string& quantidade)
    {
        exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
             " data_fechamento) VALUES (" + std::to_string(id) + ", 1, '" + programada + "', "
             + (fechada.empty() ? "'A', NULL" : "'F', '" + fechada + "'") + ")");
        exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
             " data_producao, peso, quantidade) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", '602',"
             " 'PRD', '" + (fechada.empty() ? programada : fechada) + "', " + quantidade + ", " + quantidade + ")");
    }

    // Has no WHERE, so it overwrites the options in every settlement row; the last call before
    // gera() decides.
    void opcoes(int gera, int completo, int tipoDoc)
    {
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = " + std::to_string(gera) + ", bloco_k_completo = "
             + std::to_string(completo) + ", tipo_doc_bloco_k = " + std::to_string(tipoDoc));
    }

    // Keeps the file's order and repeats, so a comparison checks the sequence and the number of
    // lines as well as which registers exist.
    std::string codigosK() const
    {
        std::string out;
        for (const auto& line : linhas())
            if (line.code()[0] == 'K')
                out += (out.empty() ? "" : " ") + line.code();
        return out;
    }

    // Fields count from 1 with the register code as the first, so field 2 of 0200 is the item
    // code.
    Strings campos(const std::string& code, std::size_t field) const
    {
        return camposDoRegistro(linhas(), code, field);
    }

    bool listado(const std::string& item) const
    {
        const Strings itens = campos("0200", 2);
        return std::find(itens.begin(), itens.end(), item) != itens.end();
    }

    // Last day of the period as the file writes dates, day, month and year without separators:
    // 31012019 for a 2019 layout.
    std::string fim() const { return "3101" + std::to_string(anoDe(leiaute)); }
};

TEST_P(BlocoK, TheCompleteBlockFollowsTheGuide)
{
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(codigosK(), "K001 K100 K200 K200 K230 K235 K990");
    EXPECT_EQ(linha("K001").field(2), "0");
    // One line per item: its lowest ownership, no participant while some of it is its own.
    EXPECT_EQ(withCode(linhas(), "K200")[0].fields, (Strings{"K200", fim(), "601", "15,000", "0", ""}));
    EXPECT_EQ(withCode(linhas(), "K200")[1].field(3), "M501");
    // With tipo_doc_bloco_k at 0 the document number ends in year and month, not in the order's
    // id.
    EXPECT_EQ(linha("K230").fields,
              (Strings{"K230", "0501" + std::to_string(anoDe(leiaute)), "2001" + std::to_string(anoDe(leiaute)),
                       "7-" + std::to_string(anoDe(leiaute)) + "01", "602", "100,000"}));
    EXPECT_EQ(linha("K235").fields, (Strings{"K235", "0601" + std::to_string(anoDe(leiaute)), "M501", "30,000", ""}));
    // The count includes the opening and closing lines: K001, K100, two K200, K230, K235 and K990
    // make 7.
    EXPECT_EQ(linha("K990").field(2), "7");
    // Block 0 lists what the block names, produced items included.
    EXPECT_TRUE(listado("602"));
    EXPECT_TRUE(listado("M501"));
}

// Leftovers come off the 100 kg produced: 100 - 30 = 70, while 100 - 150 would be -50 and is
// written as 0,000. The K230 line stays in the file even at zero.
TEST_P(BlocoK, TheFinishedQuantityIsAQuantityAndNeverBelowZero)
{
    // Leftovers of the dough on the order's start day: 30 of 100, then 150 of 100.
    exec("INSERT INTO telva_pec.pesagem_desossa VALUES (9, 1, '602', '" + dia(5) + "', 30, 1)");

    gera();

    EXPECT_EQ(campos("K230", 6), (Strings{"70,000"}));

    // Changes the same weighing instead of adding one, so the second run subtracts 150 and not
    // 180.
    exec("UPDATE telva_pec.pesagem_desossa SET peso = 150 WHERE id_pesagem_desossa = 9");

    gera();

    EXPECT_EQ(campos("K230", 6), (Strings{"0,000"}));
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
}

// Option 2 numbers each K230 by its order, 7-1 and 7-2. The open order leaves the end date blank.
// Order 2 is given no requisition, so the one K235 is the flour of order 1.
TEST_P(BlocoK, ByOrderAnOpenOrderHasNoEndAndNoConsumption)
{
    ordem(2, dia(25), "", "40");
    opcoes(1, 0, 2);

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_EQ(campos("K230", 4), (Strings{"7-1", "7-2"}));
    EXPECT_EQ(campos("K230", 3), (Strings{"2001" + std::to_string(anoDe(leiaute)), ""}));
    EXPECT_EQ(campos("K235", 3), (Strings{"M501"}));
}

TEST_P(BlocoK, TheOptionsChooseTheRegisters)
{
    struct Caso {
        int gera;
        int completo;
        bool estoque;
        const char* codigos;
    };
    // The case without stock must stay last: it sets the quantities to zero and nothing puts them
    // back for a later case. Values 1 and 2 of `completo` both keep the stock lines and drop K230
    // and K235.
    for (const Caso& c : {Caso{0, 0, true, "K001 K990"}, Caso{1, 0, true, "K001 K100 K200 K200 K230 K235 K990"},
                          Caso{1, 1, true, "K001 K100 K200 K200 K990"}, Caso{1, 2, true, "K001 K100 K200 K200 K990"},
                          Caso{1, 0, false, "K001 K990"}}) {
        SCOPED_TRACE(std::to_string(c.gera) + "/" + std::to_string(c.completo) + (c.estoque ? "" : " no stock"));
        opcoes(c.gera, c.completo, 0);
        if (!c.estoque)
            exec("UPDATE telva_mat.estoque SET quantidade = 0");
        gera();
        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
        EXPECT_EQ(codigosK(), c.codigos);
        // K001 carries 1 when the block holds just its opening and closing lines, otherwise 0. The
        // std::string makes the comparison go by text; two plain char pointers would be compared
        // by address.
        EXPECT_EQ(linha("K001").field(2), std::string(c.codigos) == "K001 K990" ? "1" : "0");
        // Block 0 lists the production of a complete block K that is written; without stock the
        // block writes none, and nothing of it reaches block 0.
        EXPECT_EQ(listado("602"), c.gera == 1 && c.completo == 0 && c.estoque);
    }
}

TEST_P(BlocoK, DeboningSplitsTheProductionOverItsCutsLeftoversApart)
{
    // The biscuit is a raw cut of the dough's group, and its material may stand for the wholemeal
    // biscuit in the dough's sheet; a leftover weighing takes no share.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_familia, codigo_tipo_item, id_classificacao_fiscal) VALUES (604, 'BISCOITO INTEGRAL', 'P', '604',"
         " 'CX', 10, 2, 1)");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('604', 'BISCOITO INTEGRAL CX', 604, 'CX')");
    exec("INSERT INTO telva_pcp.grupo_materia_prima VALUES ('601', 1), ('602', 1)");
    // Links cut 601 to 604 in the sheet of 602, which puts 604 in the last field of the K235 line.
    exec("INSERT INTO telva_pcp.ficha_tecnica_item_sub VALUES ('602', 601, '604')");
    // The last column marks leftovers. The two ordinary weighings give 60 + 40 = 100, and the line
    // takes the date of the later one, day 12. Were the leftover counted, the weight would be 199
    // and the date day 14.
    exec("INSERT INTO telva_pec.pesagem_desossa VALUES (1, 1, '601', '" + dia(10) + "', 60, 0),"
         " (2, 1, '601', '" + dia(12) + "', 40, 0), (3, 1, '601', '" + dia(14) + "', 99, 1)");

    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    const auto k235 = withCode(linhas(), "K235");
    // Stops the test here on a wrong count, because the lines below index both entries.
    ASSERT_EQ(k235.size(), 2u);
    EXPECT_EQ(k235[0].fields, (Strings{"K235", "1201" + std::to_string(anoDe(leiaute)), "601", "100,000", "604"}));
    EXPECT_TRUE(listado("604"));
    EXPECT_EQ(k235[1].field(3), "M501");
}

TEST_P(BlocoK, ReclassificationsHaveTheKindsAndWidthOfTheLayout)
{
    // Cattle raw material turned into another material under one price batch, of every layout:
    // two materials leave and one enters, which is one line of the highest leaving material and
    // the entered quantity once; a product transformation, only of 013.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_tipo_item,"
         " id_classificacao_fiscal) VALUES (503, 'CARNE', 'M', 'KG', 1, 1), (500, 'BOI', 'M', 'KG', 1, 1)");
    // S rows leave stock and E rows enter it; the shared adjustment and price batch make the three
    // one reclassification. Materials 500 and 501 leave, so 501 is named as the origin, and the 10
    // that entered is written once, not once per leaving material.
    exec("INSERT INTO telva_mat.conta_corrente_estoque (sequencial_conta_corrente, codigo_material, codigo_almoxarifado,"
         " operacao, quantidade, data_saldo, id_acerto, id_lote_abate_preco) VALUES"
         " (1, 501, 1, 'S', 10, '" + dia(8) + "', 1, 1), (2, 503, 1, 'E', 10, '" + dia(8) + "', 1, 1),"
         " (3, 500, 1, 'S', 4, '" + dia(8) + "', 1, 1)");
    exec("INSERT INTO telva_pcp.transformacao_produto VALUES (1, 1, '601', '602', '" + dia(9) + "', 4)");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    const auto k220 = withCode(linhas(), "K220");
    // Layout 013 adds the transformation of 601 into 602 as a second line; the others have the
    // cattle line alone.
    ASSERT_EQ(k220.size(), leiaute == "013" ? 2u : 1u);
    // Layout codes all have three digits, so comparing them as text gives their numeric order.
    // From 012 on the line has one more field, which repeats the quantity here.
    if (leiaute >= std::string("012"))
        EXPECT_EQ(k220[0].fields, (Strings{"K220", "0801" + std::to_string(anoDe(leiaute)), "M501", "M503", "10,000",
                                           "10,000"}));
    else
        EXPECT_EQ(k220[0].fields, (Strings{"K220", "0801" + std::to_string(anoDe(leiaute)), "M501", "M503", "10,000"}));
    if (leiaute == "013")
        EXPECT_EQ(k220[1].field(3), "601");
    EXPECT_TRUE(listado("M503"));
}

// Each test runs once per layout, with the layout in its name, as in
// TheOptionsChooseTheRegisters/L013.
INSTANTIATE_TEST_SUITE_P(Layouts, BlocoK, testing::Values("010", "011", "012", "013"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}

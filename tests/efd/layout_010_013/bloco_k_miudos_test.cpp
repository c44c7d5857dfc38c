// The offal of block K in layout 013: the heads slaughtered on the company's lines are shared by
// what the products of their raw-material group produced, counting only products with a
// technical sheet. Company 2, a branch of the same CNPJ and state registration, keeps its own
// slaughter.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Generates a layout 013 file from a small slaughter month and checks the K235 line that charges
// cattle heads to a production order. The fixture seeds the materials, products, stock, two
// production lines and block K options. On top of that the test adds the raw-material group, the
// sheet, the heads, the weighings and the order. All rows must be in place before gera(), since
// the assertions read the file that call leaves behind.
class MiudosK235 : public RunLeiaute {
protected:
    MiudosK235() : RunLeiaute("013")
    {
        filialDoMesmoCnpj();
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04')");
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, ordem_custo) VALUES (10, 'ABATE', 7)");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '0206.22.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, codigo_tipo_item, id_classificacao_fiscal) VALUES (602, 'FIGADO', 'P', '602', 'KG', 10, 2, 1),"
             " (603, 'RETALHO', 'P', '603', 'KG', 10, 2, 1), (604, 'CARCACA', 'P', '604', 'KG', 10, 2, 1),"
             " (705, 'BOI', 'P', '705', 'UN', 10, 1, 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida,"
             " id_classificacao_fiscal) VALUES ('602', 'FIGADO', 602, 'KG', 1), ('603', 'RETALHO', 603, 'KG', 1),"
             " ('604', 'CARCACA', 604, 'KG', 1), ('705', 'BOI GORDO', 705, 'UN', 1)");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros) VALUES"
             " (1, 1, 'CENTRAL', 0)");
        // The quantity is not asserted here, but the block needs some stock: with none,
        // bloco_k_test.cpp expects just K001 and K990, so there would be no K235 to check.
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
             " VALUES (1, 602, 1, '" + dia(2) + "', 100)");
        // A slaughter lot carries no company of its own; it belongs to company 1 or 2 through the
        // line it was slaughtered on.
        exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
             " (1, 1, 'ABATE', 'P'), (2, 2, 'ABATE DA FILIAL', 'P')");
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0, tipo_doc_bloco_k = 0");
    }

    std::string dia(int d) const
    {
        return std::to_string(anoDe(leiaute)) + "-01-" + (d < 10 ? "0" : "") + std::to_string(d);
    }

    // One carcass row stands for one head. Ids are lote * 1000 + g, so lot 1 with 10 heads takes
    // 1001 to 1010; above 1000 heads a lot would run into the ids of the next.
    void abate(int lote, int linha, int cabecas)
    {
        exec("INSERT INTO telva_pec.lote_abate (id_lote_abate, id_linha_producao, data) VALUES (" + std::to_string(lote)
             + ", " + std::to_string(linha) + ", '" + dia(5) + "')");
        exec("INSERT INTO telva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado) SELECT "
             + std::to_string(lote * 1000) + " + g, " + std::to_string(lote) + ", 1 FROM generate_series(1, "
             + std::to_string(cabecas) + ") g");
    }
};

// The numbers are chosen so that each wrong share gives another result: counting the branch's 30
// heads gives 40 x 200 / 400 = 20, and counting the trimmings gives 10 x 200 / 1400, about 1.429.
TEST_F(MiudosK235, TheCompanysHeadsSharedByTheProductionOfProductsWithASheet)
{
    exec("INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('602', 1), ('603', 1), ('705', 1)");
    // The expected K235 names 705, the receiving material set here, and not the carcass product
    // 604, which stays out of the group.
    exec("INSERT INTO telva_pec.especie_gado (id_especie_gado, descricao, codigo_produto, codigo_material_recebimento)"
         " VALUES (1, 'BOVINO', '604', 705)");
    // The sheet of 602 is what keeps its 400 kg in the divisor; 603 gets none.
    exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('602')");
    abate(1, 1, 10);
    abate(2, 2, 30);
    // The group weighed 400 kg of liver and 1000 kg of trimmings, which have no sheet.
    exec("INSERT INTO telva_pcp.parametro_lote (id_parametro_lote, origem, rendimento) VALUES (1, 'M', 1)");
    exec("INSERT INTO telva_pcp.pesagem_produto (id_pesagem_produto, codigo_empresa, id_parametro_lote,"
         " codigo_produto, data_movimento, peso) VALUES (1, 1, 1, '602', '" + dia(5) + "', 400),"
         " (2, 1, 1, '603', '" + dia(6) + "', 1000)");
    // An order that produced 200 kg of liver.
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento) VALUES (300, 1, '" + dia(5) + "', 'F', '" + dia(6) + "')");
    exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
         " data_producao, peso, quantidade) VALUES (300, 300, '602', 'PRD', '" + dia(6) + "', 200, 200)");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    std::vector<Strings> k235;
    // Drops the register code, so the expected row starts at the date. That date has 2019 written
    // out, while the seeded rows take their year from anoDe().
    for (const EfdLine& line : withCode(linhas(), "K235"))
        k235.emplace_back(line.fields.begin() + 1, line.fields.end());
    // 10 heads x 200 kg / 400 kg.
    EXPECT_EQ(k235, (std::vector<Strings>{{"05012019", "705", "5,000", ""}}));
}

}
}

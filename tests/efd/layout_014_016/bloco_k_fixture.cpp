/*
 * Fills the database with the month that the block K tests share and reads the generated file back
 * for them. The constructor adds rows that carry no date, so a test can still pick its layout
 * before the helpers write dated ones. The helpers splice their arguments straight into SQL, then
 * the test generates the file, and the readers at the end work on its parsed lines. Quantities are
 * passed as text and reach the database as numeric literals.
 */
#include "tests/efd/layout_014_016/bloco_k_fixture.hpp"

#include <cstdio>
#include <set>

namespace efdtest {

BlocoK014_016::BlocoK014_016()
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (600, 600, 'DEPOSITO TERCEIRO LTDA', 'J', '44555666000262',"
         " 'ISENTO', 'MS', 9001, 'RUA D', '4', 'CENTRO')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE')");
    // Materials point to the number on the left, not to the EFD code: 506 has type 4, hence '06'.
    exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
         " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04'), (3, 'USO E CONSUMO', '07'),"
         " (4, 'PRODUTO INTERMEDIARIO', '06')");
    exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, ordem_custo) VALUES (10, 'PRODUCAO', 7)");
    // A material with no product code appears in the file as M and its number, such as M501; one
    // tied to a product appears under the product's code, such as 601.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_familia, codigo_tipo_item) VALUES"
         " (501, 'FARINHA', 'M', NULL, 'KG', 10, 1), (504, 'LIMPEZA', 'M', NULL, 'KG', 10, 3),"
         " (506, 'EMBALAGEM', 'M', NULL, 'UN', 10, 4),"
         " (601, 'BISCOITO', 'P', '601', 'CX', 10, 2), (602, 'MASSA', 'P', '602', 'KG', 10, 2),"
         " (603, 'RETALHO', 'P', '603', 'KG', 10, 2), (604, 'SOBRA', 'P', '604', 'KG', 10, 2)");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('601', 'BISCOITO CX', 601, 'CX'), ('602', 'MASSA KG', 602, 'KG'), ('603', 'RETALHO KG', 603, 'KG'),"
         " ('604', 'SOBRA KG', 604, 'KG')");
    // Warehouse 2 names entity 600, which K200 must show as the holder: 40 of material 501 there
    // gives ownership 1 and participant 600, on a line apart from the company's own stock.
    exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
         " id_entidade_relacionada) VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'EM TERCEIROS', 1, 600),"
         " (3, 2, 'DA FILIAL', 0, NULL), (5, 3, 'DA OUTRA', 0, NULL)");
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
         " (1, 1, 'LINHA 1', 'P'), (2, 2, 'LINHA DA FILIAL', 'P'), (3, 3, 'LINHA DA OUTRA', 'P'),"
         " (4, 1, 'TERCEIROS', 'B')");
    opcoes(1, 0);
}

// The day is not checked against the month. With layout 016, dia(28, 0) gives 2021-12-28 and
// dia(3, 2) gives 2022-02-03, dates just outside the January period.
std::string BlocoK014_016::dia(int d, int mes) const
{
    const int a = ano(leiaute) - (mes == 0 ? 1 : 0);
    const int m = mes == 0 ? 12 : mes;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", a, m, d);
    return texto;
}

// Overwrites all three options of settlement 10, which must already exist, so leaving out tipoDoc
// sets it back to 0. The tests use 0 to group production by month, 1 by day and 2 by order.
void BlocoK014_016::opcoes(int gera, int completo, int tipoDoc)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = " + std::to_string(gera) + ", bloco_k_completo = " +
         std::to_string(completo) + ", tipo_doc_bloco_k = " + std::to_string(tipoDoc) + " WHERE id_apuracao_icms = 10");
}

// Each row is a movement, not a balance, and may be negative: 100 and -30 in warehouse 1 make the
// 70,000 expected in K200 for layout 015.
void BlocoK014_016::estoque(int id, int material, int almoxarifado, const std::string& quantidade,
                            const std::string& data)
{
    exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
         " VALUES (" + std::to_string(id) + ", " + std::to_string(material) + ", " + std::to_string(almoxarifado) + ", '" +
         data + "', " + quantidade + ")");
}

void BlocoK014_016::ordem(int id, int linha, const std::string& programada, const std::string& fechada,
                          const std::string& extra)
{
    // The closing date decides the status too: empty gives 'A' with a null date, anything else
    // gives 'F' with that date.
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento) VALUES (" + std::to_string(id) + ", " + std::to_string(linha) + ", '" + programada + "', " +
         (fechada.empty() ? "'A', NULL" : "'F', '" + fechada + "'") + ")");
    // Runs after the insert, so `extra` can replace what was just written: "situacao = 'C'" turns
    // a closed order into one of status C and keeps its closing date.
    if (!extra.empty())
        exec("UPDATE telva_pcp.tabela_pcp SET " + extra + " WHERE id_tabela_pcp = " + std::to_string(id));
}

void BlocoK014_016::lote(int id, int ordem, const std::string& produto, const std::string& especie,
                         const std::string& data, const std::string& peso, const std::string& extra)
{
    // The weight fills both peso and quantidade; a test that needs them to differ must set one
    // through `extra`.
    exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
         " data_producao, peso, quantidade) VALUES (" + std::to_string(id) + ", " + std::to_string(ordem) + ", '" +
         produto + "', '" + especie + "', '" + data + "', " + peso + ", " + peso + ")");
    if (!extra.empty())
        exec("UPDATE telva_pcp.lote_entrada SET " + extra + " WHERE id_lote_entrada = " + std::to_string(id));
}

// The heads are shared by weight produced: a batch of 200 against the 1000 weighed takes 10 * 200
// / 1000 = 2 heads, and one of 50 takes 0,5. The product made must be put in group 1 by the test.
// The ids are fixed, so a second call would insert the same rows again.
void BlocoK014_016::abateDeDezCabecas()
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_tipo_item) VALUES (705, 'BOI', 'P', '705', 'UN', 1)");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('705', 'BOI GORDO', 705, 'UN')");
    exec("INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('705', 1)");
    exec("INSERT INTO telva_pec.especie_gado (id_especie_gado, descricao, codigo_produto, codigo_material_recebimento)"
         " VALUES (1, 'BOVINO', '604', 705)");
    exec("INSERT INTO telva_pec.lote_abate (id_lote_abate, id_linha_producao, data) VALUES (1, 1, '" + dia(5) + "')");
    // One row per head, all in the same slaughter batch; the series bound is the head count.
    exec("INSERT INTO telva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado)"
         " SELECT g, 1, 1 FROM generate_series(1, 10) g");
    exec("INSERT INTO telva_pcp.parametro_lote (id_parametro_lote, origem, rendimento) VALUES (1, 'M', 1)");
    exec("INSERT INTO telva_pcp.pesagem_produto (id_pesagem_produto, codigo_empresa, id_parametro_lote,"
         " codigo_produto, data_movimento, peso) VALUES (1, 1, 1, '603', '" + dia(5) + "', 1000)");
}

// Header and single item share the id, so a second material needs another call with a new id.
void BlocoK014_016::requisicao(int id, int ordem, const std::string& produto, int material,
                               const std::string& quantidade, const std::string& data, int almoxarifado)
{
    exec("INSERT INTO telva_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_produto, codigo_almoxarifado,"
         " data_atendimento) VALUES (" + std::to_string(id) + ", " + std::to_string(ordem) + ", '" + produto + "', " +
         std::to_string(almoxarifado) + ", '" + data + "')");
    exec("INSERT INTO telva_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade)"
         " VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(material) + ", " +
         quantidade + ")");
}

std::vector<Campos> BlocoK014_016::campos(const std::string& code) const
{
    std::vector<Campos> result;
    // Dropping REG shifts the positions: index 0 here is what field(2) returns on the line itself.
    // A register absent from the file gives an empty vector.
    for (const EfdLine& line : withCode(linhas(), code))
        result.push_back(Campos(line.fields.begin() + 1, line.fields.end()));
    return result;
}

std::vector<std::string> BlocoK014_016::codigosK() const
{
    std::vector<std::string> result;
    for (const EfdLine& line : linhas())
        if (line.code()[0] == 'K')
            result.push_back(line.code());
    return result;
}

// Checks one way only: an item in 0200 that block K never uses does not fail, and a register with
// no lines passes.
void BlocoK014_016::expectItensDoBlocoKNoBloco0() const
{
    const auto lines = linhas();
    std::set<std::string> itens, unidades;
    for (const EfdLine& line : withCode(lines, "0190"))
        unidades.insert(line.field(2));
    for (const EfdLine& line : withCode(lines, "0200")) {
        itens.insert(line.field(2));
        EXPECT_EQ(unidades.count(line.field(6)), 1u) << "unit of " << line.field(2);
    }
    // The item fields of each block K register (1-based, REG first).
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> campos{
        {"K200", {3}}, {"K220", {3, 4}}, {"K230", {5}}, {"K235", {3}}, {"K250", {3}}, {"K255", {3}},
        {"K260", {3}}, {"K265", {2}}, {"K291", {2}}, {"K292", {2}}, {"K301", {2}}, {"K302", {2}}};
    // EXPECT rather than ASSERT lets one run report every missing item.
    for (const auto& [code, fields] : campos)
        for (const EfdLine& line : withCode(lines, code))
            for (std::size_t field : fields)
                EXPECT_EQ(itens.count(line.field(field)), 1u) << code << " item " << line.field(field);
}

}

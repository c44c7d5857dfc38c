/*
 * Seeds participants, units, materials and products on top of the layout 018 run fixture, and adds
 * documents whose rows are built from one small description. A test inserts its documents first,
 * then runs the writer and reads single columns of the resulting registers. Besides the inherited
 * run, geraCom assembles the engine's run by hand, so that chosen queries can be swapped while the
 * layout, hooks and values stay those of the open window.
 */
#include "tests/efd/layout_017_018/bloco0_fixture.hpp"

#include "efd/engine/run.hpp"
#include "efd/layout_017_018/exportacao_efd316.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "platform/db/database.hpp"
#include "shell/data_base.hpp"

namespace efdtest {

Bloco0::Bloco0()
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35), ('PR', 'PARANA', 41),"
         " ('PE', 'PERNAMBUCO', 26) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
         " (9002, 'SAO PAULO', 'SP', 3550308), (9003, 'CURITIBA', 'PR', 4106902), (9004, 'RECIFE', 'PE', 2611606)");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES"
         " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22333444000181', '110.042.490.114', 'SP', 9002, 'RUA A', '1', 'CENTRO'),"
         " (71, 71, 'CLIENTE PARANAENSE LTDA', 'J', '33444555000181', '1234567850', 'PR', 9003, 'RUA B', '2', 'CENTRO'),"
         " (72, 72, 'JOSE DA SILVA', 'F', '12345678909', NULL, 'PE', 9004, 'RUA C', '3', 'BOA VISTA')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA'),"
         " ('TON', 'TONELADA')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
    // The rows cover different links: 601 and 701 have a product and 501 has none, only 601 has a
    // fiscal classification, and product 900 below has no material.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES"
         " (601, 'BISCOITO', 'P', '601', 'CX', 1, 'A', '2020-01-01'),"
         " (701, 'SOJA', 'P', '701', 'KG', NULL, 'A', '2020-01-01'),"
         " (501, 'FARINHA', 'M', NULL, 'KG', NULL, 'A', '2020-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
         " ('601', 'BISCOITO CX 24', 601, 'CX', '2020-01-01'), ('701', 'SOJA EM GRAO', 701, 'KG', '2020-01-01'),"
         " ('900', 'SERVICO AVULSO', NULL, 'UN', '2020-01-01')");
}

// Type 1 is stored as issued by the company (emitente 0) with CFOP 6101, any other type as issued
// by the participant with 2101. Issue and entry dates are the same day of January 2024, so a test
// that needs them apart updates the row afterwards.
void Bloco0::documento(const Documento& d)
{
    const std::string id = std::to_string(d.id);
    const std::string data = "'2024-01-" + std::to_string(d.dia) + "'";
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total) VALUES (" + id
         + ", 1, " + std::to_string(d.tipo) + ", " + (d.tipo == 1 ? "0" : "1") + ", '55', '1', " + id + ", " + data + ", "
         + data + ", " + std::to_string(d.entidade) + ", 'P', '" + d.situacaoNfe + "', 100)");
    // The item's id is the document's id with 01 appended as text, so document 11 has item 1101
    // and ids of different documents cannot collide. Material and ncm go in unquoted and must be
    // valid SQL, which also lets the text NULL store a null; product and unit are quoted.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, aliquota_icms_st)"
         " VALUES (" + id + "01, " + id + ", 1, " + d.material + ", '" + d.produto + "', 'ITEM', " + d.ncm + ", '"
         + d.unidade + "', 1, 100, 100, '" + (d.tipo == 1 ? "6101" : "2101") + "', 12, " + std::to_string(d.aliquotaSt)
         + ")");
}

// Keys are query names as the layout asks for them. A key it never asks for changes nothing, so a
// misspelt one silently leaves the layout's own query in use.
void Bloco0::geraCom(const std::map<std::string, std::string, std::less<>>& troca)
{
    efd::TF_ExportacaoEFD316& window = abre();
    const auto layoutSql = efd::engine::SqlSource::resources(efd::layout018::SqlPrefix);
    // The lookup captures both sources by value, so it does not depend on the caller's map. The
    // map's transparent comparison allows a search by string_view without building a string.
    efd::engine::SqlSource sql([layoutSql, troca](std::string_view name) -> std::optional<std::string> {
        if (const auto it = troca.find(name); it != troca.end())
            return it->second;
        return layoutSql.find(name);
    });
    // The window must be open by now, because the hooks and the values are both taken from it.
    efd::engine::Run run(efd::layout018::layout(), efd::layout018::hooks(window),
                         *db::Database::find(shell::DataBaseName), efd::layout018::valores(window), sql);
    run.execute(caminho());
}

// Gives one entry per line of the register, in file order and with repeats kept, so comparing the
// whole vector also checks how many lines there are. Fields count from 1, the register code being
// the first.
std::vector<std::string> Bloco0::campos(const std::string& code, std::size_t field) const
{
    std::vector<std::string> out;
    for (const auto& line : withCode(linhas(), code))
        out.push_back(line.field(field));
    return out;
}

}

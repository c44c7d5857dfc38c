/*
 * Seeds company 1 with what blocks G, H and 1 draw on, then adds documents and items by plain SQL
 * and picks fields and codes out of the file once a run has written it. The base constructor has
 * to finish first, since it creates the company and the settlement these rows belong to. A test
 * inserts a document before its items, because the item reads the document's type back from the
 * database.
 */
#include "tests/efd/layout_005_007/blocos_g_h_1_fixture.hpp"

#include "tests/efd/engine/valid_identifiers.hpp"
#include "tests/efd/registros.hpp"

namespace efdtest {

// Entities 70 and 71 name cities 9002 and 9003, so estadosSpPr comes before them; product 601
// names material 601, so produto601 comes after the materials.
BlocosGH1::BlocosGH1(std::string codigo) : RunLeiaute005_007(std::move(codigo))
{
    estadosSpPr();
    // One CNPJ is stored with punctuation and the other as bare digits, so both forms pass through
    // the writer.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES"
         " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
         " 'CENTRO'),"
         " (71, 71, 'CLIENTE PARANAENSE LTDA', 'J', '33444555000181', '1234567850', 'PR', 9003, 'RUA B', '2', 'CENTRO')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES"
         " (601, 'BISCOITO', 'P', '601', 'CX', 1, 'A', '2010-01-01'),"
         " (501, 'FARINHA', 'M', NULL, 'KG', 1, 'A', '2010-01-01')");
    produto601();
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('6101', 'VENDA DE PRODUCAO'),"
         " ('2551', 'COMPRA DE ATIVO') ON CONFLICT DO NOTHING");
}

// One date serves as issue and as movement date, and an entry gets emitente 1 where an exit gets
// 0. The category is spliced into the SQL as it stands: the default becomes a real NULL, and a
// text value has to bring its own quotes.
void BlocosGH1::nota(int id, int tipo, int entidade, const std::string& data, int total, const std::string& categoria)
{
    const std::string n = std::to_string(id);
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total,"
         " sub_operacao_categoria, forma_pagamento, modalidade_frete, ind_pgto, identificador_frete)"
         " VALUES (" + n + ", 1, "
         + std::to_string(tipo) + ", " + (tipo == 1 ? "0" : "1") + ", '55', ' 1 ', " + n + ", '" + data + "', '" + data
         + "', " + std::to_string(entidade) + ", 'P', 'A', " + std::to_string(total) + ", " + categoria
         + ", 0, 9, '0', '9')");
    storeAccessKey(host, id);
}

void BlocosGH1::item(int nota, int numero, const std::string& total, const std::string& base, const std::string& icms)
{
    // The two numbers are joined as text, so item 2 of document 801 is 8012, and that is its
    // sequence too. The ids a test picks must not join to the same digits.
    const std::string id = std::to_string(nota) + std::to_string(numero);
    // The CFOP follows the type stored for the document: 6101 for an exit, otherwise 2551. The
    // rate is 12 whatever base and tax are passed, so a test that needs them to agree passes
    // matching amounts.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item,"
         " codigo_material, codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop,"
         " aliquota_icms, base_calculo_icms, valor_icms, cst_icms) VALUES (" + id + ", " + std::to_string(nota) + ", "
         + std::to_string(numero) + ", " + id + ", 601, '601', 'ITEM', 'CX', 1, " + total + ", " + total + ", '"
         + (scalar("SELECT tipo_documento FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(nota))
                    == "1"
                ? "6101"
                : "2551")
         + "', 12, " + base + ", " + icms + ", '000')");
}

Strings BlocosGH1::campos(const std::string& code, std::size_t field) const
{
    return camposDoRegistro(linhas(), code, field);
}

// A code is repeated for every line that has it, so the result shows count and order together; a
// block without lines gives an empty string.
std::string BlocosGH1::codigosDoBloco(char bloco) const
{
    std::string out;
    for (const auto& line : linhas())
        if (line.code()[0] == bloco)
            out += (out.empty() ? "" : " ") + line.code();
    return out;
}

}

/*
 * Fills the database with the entities, units, materials and product that the documents of a test
 * refer to, then adds documents and reads the result back. The constructor lays down the shared
 * rows, documento() hangs a document with one item on them, and campos() picks one field out of
 * the generated lines.
 */
#include "tests/efd/layout_005_007/bloco0_005_007_fixture.hpp"

#include "tests/efd/bloco0_documento.hpp"
#include "tests/efd/engine/valid_identifiers.hpp"
#include "tests/efd/registros.hpp"

namespace efdtest {

Bloco0005_007::Bloco0005_007(std::string codigo) : RunLeiaute005_007(std::move(codigo))
{
    estadosSpPr();
    // Entity 70 keeps its CNPJ and registration with punctuation, 71 as bare digits, so both forms
    // reach the writer.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES"
         " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
         " 'CENTRO'),"
         " (71, 71, 'CLIENTE PARANAENSE LTDA', 'J', '33444555000181', '1234567850', 'PR', 9003, 'RUA B', '2', 'CENTRO')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA'),"
         " ('PCT', 'PACOTE')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00'),"
         " (2, '2501.00.20')");
    // Material 501 has no fiscal classification, unlike 601 and 502.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES"
         " (601, 'BISCOITO', 'P', '601', 'CX', 1, 'A', '2010-01-01'),"
         " (501, 'FARINHA', 'M', NULL, 'KG', NULL, 'A', '2010-01-01'),"
         " (502, 'SAL', 'M', NULL, 'KG', 2, 'A', '2010-01-01')");
    produto601();
    naturezasDoItem();
}

void Bloco0005_007::documento(const Documento005_007& d)
{
    // The id serves as key and as document number, so two documents of a test need different ids.
    const std::string id = std::to_string(d.id);
    const std::string data = "'" + dia(d.dia) + "'";
    // The text of observacoes goes in unquoted: the caller passes an SQL expression with its own
    // quotes, such as 'CUPOM' in quotes.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total, observacoes,"
         " forma_pagamento, modalidade_frete, ind_pgto, identificador_frete, registro_efd) VALUES (" + id + ", 1, " + std::to_string(d.tipo)
         + ", " + (d.tipo == 1 ? "0" : "1") + ", '" + d.modelo + "', '1', " + id + ", " + data + ", " + data + ", "
         + std::to_string(d.entidade) + ", 'P', 'A', 100, " + d.observacoes + ", 0, 9, '0', '9', '" + d.registro + "')");
    // Follows the insert because it finds the document by its id.
    storeAccessKey(host, d.id);
    exec(itemDoDocumento(d));
}

Strings Bloco0005_007::campos(const std::string& code, std::size_t field) const
{
    return camposDoRegistro(linhas(), code, field);
}

}

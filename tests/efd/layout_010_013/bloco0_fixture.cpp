/*
 * Adds the master data that block 0 draws on to the base fixture's database, and offers a helper
 * that inserts a document with one item. The rows are in place before a test body runs, so a test
 * only adds its documents, generates the file and compares fields. Documents refer to entities 70
 * to 72, to materials and to products by the keys set here.
 */
#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include "tests/efd/bloco0_documento.hpp"
#include "tests/efd/registros.hpp"

namespace efdtest {

Bloco0::Bloco0(std::string codigo) : RunLeiaute(std::move(codigo))
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35), ('PR', 'PARANA', 41),"
         " ('PE', 'PERNAMBUCO', 26) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
         " (9002, 'SAO PAULO', 'SP', 3550308), (9003, 'CURITIBA', 'PR', 4106902), (9004, 'RECIFE', 'PE', 2611606)");
    // The entities mix punctuated and plain numbers, so a test sees both reduced to digits. Entity
    // 72 is a natural person with a CPF and no registration.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES"
         " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
         " 'CENTRO'),"
         " (71, 71, 'CLIENTE PARANAENSE LTDA', 'J', '33444555000181', '1234567850', 'PR', 9003, 'RUA B', '2', 'CENTRO'),"
         " (72, 72, 'JOSE DA SILVA', 'F', '123.456.789-09', NULL, 'PE', 9004, 'RUA C', '3', 'BOA VISTA')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA'),"
         " ('TON', 'TONELADA')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
    // Material 501 has no product and is listed in the file as M501, while 601 and 701 each have
    // one of the same code.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES"
         " (601, 'BISCOITO', 'P', '601', 'CX', 1, 'A', '2010-01-01'),"
         " (701, 'SOJA', 'P', '701', 'KG', NULL, 'A', '2010-01-01'),"
         " (501, 'FARINHA', 'M', NULL, 'KG', NULL, 'A', '2010-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
         " data_criacao) VALUES ('601', 'BISCOITO CX 24', 601, 'CX', 1, '2010-01-01'),"
         " ('701', 'SOJA EM GRAO', 701, 'KG', 1, '2010-01-01'), ('900', 'SERVICO AVULSO', NULL, 'UN', 1, '2010-01-01')");
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('6101', 'VENDA DE PRODUCAO'),"
         " ('2101', 'COMPRA PARA INDUSTRIALIZACAO') ON CONFLICT DO NOTHING");
}

void Bloco0::documento(const Documento& d)
{
    const std::string id = std::to_string(d.id);
    // All documents fall in January of the year that goes with the layout; a day below 10 is
    // written without a leading zero.
    const std::string data = "'" + std::to_string(anoDe(leiaute)) + "-01-" + std::to_string(d.dia) + "'";
    // The id also serves as the document number. Type 1 sets emitente to 0, any other type to 1.
    // Modelo and situacaoNfe are quoted here, but observacoes and cnpjCpf go in as SQL
    // expressions, so a caller brings its own quotes, as in "'22.333.444/0002-62'".
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total, observacoes,"
         " cnpj_cpf_dest, forma_pagamento, modalidade_frete) VALUES (" + id + ", 1, " + std::to_string(d.tipo) + ", " + (d.tipo == 1 ? "0" : "1") + ", '"
         + d.modelo + "', '1', " + id + ", " + data + ", " + data + ", " + std::to_string(d.entidade) + ", 'P', '"
         + d.situacaoNfe + "', 100, " + d.observacoes + ", " + d.cnpjCpf + ", 0, 9)");
    // The item follows its note because it carries the note's id.
    exec(itemDoDocumento(d));
}

Strings Bloco0::campos(const std::string& code, std::size_t field) const
{
    // Field numbers count the register code as 1, so field 2 of 0150 is the participant's code.
    return camposDoRegistro(linhas(), code, field);
}

}

/*
 * Fills the database with the rows the block C tests read back. The constructor stores the master
 * data, and the other methods add documents, items, printers and readings on top of it. Documents
 * and items start as complete default rows, then an optional UPDATE changes single columns, so a
 * test states only what differs. Coupons are built from the same two calls. The last methods read
 * the generated lines.
 */
#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"

#include "tests/efd/engine/valid_identifiers.hpp"
#include "tests/efd/registros.hpp"

namespace efdtest {

BlocoC005_007::BlocoC005_007(std::string codigo) : RunLeiaute005_007(std::move(codigo))
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9002, 'SAO PAULO', 'SP',"
         " 3550308)");
    // Registrations are stored with punctuation; the C115 test expects this CNPJ as
    // 22333444000181.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81',"
         " '110.042.490.114', 'SP', 9002, 'RUA A', '1', 'CENTRO')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('CX', 'CAIXA')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES (601, 'BISCOITO', 'P', '601', 'CX', 1, 'A',"
         " '2010-01-01')");
    produto601();
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('6101', 'VENDA DE PRODUCAO'),"
         " ('2101', 'COMPRA PARA INDUSTRIALIZACAO'), ('5102', 'VENDA DE MERCADORIA') ON CONFLICT DO NOTHING");
}

// The id doubles as sequence and document number. `set` is pasted unescaped into the UPDATE, so
// text values need their own quotes.
void BlocoC005_007::nota(int id, int tipo, const std::string& set)
{
    const std::string nota = std::to_string(id);
    const std::string data = "'" + dia(10) + "'";
    // Layout 005 writes the stored payment and freight indicators, which the guide requires.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, tipo_documento, emitente,"
         " modelo, serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe,"
         " valor_total, total_produtos, forma_pagamento, modalidade_frete, ind_pgto, identificador_frete) VALUES ("
         + nota + ", " + nota + ", 1, " + std::to_string(tipo) + ", " + (tipo == 1 ? "0" : "1") + ", '55', '1', " + nota
         + ", " + data + ", " + data
         + ", 70, 'P', 'A', 100, 100, 0, 0, '0', '1')");
    if (!set.empty())
        exec("UPDATE telva_nfe.nota_fiscal SET " + set + " WHERE id_nota_fiscal = " + nota);
    // Only the id is passed, so the key is stored after the UPDATE, when model, series and number
    // are final.
    storeAccessKey(host, id);
}

// The document must exist first: the row comes from a SELECT on it, which also picks the CFOP, so
// an unknown `nota` inserts nothing and raises no error. Item ids are nota * 100 + numero, as
// 600101 for item 1 of 6001; they stay distinct while `numero` is below 100.
void BlocoC005_007::item(int nota, int numero, const std::string& set)
{
    const std::string id = std::to_string(nota * 100 + numero);
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms,"
         " base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins) SELECT " + id + ", "
         + std::to_string(nota) + ", " + std::to_string(numero) + ", 601, '601', 'BISCOITO', 'CX', 2, 50, 100, 100,"
         " CASE n.tipo_documento WHEN 1 THEN '6101' ELSE '2101' END, '000', 100, 12, 12, '50', '01', '01'"
         " FROM telva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = " + std::to_string(nota));
    if (!set.empty())
        exec("UPDATE telva_nfe.item_nota SET " + set + " WHERE id_item_nota = " + id);
}

void BlocoC005_007::impressoras()
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL')");
    // The tests expect this serial number cut to 20 characters in 005 and 006 and to 21 in 007.
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,"
         " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'MP-2100', 'BE0123456789012345678999', 1),"
         " (2, 1, '2', 'E2', 'MP-4000', 'SERIE2', NULL)");
    exec("INSERT INTO telva_fis.tipo_totalizador_ecf VALUES (1, 'T1200', 'ICMS 12%', 1), (2, 'F1', 'SUBSTITUICAO', 0),"
         " (3, 'T1200', 'ICMS 12% SERVICOS', 1)");
}

void BlocoC005_007::reducao(int id, int pdv, int d, int coo)
{
    const std::string z = std::to_string(id);
    exec("INSERT INTO telva_fis.reducao_z VALUES (" + z + ", 1, " + std::to_string(pdv) + ", '" + dia(d) + "', '1', '"
         + std::to_string(100 + id) + "', " + std::to_string(coo) + ", 123456.789, 500.555)");
    // Row ids append a digit to the reading's id: reading 11 gets 111, 112 and 113. The 0.259
    // shows that C420 truncates, since the tests expect 0,25.
    exec("INSERT INTO telva_fis.reducao_z_item VALUES (" + z + "1, " + z + ", 1, 300.5), (" + z + "2, " + z + ", 2, 50),"
         " (" + z + "3, " + z + ", 3, 0.259)");
}

// `set` joins the same UPDATE, so it must not name a column already assigned here, which SQL
// rejects.
void BlocoC005_007::cupom(int id, const std::string& serie, int numero, int d, const std::string& set)
{
    nota(id, 1, "registro_efd = 'C400', modelo = '2D', serie = '" + serie + "', documento = " + std::to_string(numero)
                    + ", data_emissao = '" + dia(d) + "', valor_total = 100" + (set.empty() ? "" : ", " + set));
    // The third decimals tell cutting from rounding: 0.659 is expected as 0,65 and 3.039 as 3,03,
    // but 90.555 as 90,56.
    item(id, 1, "valor_pis = 0.659, valor_cofins = 3.039, cfop = '5102', valor_contabil = 90.555");
}

// Testing `to` before adding and `from` after it leaves both out. Without a `from` line the result
// is empty; without a later `to` it runs to the end.
Strings BlocoC005_007::codigosEntre(const std::string& from, const std::string& to) const
{
    Strings out;
    bool inside = false;
    for (const std::string& code : codesOf(linhas())) {
        if (inside && code == to)
            break;
        if (inside)
            out.push_back(code);
        if (code == from)
            inside = true;
    }
    return out;
}

Strings BlocoC005_007::campos(const std::string& code, std::size_t field) const
{
    return camposDoRegistro(linhas(), code, field);
}

}

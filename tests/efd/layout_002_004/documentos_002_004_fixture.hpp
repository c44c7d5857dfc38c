/*
 * Seeds the master data that the invoices need, then lets a test add invoices and read back the
 * record codes of the generated file. The constructor runs before each test body, so nota() can
 * refer to product 601 and customers 70 and 72 at once. Tests shape the inserted rows further with
 * their own UPDATEs before they generate, and codigos() reads the outcome through linhas().
 */
#pragma once

// The documents of the period for the registers of blocks C to 1 of layouts 002 to 004: two
// participants, two units, a product and a material, and an invoice builder. Every document is
// of company 1 in March 2011 (layout 004) unless it says otherwise.

#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {

class Documentos002_004 : public Run002_004 {
protected:
    using Strings = std::vector<std::string>;

    Documentos002_004()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
             " (9002, 'SAO PAULO', 'SP', 3550308)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES"
             " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
             " 'CENTRO'),"
             " (72, 72, 'JOSE DA SILVA', 'F', '123.456.789-09', NULL, 'MS', 9001, 'RUA C', '3', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('CX', 'CAIXA')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
        // Material 601 is tied to product 601, while 501 has no product code.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal) VALUES (601, 'BISCOITO', 'P', '601', 'CX', 1), (501, 'PECA', 'M', NULL, 'UN', 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal) VALUES"
             " ('601', 'BISCOITO CX 24', 601, 'CX', 1)");
    }

    // Tests fill this with designated initializers, which must follow the declaration order, so
    // reordering the fields breaks their compilation.
    struct Nota {
        int id;
        int tipo = 1;  // 0 entry, 1 exit
        // 0 own issue, 1 issued by a third party
        int emitente = 0;
        const char* modelo = "55";
        const char* registro = "C100";
        const char* data = "2011-03-10";
        int entidade = 72;
        // Spliced into the SQL unquoted, so "10.005" reaches the server as an exact decimal, with
        // no floating point in between.
        const char* total = "100";
    };

    // The invoice with one item of product 601 worth its total (CFOP 5102 or 1102).
    void nota(const Nota& n)
    {
        const std::string id = std::to_string(n.id);
        // The id also serves as sequence and document number, so consecutive ids make consecutive
        // invoice numbers.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota,"
             " registro_efd, modelo, serie, documento, data_emissao, data_saida_entrada, id_entidade, valor_total) VALUES ("
             + id + ", 1, " + std::to_string(n.tipo) + ", " + std::to_string(n.emitente) + ", " + id + ", '" + n.registro
             + "', '" + n.modelo + "', '1', " + id + ", '" + n.data + "', '" + n.data + "', "
             + std::to_string(n.entidade) + ", " + n.total + ")");
        // The item id is the invoice id followed by 01: invoice 3 gets item 301. The server
        // computes the ICMS, 17.00 for a total of 100.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms, aliquota_icms,"
             " valor_icms) VALUES (" + id + "01, " + id + ", 1, 601, '601', 'CX', 2, " + n.total + ", " + n.total
             + ", '" + (n.tipo == 1 ? "5102" : "1102") + "', '000', " + n.total + ", 17, " + n.total + " * 0.17)");
    }

    // Keeps file order and repeats, so a test can check both the sequence and the number of
    // records.
    Strings codigos(char bloco) const
    {
        Strings out;
        for (const EfdLine& line : linhas())
            if (line.field(1)[0] == bloco)
                out.push_back(line.field(1));
        return out;
    }
};

}

// Block 1 of layouts 010 to 013 on the documents it reads: the exports of the company with
// their documents (1100, 1105), the values added per municipality (1400) and the documents
// issued in contingency with their cancelled and voided numbers (1700, 1710). Company 2 is a
// branch with the same CNPJ and state registration: the file of these layouts is company 1's.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Runs layout 013 for company 1 against a small seeded database and compares the block 1 lines of
// the generated file with expected text. The constructor seeds what the tests share: the branch,
// the cities, a customer, a rural producer and product P1. Each test then adds its own notes
// through nota() and the rows around them, calls gera() once all rows are in, and reads the file
// back through doRegistro(), item() and linha(). Rows of company 2 or of another origin are there
// to show by their absence that they stay out of company 1's lines.
class Bloco1Documentos : public RunLeiaute {
protected:
    Bloco1Documentos() : RunLeiaute("013")
    {
        filialDoMesmoCnpj();
        exec("UPDATE telva_fin.cidade SET codigo_gia = 2704 WHERE id_cidade = 9001");
        // The rural producer lives in this second city, so its IBGE code 5003702 in a 1400 line
        // shows that the municipality is the producer's; the customer is of city 9001.
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge, codigo_gia) VALUES"
             " (9003, 'DOURADOS', 'MS', 5003702, 3702)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES"
             " (500, 500, 'CLIENTE LTDA', 'J', '22333444000181', '283222336', 'MS', 9001, 'RUA A', '1', 'CENTRO'),"
             " (800, 800, 'PRODUTOR RURAL', 'F', '12345678909', NULL, 'MS', 9003, 'SITIO', '1', 'ZONA RURAL')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (1, 'MERCADORIA', '00')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1201.90.00')");
        // Material 601 and product P1 name each other, and nota() writes both into its items, so
        // changing either code means changing it there and in the expected lines too.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item, id_classificacao_fiscal) VALUES (601, 'SOJA', 'P', 'P1', 'KG', 1, 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('P1', 'SOJA', 601, 'KG')");
    }

    // An ISO date in January of the layout's year, with the day padded to two digits: dia(8) under
    // layout 013 is 2019-01-08, which the file writes as 08012019.
    std::string dia(int d) const
    {
        return std::to_string(anoDe(leiaute)) + "-01-" + (d < 10 ? "0" : "") + std::to_string(d);
    }

    // The key of number `documento` of series 1 of the month, issued by the company (the branch has its CNPJ).
    std::string chave(int documento) const
    {
        // Characters 2 and 3 of the date are the year's last two digits, so the key carries 1901
        // for January 2019. The number is all that varies between keys: two notes of one number
        // would share a key, whichever company they belong to.
        return accessKey("50", dia(1).substr(2, 2) + "01", "11222333000181", "55", "1", std::to_string(documento));
    }

    // An NF-e of `empresa` with one item of product P1; `extra` sets more columns of the invoice.
    void nota(int id, int empresa, int tipo, int documento, int d, int entidade, int total, const std::string& extra = "")
    {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade,"
             " situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos) VALUES ("
             + std::to_string(id) + ", " + std::to_string(empresa) + ", " + std::to_string(tipo) + ", 0, "
             + std::to_string(id) + ", '55', '1', " + std::to_string(documento) + ", '" + chave(documento) + "', '" + dia(d) + "', '" + dia(d) + "', " + std::to_string(entidade) + ", 'A', 0, 9, "
             + std::to_string(total) + ", " + std::to_string(total) + ")");
        // Applied after the insert, so `extra` can also replace a default, as the cancelled notes
        // do with situacao_nfe. It is pasted into SET as it stands and must be a comma-separated
        // list of assignments.
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
        // The item takes the note's whole total, and its id is the note's with a 1 appended (note
        // 10 gives 101), so distinct notes get distinct items. The CFOP follows the type: 1101 for
        // entries (0), 7101 for exits.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms)"
             " VALUES (" + std::to_string(id * 10 + 1) + ", " + std::to_string(id) + ", 1, 601, 'P1', 'SOJA',"
             " '12019000', 'KG', 1, " + std::to_string(total) + ", " + std::to_string(total) + ", '"
             + (tipo == 0 ? "1101" : "7101") + "', '000')");
    }

    // Joins each line's fields with bars, leaving out fields[0], the register code, so an expected
    // text starts at the guide's field 2.
    Strings doRegistro(const std::string& code) const
    {
        Strings out;
        for (const EfdLine& line : withCode(linhas(), code)) {
            std::string texto;
            for (std::size_t i = 1; i < line.fields.size(); ++i)
                texto += (i > 1 ? "|" : "") + line.fields[i];
            out.push_back(texto);
        }
        return out;
    }

    // Looks the code up in field 2 of the 0200 lines, the items block 0 lists.
    bool item(const std::string& codigo) const
    {
        for (const EfdLine& line : withCode(linhas(), "0200"))
            if (line.field(2) == codigo)
                return true;
        return false;
    }
};

TEST_F(Bloco1Documentos, ExportsOfTheCompanyWithTheirDocuments)
{
    exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (249, 'EUA', '2496', '249')");
    exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (1, 249), (2, 249)");
    exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, numero_re, numero_declaracao_exp, tipo_declaracao_exp,"
         " data_declaracao_exp, numero_bl, data_bl, data_averbacao_sd) VALUES"
         " (1, 1, '12/3456789-012', '22BR0000001234', 0, '" + dia(10) + "', 'BL-1', '" + dia(12) + "', '" + dia(15) + "'),"
         " (2, 2, NULL, '22BR0000009999', 1, '" + dia(10) + "', 'BL-2', '" + dia(12) + "', '" + dia(15) + "')");
    exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (10, 1, 'F'), (20, 2, 'F')");
    // The container ties an order to an invoice: note 1 reaches its declaration through order 10,
    // container 1 and invoice 1, whose sales order gives the country.
    exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido) VALUES (1, 1, 10), (2, 2, 20)");
    nota(1, 1, 1, 501, 8, 500, 100, "sequencial_pedido = 10");
    nota(2, 2, 1, 502, 8, 500, 100, "sequencial_pedido = 20");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // The branch's export is the branch's file's.
    EXPECT_EQ(doRegistro("1100"), (Strings{"0|22BR0000001234|10012019|0|123456789012|12012019|BL-1|12012019|15012019|10|249"}));
    // The date is the note's own, day 8, not the declaration's day 10.
    EXPECT_EQ(doRegistro("1105"), (Strings{"55|1|501|" + chave(501) + "|08012019|P1"}));
    EXPECT_EQ(linha("1010").field(2), "S");
}

TEST_F(Bloco1Documentos, ValuesAddedOfProducerDeliveriesByTheirDipamCodeElseTheProduct)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = 1");
    // Ties category 5 to a code. Category 7 has no such row, so note 11 falls back to its product,
    // P1.
    exec("INSERT INTO telva_fis.parametro_dipam VALUES (1, 'E', 5, 'MS-IPM-01')");
    nota(10, 1, 0, 11, 5, 800, 150, "origem = 'FE', categoria = 5");
    nota(11, 1, 0, 12, 6, 800, 40, "origem = 'FE', categoria = 7");
    // Other entries count not, nor do the branch's deliveries.
    nota(12, 1, 0, 13, 6, 800, 999, "origem = 'ES', categoria = 5");
    nota(13, 2, 0, 14, 6, 800, 888, "origem = 'FE', categoria = 5");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // Had note 12 been counted, the first value would be 1149,00; with the branch's note 13,
    // 1038,00.
    EXPECT_EQ(doRegistro("1400"), (Strings{"MS-IPM-01|5003702|150,00", "P1|5003702|40,00"}));
    EXPECT_EQ(linha("1010").field(6), "S");
    // 1400 names its items by the state's table: block 0 lists the entry's product, which C170
    // names, and not the DIPAM code.
    EXPECT_FALSE(item("MS-IPM-01"));
    EXPECT_TRUE(item("P1"));
}

TEST_F(Bloco1Documentos, AContingencyRunListsEachCancelledNumberOfItAlone)
{
    exec("INSERT INTO telva_nfe.param_nfe_contingencia VALUES (1, '20190110001')");
    const std::string contingencia = "codigo_forma_emissao = 2, id_param_nfe_contingencia = 1";
    nota(30, 1, 1, 101, 10, 500, 10, contingencia);
    nota(31, 1, 1, 102, 10, 500, 10, contingencia + ", situacao_nfe = 'C'");
    nota(32, 1, 1, 103, 10, 500, 10, contingencia);
    nota(33, 1, 1, 104, 10, 500, 10, contingencia + ", situacao_nfe = 'C'");
    // Issued normally a day later: had it joined the run, the range in 1700 would end at 105.
    nota(34, 1, 1, 105, 11, 500, 10);
    // Voided numbers outside the run's range 101 to 104, which must bring no 1710 line.
    exec("INSERT INTO telva_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial,"
         " numero_final, data_criacao) VALUES (1, 1, '1', 150, 151, '" + dia(20) + "')");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // One line covers the run from its first number to its last, cancelled ones included.
    EXPECT_EQ(doRegistro("1700"), (Strings{"02|55|1||101|104|20190110001"}));
    // 103 was used: the cancelled numbers are 102 and 104, not the run from 102 on.
    EXPECT_EQ(doRegistro("1710"), (Strings{"102|102", "104|104"}));
    EXPECT_EQ(linha("1010").field(9), "S");
}

}
}

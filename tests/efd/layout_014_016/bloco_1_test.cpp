// Block 1 of layouts 014 to 016 on a small month of company 1 (MS): the indicators of 1010,
// the exports with their documents and the purchases of indirect exports, and the card sales
// (1601 in 016, 1600 before it). Every file is also read back against its guide.

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include <string>
#include <vector>

namespace efdtest {
namespace {

// Generates files for small months of company 1 and compares their block 1 lines, and the
// participants in 0150, with expected values. The constructor inserts the parties and the single
// product, and nota() adds an invoice with one item of it. Exportacoes builds a shipment on top of
// this in its preenche(), while the card test fills its own coupons for two layouts in turn. In
// both, abre() comes first and janela->executaGeracao() last, because the file reflects the rows
// present when the generation runs.
class Bloco1 : public Run014_016 {
protected:
    Bloco1()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9002, 'SAO PAULO', 'SP', 3550308)");
        // The CNPJ of 911 is stored with punctuation, while the coupons of the card test hold the
        // bare digits 55666777000181. The expected 911 in 1601 is found only when the two are
        // compared without the punctuation.
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
             " id_cidade, endereco, numero, bairro) VALUES"
             " (500, 500, 'IMPORTADOR', 'J', '22333444000181', '110042490114', 'SP', 9002, 'RUA A', '1', 'CENTRO'),"
             " (700, 700, 'FORNECEDOR EXPORTACAO', 'J', '44555666000262', '110042490114', 'SP', 9002, 'RUA B', '2', 'CENTRO'),"
             " (910, 910, 'OPERADORA DE CARTAO SA', 'J', '33444555000181', '110042490114', 'SP', 9002, 'RUA C', '3', 'CENTRO'),"
             " (911, 911, 'INTERMEDIADOR LTDA', 'J', '55.666.777/0001-81', '110042490114', 'SP', 9002, 'RUA D', '4', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (4, 'PRODUTO ACABADO', '04')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item, id_classificacao_fiscal, situacao, data_criacao) VALUES"
             " (601, 'BISCOITO', 'P', 'P1', 'KG', 4, 1, 'A', '2020-01-01')");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
             " ('P1', 'PRODUTO UM', 601, 'KG', '2020-01-01')");
    }

    // `mesDia` is appended as it stands, so it may also carry a time: the card test passes "01-31
    // 23:00".
    std::string dia(const std::string& leiaute, const std::string& mesDia) const
    {
        return std::to_string(ano(leiaute)) + "-" + mesDia;
    }

    // The document number is the id plus 500, so invoice 4 appears as 504 in the file. `emitente`
    // is the opposite of `tipo`: 0 for an exit (1) and 1 for an entry (0). `extra` is applied
    // before guardaChave(), so the key is stored for the final row.
    void nota(int id, int tipo, const std::string& data, int entidade, int quantidade, const std::string& extra = "")
    {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota,"
             " modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade, situacao_nfe,"
             " valor_total, total_produtos, registro_efd) VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo)
             + ", " + std::to_string(1 - tipo) + ", " + std::to_string(id) + ", '55', '1', " + std::to_string(id + 500)
             + ", NULL, '" + data + "', '" + data + "', " + std::to_string(entidade)
             + ", 'A', 100, 100, 'C100')");
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
        guardaChave(id);
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop) VALUES ("
             + std::to_string(id * 10 + 1) + ", " + std::to_string(id) + ", 1, 601, 'P1', 'PRODUTO UM', '19053100', 'KG', "
             + std::to_string(quantidade) + ", 100, 100, '" + (tipo == 0 ? "1101" : "7101") + "')");
    }

    // Field 2 of 0150 is the participant code. The search goes through the generated file, so it
    // answers for the last generation only.
    bool participante(const std::string& codigo) const
    {
        for (const EfdLine& line : withCode(linhas(), "0150"))
            if (line.field(2) == codigo)
                return true;
        return false;
    }
};

TEST_F(Bloco1, EmptyPeriodWritesTheRegisterOfObligationsWithEveryIndicatorN)
{
    gera("014");

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // With no documents in the month the block still has its 1010, which is why 1001 says "0",
    // block with data, and not "1".
    EXPECT_EQ(codigos('1'), "1001 1010 1990");
    EXPECT_EQ(linha("1001").field(2), "0");
    EXPECT_EQ(linha("1010").fields, (Campos{"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N"}));
    // The closing line counts itself: 1001, 1010 and 1990 make 3.
    EXPECT_EQ(linha("1990").field(2), "3");
}

// Invoice 1 ships a direct container and one of goods bought for export from 700.
class Exportacoes : public Bloco1 {
protected:
    void preenche(const std::string& leiaute)
    {
        abre(leiaute);
        // The Siscomex code is 249 and the Bacen code 2496; the 249 expected at the end of 1100
        // shows that the Bacen code is not the one written. The row id is also 249, so this data
        // does not tell the id from the Siscomex code.
        exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (249, 'EUA', '2496', '249')");
        exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (1, 249)");
        exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, numero_re, numero_declaracao_exp,"
             " tipo_declaracao_exp, data_declaracao_exp, numero_bl, data_bl, data_averbacao_sd) VALUES"
             " (1, 1, NULL, '22BR0000001234', 1, '" + dia(leiaute, "01-10") + "', 'BL-1', '" + dia(leiaute, "01-12")
             + "', '" + dia(leiaute, "01-15") + "')");
        exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (10, 1, 'F'), (11, 1, 'F')");
        // The containers are the link between the invoice and the fiscal documents: each names an
        // order, and the exit invoices below carry the same order number. Container 2 is marked as
        // indirect and names supplier 700.
        exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta,"
             " codigo_fornecedor_ind) VALUES (1, 1, 10, 0, NULL), (2, 1, 11, 1, 700)");
        nota(1, 1, dia(leiaute, "01-08"), 500, 10, "sequencial_pedido = 10");
        nota(2, 1, dia(leiaute, "01-09"), 500, 5, "sequencial_pedido = 11");
        // The purchase comes from 700 with the same quantity, 5, as the exit of order 11. The row
        // in container_export_indireta then ties it to container 2, which gives the 1110 line.
        nota(4, 0, dia(leiaute, "01-03"), 700, 5);
        exec("INSERT INTO telva_ven.container_export_indireta VALUES (2, 4)");
        janela->executaGeracao();
    }
};

TEST_F(Exportacoes, EachExportWithItsDocumentsAndThePurchasesOfTheIndirectOnes)
{
    preenche("016");

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // The order shows the nesting: 1110 comes after the second 1105, the one of invoice 2, because
    // only that shipment has a purchase behind it. The direct export has no child line.
    EXPECT_EQ(codigos('1'), "1001 1010 1100 1105 1105 1110 1990");
    EXPECT_EQ(linha("1010").field(2), "S");
    // Dates are written as day, month and year without separators, so 2022-01-10 becomes 10012022.
    // The two empty fields after the declaration type go with an invoice whose numero_re is NULL.
    EXPECT_EQ(linha("1100").fields, (Campos{"1100", "1", "22BR0000001234", "10012022", "1", "", "", "BL-1", "12012022",
                                            "15012022", "10", "249"}));
    EXPECT_EQ(campos("1105"), (std::vector<Campos>{{"1105", "55", "1", "501", chave(1), "08012022", "P1"},
                                                   {"1105", "55", "1", "502", chave(2), "09012022", "P1"}}));
    EXPECT_EQ(linha("1110").fields,
              (Campos{"1110", "700", "55", "1", "504", "03012022", chave(4), "", "5", "KG"}));
    // The supplier of the indirect export is a participant of block 0.
    EXPECT_TRUE(participante("700"));
}

TEST_F(Bloco1, CardSalesAre1601From016AndCreditAndDebit1600Before)
{
    for (const std::string leiaute : {"016", "015"}) {
        SCOPED_TRACE(leiaute);
        // Both layouts run against the same database and insert the same ids, so the rows of the
        // first pass are removed before the second. Receipts go first because they refer to the
        // coupons.
        exec("DELETE FROM telva_pdv.cupom_recebimento");
        exec("DELETE FROM telva_pdv.cupom");
        abre(leiaute);
        // Coupon 2 has status 'D' and must not count. Coupon 3 is issued at 23:00 on the last day
        // of the month, so it is lost if the period is cut off at midnight at the start of that
        // day.
        exec("INSERT INTO telva_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,"
             " cnpj_intermediador) VALUES (1, 1, '" + dia(leiaute, "01-10 18:00") + "', 'A', 1, '55666777000181'),"
             " (2, 1, '" + dia(leiaute, "01-11") + "', 'D', 1, '55666777000181'),"
             " (3, 1, '" + dia(leiaute, "01-31 23:00") + "', 'A', 1, '55666777000181')");
        // Of these receipts only 60 in credit and 40 in debit are expected. The 10 has no card
        // operator, and the 500 belongs to coupon 2.
        exec("INSERT INTO telva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, valor, taxa_cartao,"
             " id_entidade_operadora, tipo_credito_debito) VALUES (1, 1, 60, 2.5, 910, 'C'), (2, 1, 10, NULL, NULL, NULL),"
             " (3, 2, 500, 2.5, 910, 'C'), (4, 3, 40, 2.5, 910, 'D')");
        janela->executaGeracao();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
        EXPECT_EQ(linha("1010").field(8), "S");  // IND_CART
        EXPECT_TRUE(participante("910"));
        if (leiaute == "016") {
            // One line for operator 910 and intermediary 911, with credit and debit added
            // together: 60 + 40 = 100.
            EXPECT_EQ(linha("1601").fields, (Campos{"1601", "910", "911", "100", "0", "100"}));
            EXPECT_TRUE(participante("911"));
        } else {
            // Here credit and debit stay apart, 60 and 40, and the line has no place for the
            // intermediary. That is why 911 is not a participant in this layout although the
            // coupons hold its CNPJ.
            EXPECT_EQ(linha("1600").fields, (Campos{"1600", "910", "60", "40"}));
            EXPECT_FALSE(participante("911"));
        }
    }
}

}
}

// The GRF block of record 88 for a Sao Paulo company, and the inventory of record 74 with its
// products in record 75.

#include "sintegra_fixture.hpp"

#include <QCheckBox>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace sintegratest {
namespace {

using testing::ElementsAre;

// Builds one entry note with three GRF items over two products, then checks how many lines each
// kind of record 88 gets: one per item for 88C and 88D, one per product for 88E and one per note
// for 88T.
TEST_F(SintegraTest, GrfEntryOfThreeItemsGivesItsItemTransportAndProductLines)
{
    // The fixture's company is in MS. The state is changed here in the table and again in the
    // argument of janela(), which does not touch the table.
    exec("UPDATE telva_fis.empresa SET uf = 'SP'");
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, registro_88_grf, livro_fiscal)"
         " VALUES (1, 'GRF', 1, 1)");
    exec("INSERT INTO telva_mat.fornecedor (codigo_fornecedor, id_entidade, codigo_empresa) VALUES (20, 20, 1)");
    exec("INSERT INTO telva_ven.transportadora (sequencial_transportadora, nome, cgc, uf, inscricao_estadual, placa_veiculo,"
         " uf_placa) VALUES (1, 'TRANSPORTES', '11.111.111/0001-11', 'SP', '111.111.111.111', 'ABC 1234', 'SP')");
    exec("INSERT INTO telva_mat.modalidade_transporte VALUES (1, 1, 1)");
    // The entry is stored twice, here and in nota_fiscal below; both rows carry number 9001, and
    // the key 900 returns there as sequencial_nota.
    exec("INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, data_livro,"
         " situacao, tipo_frete, placa_veiculo, sequencial_transportadora, sequencial_categoria_entrada, codigo_fornecedor,"
         " id_modalidade_transporte) VALUES (900, 1, 9001, 'NFE', '1', '2024-01-10', 'A', 'C', 'ABC 1234', 1, 1, 20, 1)");
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo,"
         " especie, serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao_nfe, valor_total) VALUES"
         " (900, 1, 0, 1, 900, '55', 'NFE', '1', 9001, '2024-01-09', '2024-01-10', 20, 'A', 300)");
    // Items 1 and 2 are the same product P1 and item 3 is P2, which is what separates the count
    // per item from the count per product.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, codigo_material, codigo_produto,"
         " quantidade, total_item, valor_contabil, base_calculo_icms_st, valor_icms_st, registro_88_grf, tipo_registro_54) VALUES"
         " (9001, 900, 1, '2403', 1, 'P1', 1, 100, 100, 100, 18, 1, 'I'),"
         " (9002, 900, 2, '2403', 1, 'P1', 1, 100, 100, 100, 18, 1, 'I'),"
         " (9003, 900, 3, '2403', 2, 'P2', 1, 100, 100, 100, 18, 1, 'I')");
    exec("INSERT INTO telva_fis.produto_sefaz_grf VALUES (1, 'SEFAZ1')");
    auto& janela = this->janela(1, "SP");
    janela.CheckBox3->setChecked(true);
    gera();
    const auto c = tipo("88C");
    ASSERT_EQ(c.size(), 3u);
    // Item numbers stand in three digits at offset 32: 001, 002, 003. The fixed "00" prefix works
    // only up to nine items.
    for (std::size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].substr(32, 3), "00" + std::to_string(i + 1)) << c[i];
    EXPECT_EQ(tipo("88D").size(), 3u);
    EXPECT_EQ(tipo("88D").at(0), tipo("88D").at(2));
    ASSERT_EQ(tipo("88E").size(), 2u);
    // Product code and SEFAZ code each fill 14 characters, padded with blanks on the right.
    EXPECT_EQ(tipo("88E").at(0).substr(31, 28), "P1" + std::string(12, ' ') + "SEFAZ1" + std::string(8, ' '));
    const auto t = tipo("88T");
    ASSERT_EQ(t.size(), 1u);
    // The note carries the carrier's own plate: the carrier's plate is written.
    EXPECT_EQ(t[0].substr(71, 9), "ABC1234SP");
    // 88M is the no-movement line, so it must not appear beside real GRF lines.
    EXPECT_TRUE(tipo("88M").empty());
    for (const std::string& linha : linhas())
        EXPECT_EQ(linha.size(), 126u) << linha;
    // Record 90 counts all kinds of 88 together: 3 of 88C, 3 of 88D, 2 of 88E and 1 of 88T make 9,
    // written as the type and eight digits.
    EXPECT_EQ(linhas().back().substr(80, 10), "8800000009");
}

TEST_F(SintegraTest, InventoryAtTheBaseDateGivesRecord74AndAProductLineWithoutMovement)
{
    exec("INSERT INTO telva_ven.parametros (codigo_empresa) VALUES (1)");
    // Price list 5 is the one that values the stock; the price row below belongs to it.
    exec("UPDATE telva_ven.parametros SET tabela_preco_estoque = 5");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida) VALUES (7, 'SAL', 'P', 'KG')");
    exec("INSERT INTO telva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao_faturamento)"
         " VALUES (70, 7, '700', 'SAL REFINADO')");
    exec("INSERT INTO telva_mat.saldo_estoque_data VALUES (7, 1, '2023-12-31', 12.5)");
    // The price is dated before the base date and still applies on it: 12.5 at 4 gives 50.00.
    exec("INSERT INTO telva_ven.preco_produto_data VALUES (5, 70, '2023-12-01', 4)");
    auto& janela = this->janela();
    janela.CheckBox1->setChecked(true);
    janela.CheckBox2->setChecked(true);
    EXPECT_TRUE(janela.Edit_Data_Base->isVisible());
    // The date is typed day first and comes out in record 74 as 20231231.
    janela.Edit_Data_Base->setText("31/12/2023");
    gera();
    // Quantity has three decimals (12.5 is 12500) and value two (50.00 is 5000), each in 13
    // digits. The parts add up to the 126 characters of a line.
    EXPECT_THAT(tipo("74"), ElementsAre("74" "20231231" "700" + std::string(11, ' ') + "0000000012500" "0000000005000" "1" +
                                        std::string(14, '0') + std::string(14 + 2 + 45, ' ')));
    // No note of the fixture sells or buys product 700, so its line in record 75 can come only
    // from the inventory.
    const auto r75 = tipo("75");
    ASSERT_FALSE(r75.empty());
    EXPECT_EQ(r75.back().substr(18, 14), "700" + std::string(11, ' '));
    EXPECT_EQ(r75.back().substr(40, 12), "SAL REFINADO");
}

}
}

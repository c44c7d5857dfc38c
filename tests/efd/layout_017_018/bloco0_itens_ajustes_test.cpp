// The item table lists the items the document adjustments and the item registers name, also for
// an entry taken into the period by its entry date but issued after it.

#include "tests/efd/layout_017_018/bloco0_fixture.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(Bloco0, ItemsNamedByDocumentAdjustmentsAreListed)
{
    // The rate differential under the state's code for it (a debit the closing counts and pays
    // apart, through E116).
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'I',"
         " gera_registro_e116_difal = 1 WHERE codigo_empresa = 1");
    // 11 carries a rate differential with its code; 12 one without a code, so no adjustment names it.
    documento({.id = 11, .tipo = 0, .entidade = 72, .material = "601", .produto = "601", .unidade = "CX", .dia = 31});
    documento({.id = 12, .tipo = 0, .entidade = 72, .material = "701", .produto = "701", .unidade = "KG", .dia = 31});
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2024-02-01' WHERE id_nota_fiscal IN (11, 12)");
    exec("UPDATE telva_nfe.item_nota SET diferencial_aliquota_icms = 1, base_calculo_icms_diferencial = 100,"
         " aliquota_icms_diferencial = 6, valor_icms_diferencial = 6 WHERE id_nota_fiscal IN (11, 12)");
    exec("UPDATE telva_nfe.item_nota SET cod_ajuste_difal = 'MS70000001' WHERE id_nota_fiscal = 11");
    exec("INSERT INTO telva_fis.observacao_livro VALUES (1, 11, 'DIFAL'), (2, 12, 'DIFAL')");

    gera();

    EXPECT_EQ(campos("C197", 4), (Strings{"601"}));
    // C100 takes both entries by their entry date, so 0200 lists the items their C170 name too.
    EXPECT_EQ(campos("C170", 3), (Strings{"601", "701"}));
    EXPECT_EQ(campos("0200", 2), (Strings{"601", "701"}));
    expectValidFrame(linhas(), Blocos018);
}

}
}

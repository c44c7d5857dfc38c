// The block H inventory editor over a stored inventory larger than one fetch: the grid shows
// the first rows, its total is of every stored row, a typed row and a changed row of a later
// window are written at once, and a title click sorts every row on the server.

#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/db/field.hpp"
#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"

#include <QCheckBox>
#include <QHeaderView>

#include <string>

namespace efdtest {
namespace {

constexpr int Itens = 230;
constexpr int Busca = 40;
constexpr int ColunaTotal = 7;

TEST_F(Run002_004, TheInventoryEditorFetchesAsItShowsAndTotalsEveryStoredRow)
{
    abre("004");
    janela->CheckBox2->setChecked(true);
    processa();
    janela->chkRegistroH010->setChecked(true);
    processa();
    const auto dia = [](const db::DateTime& d) { return "'" + db::formatDateTime("yyyy-mm-dd", d) + "'"; };
    // Item n: quantity n at 1.00 each, its total n; ids in the reverse order of the codes.
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
         " cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop) SELECT 1000 - g, '1', " +
         dia(janela->Edit_Data_Inicial->data()) + ", " + dia(janela->Edit_Data_Final->data()) + ", " +
         dia(janela->cxdDataBase->data()) + ", 'M' || lpad(g::text, 4, '0'), 'ITEM ' || g, 'UN', g, 1, g, 0"
         " FROM generate_series(1, " + std::to_string(Itens) + ") g");
    db::Query& q = janela->Q_InventarioEFD;
    EXPECT_EQ(q.fetchRows(), ui::GridFetchRows);
    q.setFetchRows(Busca);
    janela->cxRadioGroup3->setItemIndex(1);  // "Último Processamento": the stored rows stay
    user->queueAnswer(ui::ModalResult::Yes);
    janela->SpeedButton1Click();

    ui::DataGrid& grade = *janela->cxGrid1;
    ui::DataSetModel& modelo = grade.dataModel();
    EXPECT_EQ(modelo.rowCount(), Busca);
    EXPECT_EQ(grade.footerText(ColunaTotal), "26565,00");  // 1 + 2 + ... + 230

    // A row typed while most rows are still on the server: stored at once, in the total, and
    // read once when the window that holds it comes.
    janela->b_AdicionaProdutoClick();
    q.fieldByName("COD_ITEM").setAsString("M9999");
    q.fieldByName("QTD").setAsString("1");
    q.fieldByName("VL_UNIT").setAsString("5");
    q.post();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(grade.footerText(ColunaTotal), "26570,00");
    const auto linhasLidas = [&q] {
        int linhas = 0, digitadas = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++linhas;
            digitadas += q.fieldByName("COD_ITEM").asString() == "M9999";
        }
        return std::to_string(linhas) + " " + std::to_string(digitadas);
    };
    EXPECT_EQ(linhasLidas(), std::to_string(Itens + 1) + " 1");

    // Item 200, in a later window, goes from quantity 200 to 210: written at once. The server
    // computes its total; the grid shows it when it reads the rows again.
    ASSERT_TRUE(q.locate("COD_ITEM", {db::Variant("M0200")}));
    q.edit();
    q.fieldByName("QTD").setAsString("210");
    q.post();
    EXPECT_EQ(testsupport::scalar(host, "SELECT qtd || ' ' || round(vl_item, 2) FROM telva_fis.inventario_efd"
                                        " WHERE id_inventario_efd = 800"),
              "210.000 210.00");

    // Every row sorted by its total, the greatest first, and the total of every row again.
    QHeaderView& titulos = *grade.horizontalHeader();
    emit titulos.sectionClicked(ColunaTotal);
    emit titulos.sectionClicked(ColunaTotal);
    EXPECT_EQ(modelo.rowCount(), Busca);
    EXPECT_EQ(modelo.displayText(0, 0), "M0230");
    EXPECT_EQ(modelo.displayText(1, 0), "M0229");
    EXPECT_EQ(grade.footerText(ColunaTotal), "26580,00");
    EXPECT_EQ(linhasLidas(), std::to_string(Itens + 1) + " 1");
    EXPECT_EQ(grade.footerText(ColunaTotal), "26580,00");
}

}
}

// The writer window of layouts 002 to 004 as the settlement hands it over: the inputs filled and
// locked, the save dialog's proposed name, F3 in layout 004, the block H switches.

#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/db/field.hpp"
#include "platform/db/query.hpp"

#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace efdtest {
namespace {

// The window is opened once per layout in the same test, and SCOPED_TRACE puts the layout's code
// on a failure so the three passes can be told apart.
TEST_F(Run002_004, TheSettlementFillsAndLocksTheCompanyPeriodAndPath)
{
    struct Caso {
        const char* leiaute;
        const char* caption;
    };
    // Captions are compared whole: 003 shows no version number, and 002 has two blanks before its
    // hyphen.
    for (const Caso& caso : {Caso{"004", "Escrituração Fiscal Digital - V. 2.0.3"},
                             Caso{"003", "Escrituração Fiscal Digital"},
                             Caso{"002", "Escrituração Fiscal Digital  - V. 2.0.2"}}) {
        SCOPED_TRACE(caso.leiaute);
        abre(caso.leiaute);

        EXPECT_EQ(janela->windowTitle(), QString::fromUtf8(caso.caption));
        EXPECT_EQ(janela->MemoEmpresa->toPlainText(), "1");
        EXPECT_TRUE(janela->MemoEmpresa->isReadOnly());
        EXPECT_FALSE(janela->b_empresa->isEnabled());
        EXPECT_FALSE(janela->Edit_Data_Inicial->isEnabled());
        EXPECT_FALSE(janela->Edit_Data_Final->isEnabled());
        EXPECT_TRUE(janela->Edit1->isReadOnly());
        EXPECT_FALSE(janela->SpeedButton2->isEnabled());
        // The path stands after one leading blank, so trimming it in the window would fail here.
        EXPECT_EQ(janela->Edit1->text(), " " + arquivo);
        // Block H starts off: no base date, no editor.
        EXPECT_FALSE(janela->CheckBox2->isChecked());
        EXPECT_FALSE(janela->cxdDataBase->isEnabled());
        EXPECT_FALSE(janela->chkRegistroH010->isEnabled());
    }
}

TEST_F(Run002_004, F3InLayout004OpensTheSaveDialogEvenWhenTheInputsAreLocked)
{
    abre("004");
    // The choice is queued before the key is sent, because sendEvent delivers F3 at once and the
    // dialog has to find its answer waiting.
    user->queuePath("/tmp/outro.txt");

    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(janela->Edit1, &f3);

    // An ASSERT, since the next check indexes the first request and would read past the end of an
    // empty list.
    ASSERT_EQ(user->fileRequests().size(), 1u);
    // The month of the first day, whatever the year.
    EXPECT_TRUE(user->fileRequests()[0].initialPath.endsWith("EFD-03.txt"));
    // The chosen path replaces the whole text, the leading blank included.
    EXPECT_EQ(janela->Edit1->text(), "/tmp/outro.txt");
}

TEST_F(Run002_004, TheSaveDialogCancelledKeepsThePath)
{
    abre("003");
    // A null QString plays the cancelled dialog. The request counted below shows that the dialog
    // did open, so an unchanged path is not merely a click without effect.
    user->queuePath(QString());

    // The handler is called directly because the settlement leaves SpeedButton2 disabled, and Qt
    // ignores a click on a disabled button.
    janela->SpeedButton2Click();

    ASSERT_EQ(user->fileRequests().size(), 1u);
    EXPECT_EQ(janela->Edit1->text(), " " + arquivo);
}

TEST_F(Run002_004, TheInventoryEditorWorksOnTheCurrentCompanyNotOnTheMemos)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (2, 'FILIAL', 'MS'),"
         " (3, 'ATUAL', 'MS')");
    // Company 3 is made current before the window opens, while the memo will list 1 and 2. The 3
    // read back from the inventory row can therefore come from neither memo line.
    exec("SELECT pkg_telva.set_empresa(3)");
    abre();
    janela->MemoEmpresa->setPlainText("1\n2");
    janela->CheckBox2->setChecked(true);
    processa();
    janela->chkRegistroH010->setChecked(true);
    processa();
    janela->cxRadioGroup3->setItemIndex(2);  // "Vazio"
    // Has to be queued before the clicks below, which run straight through without a user to
    // answer.
    user->queueAnswer(ui::ModalResult::Yes);

    janela->SpeedButton1Click();
    janela->b_AdicionaProdutoClick();
    db::Query& q = janela->Q_InventarioEFD;
    q.fieldByName("COD_ITEM").setAsString("M999");
    q.fieldByName("UNID").setAsString("UN");
    q.fieldByName("QTD").setAsInteger(2);
    q.fieldByName("VL_UNIT").setAsString("1,5");
    q.post();

    // Nothing here sets the base date: the row gets 31/03/2011, the last day of the period, with
    // 01/03/2011 as its first day.
    EXPECT_EQ(testsupport::scalar(host, "SELECT empresa || ' ' || to_char(data_inicial, 'DD/MM/YYYY') || ' '"
                                        " || to_char(data_base, 'DD/MM/YYYY') FROM telva_fis.inventario_efd"),
              "3 01/03/2011 31/03/2011");
    EXPECT_TRUE(janela->B_Imprime->isEnabled());
}

TEST_F(Run002_004, TheEditorBoxOpensTheGroupAndTheFileWaitsForItsLoad)
{
    struct Caso {
        const char* leiaute;
        QSize fechado;
        QSize aberto;
    };
    // The width stays the same and the height grows when the group opens: 350 to 621 in 004 and
    // 003, 350 to 596 in 002.
    for (const Caso& caso : {Caso{"004", {835, 350}, {835, 621}}, Caso{"003", {835, 350}, {835, 621}},
                             Caso{"002", {681, 350}, {681, 596}}}) {
        SCOPED_TRACE(caso.leiaute);
        abre(caso.leiaute);
        EXPECT_EQ(janela->size(), caso.fechado);

        // Block H on: the editor box can be ticked, but is not.
        janela->CheckBox2->setChecked(true);
        processa();
        EXPECT_TRUE(janela->chkRegistroH010->isEnabled());
        EXPECT_FALSE(janela->chkRegistroH010->isChecked());
        EXPECT_EQ(janela->cxdDataBase->data(), janela->Edit_Data_Final->data());
        EXPECT_FALSE(janela->SpeedButton1->isEnabled());
        // Block H alone does not hold the file back. Ticking the editor box does, as checked
        // further down, until the inventory is loaded.
        EXPECT_TRUE(janela->B_Imprime->isEnabled());

        janela->chkRegistroH010->setChecked(true);
        processa();
        EXPECT_EQ(janela->size(), caso.aberto);
        EXPECT_TRUE(janela->GroupBox1->isVisible());
        EXPECT_TRUE(janela->SpeedButton1->isEnabled());
        EXPECT_FALSE(janela->B_Imprime->isEnabled());
        // No valuation choice in these layouts.
        EXPECT_FALSE(janela->cxRadioGroup2ValorUnitario->isVisible());

        // Block H off closes the group; the file can be generated at once.
        janela->CheckBox2->setChecked(false);
        processa();
        // The test unticks CheckBox2 alone, so the editor box must have been cleared by the window
        // itself.
        EXPECT_FALSE(janela->chkRegistroH010->isChecked());
        EXPECT_FALSE(janela->GroupBox1->isVisible());
        EXPECT_EQ(janela->size(), caso.fechado);
        EXPECT_TRUE(janela->B_Imprime->isEnabled());
        EXPECT_FALSE(janela->cxdDataBase->isEnabled());
        // The base date is emptied as well as disabled, so no old date remains from the time block
        // H was on.
        EXPECT_TRUE(janela->cxdDataBase->data().isZero());
        // Closing the group gives the period dates back, also those the settlement locked.
        if (caso.leiaute != std::string("002")) {
            EXPECT_TRUE(janela->Edit_Data_Inicial->isEnabled());
            EXPECT_TRUE(janela->Edit_Data_Final->isEnabled());
        }
    }
}

TEST_F(Run002_004, Layout003NamesTheItemsOfItsInventoryEditorAsProductsWithPAndMaterialsWithM)
{
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('CX', 'CAIXA')");
    // Material 601 and product 601 share a number but not a name, so the description tells which
    // of the two tables answered a code.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida) VALUES"
         " (601, 'BISCOITO', 'P', '601', 'CX'), (501, 'PECA', 'M', NULL, 'UN')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('601', 'BISCOITO CX 24', 601, 'CX')");
    abre("003");
    janela->CheckBox2->setChecked(true);
    janela->chkRegistroH010->setChecked(true);
    processa();
    janela->cxRadioGroup3->setItemIndex(2);  // "Vazio"
    user->queueAnswer(ui::ModalResult::Yes);
    janela->SpeedButton1Click();
    janela->b_AdicionaProdutoClick();
    db::Query& q = janela->Q_InventarioEFD;

    struct Digitado {
        const char* codigo;
        const char* descricao;
        const char* unidade;
    };
    // A material is an "M" code whatever its type; a bare product code names nothing.
    for (const Digitado& d : {Digitado{"P601", "BISCOITO CX 24", "CX"}, Digitado{"M601", "BISCOITO", "CX"},
                              Digitado{"601", "", ""}, Digitado{"P999", "", ""}}) {
        // Setting the code is enough to fill the description and the unit. The order of the codes
        // matters: "601" follows "M601", so its blanks show that an unknown code also clears what
        // the code before it left in the row.
        q.fieldByName("COD_ITEM").setAsString(d.codigo);
        EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), d.descricao) << d.codigo;
        EXPECT_EQ(q.fieldByName("UNID").asString(), d.unidade) << d.codigo;
    }

    std::vector<std::string> listados;
    // Installed before the button is pressed, because the search is modal and the click returns
    // after it closes. The cast is to a reference, so a dialog of another class throws instead of
    // passing unnoticed.
    user->onModal([&](QWidget& dialogo) {
        auto& pesquisa = dynamic_cast<framework::TF_PesquisaGlobal5&>(dialogo);
        for (pesquisa.Query.first(); !pesquisa.Query.eof(); pesquisa.Query.next())
            listados.push_back(pesquisa.Query.fields(0).asString());
        // Listing has run the cursor to the end, so it is moved back to the row that B_OK is to
        // hand over.
        EXPECT_TRUE(pesquisa.Query.locate("Código", {db::Variant("M501")}));
        pesquisa.B_OK->click();
        return pesquisa.modalResult();
    });
    janela->cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();

    // Sorted because the order of the search is not under test. Material 601 is of type "P" and
    // still appears as M601, beside its product P601.
    std::sort(listados.begin(), listados.end());
    EXPECT_EQ(listados, (std::vector<std::string>{"M501", "M601", "P601"}));
    // The row still held the unknown P999 with blank fields, so the description and unit below
    // come from the choice in the search.
    EXPECT_EQ(q.fieldByName("COD_ITEM").asString(), "M501");
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "PECA");
    EXPECT_EQ(q.fieldByName("UNID").asString(), "UN");
}

}
}

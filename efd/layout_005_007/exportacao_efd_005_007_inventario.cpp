// The block H options and the inventory editor of the writers of layouts 005 to 007: the
// editing box CheckBox1 (the panel's chkRegistroH010), no block K lock, no account and no
// filter of inactive items; the valuation only in layout 007 (005 and 006 value products at
// their cost). The stored inventory is prepared and kept per base date by the panel's own
// handlers (SpeedButton1Click).

#include "efd/layout_005_007/exportacao_efd_005_007.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/popup_menu.hpp"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

namespace efd {

namespace {

constexpr int Largura = 835;
constexpr int AlturaComGrade = 621;
constexpr int AlturaSemGrade = 350;

}

void TF_ExportacaoEFD005_007::ligaOpcoesBlocoH()
{
    chkRegistroH010->setObjectName("CheckBox1");
    // The panel's handler of the box gives way to this layout's.
    disconnect(chkRegistroH010, &QCheckBox::toggled, this, nullptr);
    connect(chkRegistroH010, &QCheckBox::toggled, this, ui::guard([this] { CheckBox1Click(); }));
    // "Exclui" of the pop-up removes the row whenever the remove button may.
    QAction* exclui = PopupMenu1->item("Exclui3");
    disconnect(exclui, &QAction::triggered, this, nullptr);
    connect(exclui, &QAction::triggered, this, ui::guard([this] {
                if (b_ExcluiProduto->isEnabled())
                    b_ExcluiProdutoClick();
            }));
    // The stored rows have no warehouse or ownership: the item, its quantity and values, with
    // the row count and the total in the footer.
    cxGrid1->setColumns({
        {.fieldName = "COD_ITEM", .caption = "Código", .width = 110, .button = true,
         .footer = ui::FooterKind::Count},
        {.fieldName = "DESCRICAO", .caption = "Descrição Item", .width = 300, .readOnly = true},
        {.fieldName = "UNID", .caption = "Unid", .width = 50, .readOnly = true},
        {.fieldName = "QTD", .caption = "Qtde", .width = 90, .displayFormat = ",0.000"},
        {.fieldName = "VL_UNIT", .caption = "Valor", .width = 100, .displayFormat = ",0.000000"},
        {.fieldName = "VL_ITEM", .caption = "Total Item", .width = 100, .displayFormat = ",0.00",
         .footer = ui::FooterKind::Sum, .footerFormat = "0.00"},
    });
}

void TF_ExportacaoEFD005_007::CheckBox2Click()
{
    const bool valoracao = leiaute() == "007";
    if (!CheckBox2->isChecked()) {
        // Unticked first: its handler enables the base date, which block H off disables.
        chkRegistroH010->setChecked(false);
        cxdDataBase->setEnabled(false);
        cxdDataBase->limpa();
        chkRegistroH010->setEnabled(false);
        SpeedButton1->setEnabled(false);
        cxRadioGroup3->setVisible(false);
        if (valoracao) {
            lblValorUnitario->setVisible(false);
            cxRadioGroup2ValorUnitario->setVisible(false);
        }
        return;
    }
    cxdDataBase->setEnabled(true);
    chkRegistroH010->setEnabled(true);
    cxdDataBase->setData(v_DataFinal);
    SpeedButton1->setEnabled(false);
    if (valoracao) {
        lblValorUnitario->setVisible(true);
        cxRadioGroup2ValorUnitario->setVisible(true);
    }
    if (!chkRegistroH010->isChecked())
        B_Imprime->setEnabled(true);
}

void TF_ExportacaoEFD005_007::CheckBox1Click()
{
    const bool editor = chkRegistroH010->isChecked();
    GroupBox1->setVisible(editor);
    lblOpcaoInclusao->setVisible(editor);
    cxRadioGroup3->setVisible(editor);
    // The minimum size must follow the hidden grid before the window shrinks to it.
    if (layout())
        layout()->activate();
    resize(Largura, editor ? AlturaComGrade : AlturaSemGrade);
    SpeedButton1->setEnabled(editor);
    // With the editor the file waits for the inventory to be prepared.
    B_Imprime->setEnabled(!editor);
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    cxdDataBase->setEnabled(true);
    pintaCampo(*cxdDataBase, CorCampo::Janela);
    Q_InventarioEFD.close();
}

void TF_ExportacaoEFD005_007::cxdDataBaseExit() {}

}

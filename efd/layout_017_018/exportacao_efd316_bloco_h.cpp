// The block H options: the box, the base date, the inventory editor's screen state and the
// inventory grid.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include "efd/layout_017_018/exportacao_efd316_consultas.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/inventario_efd.hpp"

#include "platform/ui/data_grid.hpp"
#include "platform/ui/popup_menu.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace efd {

// Builds the inventory editor once, hidden, with its buttons, grid and popup menu. Nothing is read
// here: the grid hangs on DS_InventarioEFD and has rows only after reabreInventario opens the
// query.
void TF_ExportacaoEFDOpcoes::montaGrade()
{
    GroupBox1 = new QGroupBox("Registro H010 - Itens do Inventário", this);
    GroupBox1->setObjectName("GroupBox1");
    auto* layout = new QVBoxLayout(GroupBox1);
    auto* botoes = new QHBoxLayout;
    b_AdicionaProduto = new QToolButton(GroupBox1);
    b_AdicionaProduto->setObjectName("b_AdicionaProduto");
    b_AdicionaProduto->setText("+");
    b_AdicionaProduto->setToolTip("Inclui Item");
    b_ExcluiProduto = new QToolButton(GroupBox1);
    b_ExcluiProduto->setObjectName("b_ExcluiProduto");
    b_ExcluiProduto->setText("-");
    b_ExcluiProduto->setToolTip("Exclui Item");
    botoes->addWidget(b_AdicionaProduto);
    botoes->addWidget(b_ExcluiProduto);
    botoes->addStretch(1);
    layout->addLayout(botoes);

    cxGrid1 = new ui::DataGrid(GroupBox1);
    cxGrid1->setObjectName("cxGrid1");
    cxGrid1->setDataSource(&DS_InventarioEFD);
    // The description and the unit are read-only because they follow from the item code, whose
    // cell carries the search button. Quantities show three decimals and unit values six, while
    // the total and its footer sum show two.
    cxGrid1->setColumns({
        {.fieldName = "COD_ITEM", .caption = "Código", .width = 110, .button = true},
        {.fieldName = "DESCRICAO", .caption = "Descrição Item", .width = 260, .readOnly = true},
        {.fieldName = "Tipo", .caption = "Tipo Estoque", .width = 150},
        {.fieldName = "nome_entidade_terceiro", .caption = "Entidade Terceiro", .width = 160},
        {.fieldName = "UNID", .caption = "Unid", .width = 50, .readOnly = true},
        {.fieldName = "QTD", .caption = "Qtde", .width = 80, .displayFormat = ",0.000"},
        {.fieldName = "VL_UNIT", .caption = "Valor", .width = 90, .displayFormat = ",0.000000"},
        {.fieldName = "VL_ITEM", .caption = "Total Item", .width = 90, .displayFormat = ",0.00",
         .footer = ui::FooterKind::Sum, .footerFormat = "0.00"},
    });
    layout->addWidget(cxGrid1);

    // The item names are keys: grade() looks up "Adiciona3" and "Exclui3" by these texts, so a
    // rename must be made in both places. "Modifica3" starts disabled and grade() does not enable
    // it.
    PopupMenu1 = new ui::PopupMenu("PopupMenu1", cxGrid1);
    PopupMenu1->addItem("Adiciona3", "Adiciona", ui::Shortcut::Ins);
    PopupMenu1->addItem("Modifica3", "Modifica", ui::Shortcut::AltEnter)->setEnabled(false);
    PopupMenu1->addItem("Exclui3", "Exclui", ui::Shortcut::CtrlDel);
    PopupMenu1->attachTo(cxGrid1, ui::ShortcutScope::Widget);

    GroupBox1->setVisible(false);
    conteudo().addWidget(GroupBox1, 1);
    // Takes the height left while the grid is hidden, so the panel keeps its own.
    conteudo().addStretch(0);
}

// Brings the whole block H panel in line with its box. Off, it clears and disables the options.
// On, it first enables the valuation and account fields, then stops there if the settlement row is
// gone; otherwise edicaoRecusada() decides between a read-only inventory and the editable one. It
// also runs when the user leaves the base date, so it must bear being repeated while the box stays
// ticked.
void TF_ExportacaoEFDOpcoes::CheckBox2Click()
{
    if (!CheckBox2->isChecked()) {
        // Unticked first: its handler enables the base date, which block H off disables.
        chkRegistroH010->setChecked(false);
        cxdDataBase->setEnabled(false);
        // With the date emptied, the next tick starts again from the end of the period instead of
        // the date typed before.
        cxdDataBase->limpa();
        chkRegistroH010->setEnabled(false);
        SpeedButton1->setEnabled(false);
        lblOpcaoInclusao->setVisible(false);
        cxRadioGroup3->setVisible(false);
        lblValorUnitario->setVisible(false);
        cxRadioGroup2ValorUnitario->setVisible(false);
        chkItensInativos->setEnabled(false);
        DBEdtConta->setEnabled(false);
        DBEdtConta->clear();
        b_conta_contabil->setEnabled(false);
        pintaCampo(*DBEdtConta, CorCampo::Menu);
        ajustaTela(false);
        return;
    }

    cxdDataBase->setEnabled(true);
    chkRegistroH010->setEnabled(true);
    // Only an empty date is filled, so a date the user typed survives the repeated call from
    // cxdDataBaseExit.
    if (cxdDataBase->data().isZero())
        cxdDataBase->setData(v_DataFinal);
    // Stays disabled unless the settlement row is found below.
    SpeedButton1->setEnabled(false);
    lblValorUnitario->setVisible(true);
    cxRadioGroup2ValorUnitario->setVisible(true);
    DBEdtConta->setEnabled(true);
    b_conta_contabil->setEnabled(true);
    pintaCampo(*DBEdtConta, CorCampo::Janela);
    chkItensInativos->setEnabled(true);
    if (!apuracaoExiste(v_idApuracaoIcms, v_CodigoEmpresa))
        return;

    // The base date must be filled by now, since the refusal compares it with the start of block
    // K.
    if (edicaoRecusada()) {
        // Unticking comes before the calls below, because the box's handler hides the editor that
        // ajustaTela(true) then shows again for reading.
        chkRegistroH010->setChecked(false);
        chkRegistroH010->setEnabled(false);
        b_AdicionaProduto->setVisible(false);
        b_ExcluiProduto->setVisible(false);
        SpeedButton1->setEnabled(true);
        grade(false);
        // The H010 box is off in this branch, so its handler does not load the rows and they are
        // read here.
        reabreInventario();
        ajustaTela(true);
        lblOpcaoInclusao->setVisible(true);
        cxRadioGroup3->setVisible(true);
        return;
    }
    // Ticking the box leads to chkRegistroH010Click, which reopens the inventory and shows the
    // editor.
    chkRegistroH010->setChecked(true);
    chkRegistroH010->setEnabled(true);
    b_AdicionaProduto->setVisible(true);
    b_ExcluiProduto->setVisible(true);
    SpeedButton1->setEnabled(true);
    grade(true);
}

// The base date decides both whether editing is refused and which inventory is read, so leaving
// the edit evaluates the panel again. A date left empty comes back as v_DataFinal while block H is
// on.
void TF_ExportacaoEFDOpcoes::cxdDataBaseExit()
{
    CheckBox2Click();
}

// Shows or hides the inventory editor with its box, reading the rows anew on each tick. Both item
// buttons end disabled whichever way the box goes.
void TF_ExportacaoEFDOpcoes::chkRegistroH010Click()
{
    const bool editor = chkRegistroH010->isChecked();
    if (editor)
        reabreInventario();
    ajustaTela(editor);
    lblOpcaoInclusao->setVisible(editor);
    cxRadioGroup3->setVisible(editor);
    SpeedButton1->setEnabled(editor);
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    // Enabled even when the box is unticked, which is why CheckBox2Click unticks it before
    // disabling the date.
    cxdDataBase->setEnabled(true);
    pintaCampo(*cxdDataBase, CorCampo::Janela);
}

// Closes the inventory so that rows read under the former choice do not stay in the grid;
// reabreInventario opens it again.
void TF_ExportacaoEFDOpcoes::cxRadioGroup3Click()
{
    Q_InventarioEFD.close();
}

// Compares whole days, the first day of validity included: with a validity of 01/01/2017, a base
// date of 31/12/2016 can be edited and 01/01/2017 is refused. Without the hook, or with a zero
// date from it, nothing is refused. geraEfd sets the hook after constructing the window, so a call
// from a constructor would not see it.
bool TF_ExportacaoEFDOpcoes::edicaoRecusada() const
{
    const db::DateTime vigencia = DataVigenciaBlocoK ? DataVigenciaBlocoK() : db::DateTime();
    return !vigencia.isZero() && cxdDataBase->data().datePart() >= vigencia.datePart();
}

// Reads the inventory with the panel's present values. The query text is loaded on the first call
// and kept, while the parameters are bound at every call because the dates may have changed.
void TF_ExportacaoEFDOpcoes::reabreInventario()
{
    Q_InventarioEFD.close();
    if (Q_InventarioEFD.sql().isEmpty())
        Q_InventarioEFD.setSql(sqlInventario("Q_InventarioEFD"));
    const ParametrosInventario p = parametrosInventario();
    // The company goes in as text, unlike the integer binding of the other queries, and the dates
    // below lose their time of day.
    Q_InventarioEFD.paramByName("empresa").setValue(db::Variant(std::to_string(p.codigoEmpresa)));
    Q_InventarioEFD.paramByName("data_inicial").setValue(db::Variant(p.dataInicial.datePart()));
    Q_InventarioEFD.paramByName("data_final").setValue(db::Variant(p.dataFinal.datePart()));
    Q_InventarioEFD.paramByName("data_base").setValue(db::Variant(p.dataBase.datePart()));
    Q_InventarioEFD.open();
}

// Closes the ways to edit together: the cells, the context menu and the menu's items. The items
// are disabled as well because Ins and CtrlDel do not need the menu to be open.
void TF_ExportacaoEFDOpcoes::grade(bool editavel)
{
    cxGrid1->setReadOnly(!editavel);
    cxGrid1->setContextMenuPolicy(editavel ? Qt::CustomContextMenu : Qt::NoContextMenu);
    for (const char* item : {"Adiciona3", "Exclui3"})
        PopupMenu1->item(item)->setEnabled(editavel);
}

}

// Layout 002's window: the item selection of block H in the group that the later layouts use
// for the inventory editor.

#include "efd/layout_002_004/exportacao_efd_002_004.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_002_004/layout_002_004_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/popup_menu.hpp"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <initializer_list>
#include <string>

namespace efd {

namespace {

QToolButton* botaoSelecao(const char* name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

}

TF_ExportacaoEFD202::TF_ExportacaoEFD202(QWidget* AOwner)
    : TF_ExportacaoEFD002_004(AOwner, "F_ExportacaoEFD202",
                              QStringLiteral("Escrituração Fiscal Digital  - V. 2.0.2"), "002")
{
    montaSelecao();
}

void TF_ExportacaoEFD202::montaSelecao()
{
    chkRegistroH010->setText(QStringLiteral("Selecionar Itens do Inventário - RegistroH010"));

    // The initial selection takes the place of the inclusion option.
    cxRadioGroup2 = new GrupoOpcoes("cxRadioGroup2", {}, {"Marcar Todos", "Desmarcar Todos"},
                                    cxRadioGroup3->parentWidget());
    cxRadioGroup2->setItemIndex(0);
    cxRadioGroup2->setVisible(false);
    if (auto* grade = qobject_cast<QGridLayout*>(cxRadioGroup3->parentWidget()->layout())) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(grade->indexOf(cxRadioGroup3), &linha, &coluna, &linhas, &colunas);
        grade->addWidget(cxRadioGroup2, linha, coluna, linhas, colunas);
    }
    cxRadioGroup3->setVisible(false);

    // No editor: the grid only ticks and unticks the rows of the loaded inventory.
    for (QWidget* editor : std::initializer_list<QWidget*>{b_AdicionaProduto, b_ExcluiProduto}) {
        editor->setEnabled(false);
        editor->setVisible(false);
    }
    for (const char* item : {"Adiciona3", "Exclui3"})
        PopupMenu1->item(item)->setEnabled(false);
    cxGrid1->setContextMenuPolicy(Qt::NoContextMenu);

    Q_RegistroH005_H010.setCachedUpdates(true);
    Q_RegistroH005_H010.setUpdateObject(&Upd_RegistroH005_H010);
    // The company's items, read as the grid shows them; a tick is the row's mark.
    Q_RegistroH005_H010.setFetchRows(ui::GridFetchRows);
    Q_RegistroH005_H010.setKeyField("chave");
    Q_RegistroH005_H010.setMarkField("seleciona");
    cxGrid1->setDataSource(&DS_RegistroH005_H010);
    // The titles filter the rows that the three buttons mark; the box's column has no filter.
    cxGrid1->setColumns({
        {.fieldName = "COD_ITEM", .caption = "Código", .width = 110, .readOnly = true, .filtering = true,
         .footer = ui::FooterKind::Count},
        {.fieldName = "DESCRICAO", .caption = "Descrição Item", .width = 330, .readOnly = true, .filtering = true},
        {.fieldName = "UNID", .caption = "Unid", .width = 50, .readOnly = true, .filtering = true},
        {.fieldName = "SELECIONA", .caption = {}, .width = 40, .checkBox = true, .checkedValue = "1",
         .uncheckedValue = "0"},
    });
    cxGrid1->setReadOnly(false);
    // A click on the box posts it at once (after the grid has stored it).
    connect(&cxGrid1->dataModel(), &QAbstractItemModel::dataChanged, this, [this] {
        if (Q_RegistroH005_H010.active() && Q_RegistroH005_H010.editing())
            Q_RegistroH005_H010.post();
    }, Qt::QueuedConnection);

    b_SelecionarTodos = botaoSelecao("b_SelecionarTodos", QStringLiteral("☑"), "Selecionar Todos", GroupBox1);
    b_DesmarcarTodos = botaoSelecao("b_DesmarcarTodos", QStringLiteral("☐"), "Desmarcar Todos", GroupBox1);
    b_InverterSelecao = botaoSelecao("b_InverterSelecao", QStringLiteral("⇄"), QStringLiteral("Inverter Seleção"),
                                     GroupBox1);
    auto* botoes = new QHBoxLayout;
    for (QToolButton* botao : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        botoes->addWidget(botao);
    botoes->addStretch(1);
    if (auto* grupo = qobject_cast<QBoxLayout*>(GroupBox1->layout()))
        grupo->addLayout(botoes);
    connect(b_SelecionarTodos, &QToolButton::clicked, this, ui::guard([this] { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, ui::guard([this] { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, ui::guard([this] { b_InverterSelecaoClick(); }));
}

QWidget* TF_ExportacaoEFD202::opcaoDoGrupo() const
{
    return cxRadioGroup2;
}

void TF_ExportacaoEFD202::SpeedButton1Click()
{
    Q_RegistroH005_H010.close();
    if (Q_RegistroH005_H010.sql().isEmpty())
        Q_RegistroH005_H010.setSql(engine::SqlSource::resources(layout002_004::SqlPrefix).text("Q_RegistroH005_H010"));
    Q_RegistroH005_H010.paramByName("data_base").setValue(db::Variant(cxdDataBase->data()));
    Q_RegistroH005_H010.paramByName("codigo_empresa").setValue(db::Variant(static_cast<long long>(v_CodigoEmpresa)));
    Q_RegistroH005_H010.paramByName("data_final").setValue(db::Variant(Edit_Data_Final->data()));
    Q_RegistroH005_H010.paramByName("seleciona").setValue(db::Variant(cxRadioGroup2->itemIndex() == 0 ? 1 : 0));
    // What the query asks only of the later layouts: the stock, never a stored inventory.
    Q_RegistroH005_H010.paramByName("leiaute").setValue(db::Variant(leiaute()));
    Q_RegistroH005_H010.paramByName("ultimo_processamento").setValue(db::Variant("N"));
    Q_RegistroH005_H010.paramByName("empresa").setValue(db::Variant(std::to_string(v_CodigoEmpresa)));
    Q_RegistroH005_H010.paramByName("data_inicial").setValue(db::Variant(Edit_Data_Inicial->data()));
    Q_RegistroH005_H010.open();
    Q_RegistroH005_H010.markAll(cxRadioGroup2->itemIndex() == 0);
    B_Imprime->setEnabled(true);
}

// The three buttons: the rows the title filters leave, fetched or not; none without rows.
bool TF_ExportacaoEFD202::selecaoComLinhas()
{
    db::Query& q = Q_RegistroH005_H010;
    if (!q.active() || q.isEmpty())
        return false;
    q.checkBrowseMode();
    return true;
}

void TF_ExportacaoEFD202::b_SelecionarTodosClick()
{
    if (selecaoComLinhas())
        Q_RegistroH005_H010.markAll(true, db::Query::MarkScope::Filtered);
}

void TF_ExportacaoEFD202::b_DesmarcarTodosClick()
{
    if (selecaoComLinhas())
        Q_RegistroH005_H010.markAll(false, db::Query::MarkScope::Filtered);
}

void TF_ExportacaoEFD202::b_InverterSelecaoClick()
{
    if (selecaoComLinhas())
        Q_RegistroH005_H010.invertMarks(db::Query::MarkScope::Filtered);
}

}

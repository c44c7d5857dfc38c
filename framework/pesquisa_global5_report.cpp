/*
 * Runs a modal search that can return several rows, marked in the query's SEL column, and can
 * filter by an active flag. Open opens the wrapped SQL once to learn its columns, fills the combo
 * boxes and the grid, lets FormShow apply the first filter, then collects one column of the
 * accepted rows. m_activeColumn is the shared state: empty means no flag, and the row colours,
 * grid columns, checks and WHERE complement all follow it. The parameters are cleared after each
 * search, so they must be set again before the next Open.
 */
#include "framework/pesquisa_global5_report.hpp"

#include "framework/global_form5.hpp"
#include "framework/sql_where.hpp"
#include "platform/db/field.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

namespace {

constexpr int colunasPreparadas = 11;

// The focused row in white on dark blue; with the active filter shown, inactive rows in red.
class DesenhoAtivo : public QStyledItemDelegate {
public:
    DesenhoAtivo(TF_PesquisaGlobal5Report& dialog, const std::string& activeColumn)
        : QStyledItemDelegate(&dialog), m_dialog(dialog), m_activeColumn(activeColumn) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills the palette from the model; run later, it
        // could replace the colours set here.
        QStyledItemDelegate::initStyleOption(option, index);
        db::Query& query = m_dialog.Query;
        const QColor focused(10, 36, 106);
        option->palette.setColor(QPalette::Highlight, focused);
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
        QColor text = Qt::black;
        if (!m_activeColumn.empty() && m_dialog.PanelAtivo->isVisibleTo(&m_dialog) && query.active()) {
            const db::Field* field = query.findField(m_activeColumn);
            // The row is checked against recordCount before its text is read. Any flag value other
            // than "1" turns the row red, an empty one included.
            if (field && field->index() >= 0 && index.row() < query.recordCount() &&
                query.stringAt(index.row(), field->index()) != "1")
                text = Qt::red;
        }
        option->palette.setColor(QPalette::Text, text);
    }

private:
    TF_PesquisaGlobal5Report& m_dialog;
    // Refers to the dialog's own string, so the column that a later Open chooses takes effect
    // without a new delegate. A temporary passed to the constructor would leave it dangling.
    const std::string& m_activeColumn;
};

QToolButton* botaoPainel(QWidget* parent, QHBoxLayout& row, const char* name, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAutoRaise(true);
    row.addWidget(button);
    return button;
}

}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* owner)
    : PesquisaPorColuna(owner, "F_PesquisaGlobal5Report", "B_Localiza", "&Localizar",
                        {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"},
                        LinhaUnica::Fica)
{
    // The cast is unchecked: Panel1 must already have a QVBoxLayout from the base class.
    auto* layout = static_cast<QVBoxLayout*>(Panel1->layout());
    PanelSelecao = new QWidget(Panel1);
    PanelSelecao->setObjectName("PanelSelecao");
    auto* selection = new QHBoxLayout(PanelSelecao);
    selection->setContentsMargins(0, 0, 0, 0);
    B_SelecionarTodos = botaoPainel(PanelSelecao, *selection, "B_SelecionarTodos", "Selecionar Todos");
    B_DesmarcarTodos = botaoPainel(PanelSelecao, *selection, "B_DesmarcarTodos", "Desmarcar Todos");
    B_InverterSelecao = botaoPainel(PanelSelecao, *selection, "B_InverterSelecao", "Inverter Seleção");
    selection->addStretch(1);
    PanelAtivo = new QWidget(Panel1);
    PanelAtivo->setObjectName("PanelAtivo");
    auto* active = new QHBoxLayout(PanelAtivo);
    active->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox("Ativos", PanelAtivo);
    chkAtivos->setObjectName("chkAtivos");
    chkInativos = new QCheckBox("Inativos", PanelAtivo);
    chkInativos->setObjectName("chkInativos");
    active->addWidget(chkAtivos);
    active->addWidget(chkInativos);
    active->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(PanelSelecao, 1);
    row->addWidget(PanelAtivo);
    layout->addLayout(row);
    DBGrid1->setItemDelegate(new DesenhoAtivo(*this, m_activeColumn));

    connect(B_SelecionarTodos, &QToolButton::clicked, this, ui::guard([this] { SelecionarTodos(); }));
    connect(B_DesmarcarTodos, &QToolButton::clicked, this, ui::guard([this] { DesmarcarTodos(); }));
    connect(B_InverterSelecao, &QToolButton::clicked, this, ui::guard([this] { InverterSelecao(); }));
    // Bound to clicked, which setChecked does not emit, so FormShow can reset both boxes and then
    // run a single search itself.
    connect(chkAtivos, &QCheckBox::clicked, this, ui::guard([this] { B_BuscaClick(); }));
    connect(chkInativos, &QCheckBox::clicked, this, ui::guard([this] { B_BuscaClick(); }));
    // Selection goes to the client cache only.
    Query.setCachedUpdates(true);
    instalaTeclado();
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    const TParametrosPesquisa p = parametrosPesquisa;
    const bool multiple = p.utilizaMultiplasSelecao;
    PanelSelecao->setVisible(multiple);
    m_activeColumn = p.nomeCampoAtivo.trimmed().toStdString();
    // This is only a guess from the SQL text: "INATIVO" matches too. The lookup after the query
    // opens drops the name when no such field exists.
    if (m_activeColumn.empty() && p.Sql.toUpper().contains("ATIVO"))
        m_activeColumn = "ATIVO";

    Query.close();
    Query.sql().setLines(EnvolvePesquisa(p.Sql.toStdString(), {}));
    Query.open();
    if (const db::Field* field = m_activeColumn.empty() ? nullptr : Query.findField(m_activeColumn))
        m_activeColumn = field->fieldName();
    else
        m_activeColumn.clear();
    PanelAtivo->setVisible(!m_activeColumn.empty());

    defineBotaoVisivel(*B_Busca, true);
    // Panel1 must be shown before ligaColunas, which asks isVisibleTo for a panel inside it; a
    // hidden parent would make multiple selection look switched off.
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);
    preencheColunas(false);
    for (const char* hidden : {"SEL"})
        if (int at = ComboBox1->findText(hidden, Qt::MatchFixedString); at >= 0)
            ComboBox1->removeItem(at);
    if (int at = ComboBox1->findText(QString::fromStdString(m_activeColumn)); at >= 0 && !m_activeColumn.empty())
        ComboBox1->removeItem(at);
    ligaColunas();
    // Counts from 1 among the entries left after the removals above: 3 gives index 2, or index 1
    // when only two entries remain. Zero or a text that is no number gives -1, no selection.
    ComboBox1->setCurrentIndex(std::clamp(p.DefaultField.toInt() - 1, -1, ComboBox1->count() - 1));
    ComboBox2->setCurrentIndex(std::clamp(p.DefaultOperator.toInt() - 1, -1, ComboBox2->count() - 1));
    setProperty("tag", 1);
    FormShow();

    std::unique_ptr<QStringList> result;
    if (showModal() == ui::ModalResult::Ok && Query.active()) {
        // Unlike DefaultField, ResultField counts all columns of the query, SEL and the active
        // column included.
        const int column = p.ResultField.toInt() - 1;
        // The list is made only on acceptance, so a null pointer means cancelled, while an empty
        // list means accepted with nothing to return.
        result = std::make_unique<QStringList>();
        const db::Field* sel = Query.findField("SEL");
        if (column >= 0 && column < Query.fieldCount()) {
            // With five rows and two marked, two values return; with none marked, the list stays
            // empty. A single row is returned even unmarked, and without multiple selection or a
            // SEL field the current row is taken.
            if (multiple && sel && Query.recordCount() != 1) {
                for (int row = 0; row < Query.recordCount(); ++row)
                    if (Query.stringAt(row, sel->index()) == "1")
                        result->append(QString::fromStdString(Query.stringAt(row, column)));
            } else if (!Query.isEmpty()) {
                result->append(QString::fromStdString(Query.fields(column).asString()));
            }
        }
    }
    LimpaParametros();
    Query.close();
    return result;
}

void TF_PesquisaGlobal5Report::ligaColunas()
{
    // Eleven columns: the selection column, the query's columns in order and, last, the
    // active column; a column that gets no query column is hidden.
    const bool multiple = PanelSelecao->isVisibleTo(this);
    auto oculta = [] {
        ui::GridColumn vazia;
        vazia.visible = false;
        return vazia;
    };
    auto igual = [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
    };
    std::vector<ui::GridColumn> columns;
    if (const db::Field* sel = Query.findField("SEL"); multiple && sel) {
        ui::GridColumn selecao;
        selecao.fieldName = QString::fromStdString(sel->fieldName());
        selecao.caption = " ";
        selecao.width = 24;
        selecao.checkBox = true;
        selecao.checkedValue = "1";
        selecao.uncheckedValue = "0";
        columns.push_back(selecao);
    } else {
        columns.push_back(oculta());
    }
    // One place is kept for the active column. As the selection place is always filled, at most
    // nine data columns fit with an active column and ten without; further ones are left out of
    // the grid.
    const int dados = m_activeColumn.empty() ? colunasPreparadas : colunasPreparadas - 1;
    for (int i = 0; i < Query.fieldCount() && int(columns.size()) < dados; ++i) {
        const std::string& name = Query.fields(i).fieldName();
        // SEL is skipped even when multiple selection is off, so it does not turn up as plain
        // data.
        if (igual(name, "SEL") || (!m_activeColumn.empty() && igual(name, m_activeColumn)))
            continue;
        ui::GridColumn column;
        column.fieldName = QString::fromStdString(name);
        columns.push_back(column);
    }
    // Counted before the hidden fillers are added. A selection column and two data columns give 3,
    // which stretches the last one; an active column makes it 4, which does not.
    const int visiveis = int(std::count_if(columns.begin(), columns.end(), [](const ui::GridColumn& c) { return c.visible; }));
    while (int(columns.size()) < dados)
        columns.push_back(oculta());
    if (!m_activeColumn.empty()) {
        ui::GridColumn ativo;
        ativo.fieldName = QString::fromStdString(m_activeColumn);
        columns.push_back(ativo);
    }
    DBGrid1->setColumns(columns);
    // Few columns share the grid's width; more keep their own widths.
    DBGrid1->horizontalHeader()->setStretchLastSection(visiveis + (m_activeColumn.empty() ? 0 : 1) <= 3);
}

void TF_PesquisaGlobal5Report::FormShow()
{
    // Without an active column there is nothing to filter, and the rows Open has already loaded
    // stay listed.
    if (m_activeColumn.empty())
        return;
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    B_BuscaClick();
}

bool TF_PesquisaGlobal5Report::podePesquisar()
{
    if (!m_activeColumn.empty() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::dialogs().messageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !",
                                 ui::MessageKind::Information, ui::MessageButton::Ok);
        return false;
    }
    return true;
}

std::string TF_PesquisaGlobal5Report::complementoWhere() const
{
    // Both boxes checked means no restriction, so nothing is added. Otherwise the text begins with
    // AND and needs a condition before it; with only chkAtivos checked it ends in " = 1 ".
    if (m_activeColumn.empty() || chkAtivos->isChecked() == chkInativos->isChecked())
        return {};
    return " AND " + Identificador(m_activeColumn) + (chkAtivos->isChecked() ? " = 1 " : " = 0 ");
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    // Sets the mark rather than switching it, so the double-clicked row is returned together with
    // the rows marked earlier.
    if (PanelSelecao->isVisibleTo(this) && Query.findField("SEL") && !Query.isEmpty()) {
        Query.edit();
        Query.fieldByName("SEL").setAsInteger(1);
        Query.post();
    }
    B_OK->click();
}

// Passes each row's present mark to next and stores its answer; a function returning !marked
// inverts the selection. Only rows in the currently open result are reached.
void TF_PesquisaGlobal5Report::marca(bool (*next)(bool marked))
{
    db::Field* sel = Query.findField("SEL");
    if (!sel || !Query.active() || Query.isEmpty())
        return;
    // Remembered because the loop moves the query's cursor to the end; the user returns to the
    // same row afterwards.
    const int where = Query.recNo();
    Query.disableControls();
    try {
        for (Query.first(); !Query.eof(); Query.next()) {
            Query.edit();
            sel->setAsInteger(next(sel->asString() == "1") ? 1 : 0);
            Query.post();
        }
        Query.setRecNo(where);
    } catch (...) {
        // Controls were disabled for the loop, so they are enabled again here too before the error
        // goes on.
        Query.enableControls();
        throw;
    }
    Query.enableControls();
}

}

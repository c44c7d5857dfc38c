/*
 * Builds the window that the search dialogs share and turns buttons, menu items, grid events and
 * keys into calls of its handlers. A key triggers a menu action, the action clicks a button or
 * calls a handler, and the handler searches or sets the modal result, so key, menu and button end
 * in the same code. Query is the shared state: the grid shows it through DataSource1, and a title
 * click or a search changes its SQL and opens it again. A derived constructor adds its controls to
 * the panel row first and calls instalaTeclado last.
 */
#include "framework/pesquisa_global_base.hpp"

#include "framework/cursor_espera.hpp"
#include "framework/global_form5.hpp"
#include "framework/sql_where.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// A menu item that shows its key; the dialog routes the keys itself (eventFilter), so the
// shortcut acts only inside the open menu.
QAction* item(QMenu& menu, const QString& name, const QString& caption, const QKeySequence& key)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

// Enter with Ctrl, Alt or Shift is left to the focused widget. The keypad's Enter also carries
// KeypadModifier, which the mask does not test, so it counts as a plain Enter.
bool enter(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

}

PesquisaBase::PesquisaBase(QWidget* owner, const QString& name, const QString& searchButton,
                           const QString& searchCaption)
    : ui::Form(owner)
{
    setObjectName(name);
    setWindowTitle("Pesquisa ");
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PainelFerramentas panel = criaPainelFerramentas(*this, *layout);
    B_OK = adicionaBotao(*panel.ToolBar1, "B_OK", "&OK", {});
    B_Cancela = adicionaBotao(*panel.ToolBar1, "B_Cancela", "&Cancela", {});
    B_Busca = adicionaBotao(*panel.ToolBar1, searchButton, searchCaption, "Localiza um registro");
    // The edit starts empty and textChanged comes only with a change, so the initial state has to
    // be set here; Word_SearchChange keeps it afterwards.
    B_Busca->setEnabled(false);
    B_Tabela = adicionaBotao(*panel.ToolBar1, "B_Tabela", "&Tabela", {});
    defineBotaoVisivel(*B_Tabela, false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(6, 6, 6, 6);
    // Derived dialogs append their controls to this row through linhaPainel(). The edit's stretch
    // of 1 gives it the width that they leave free.
    m_panelRow = new QHBoxLayout;
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    m_panelRow->addWidget(Word_Search, 1);
    panelLayout->addLayout(m_panelRow);
    layout->addWidget(Panel1);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(&DataSource1);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Pesquisar1 = item(*PopupMenu1, "Pesquisar1", searchCaption, Qt::Key_F3);
    OK1 = item(*PopupMenu1, "OK1", "OK", Qt::Key_Return);
    Cancela1 = item(*PopupMenu1, "Cancela1", "Cancela", Qt::Key_Escape);
    // Without this policy the grid would not emit customContextMenuRequested. A scroll area
    // reports the point in the coordinates of its viewport, hence the mapping from viewport() and
    // not from the grid itself.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Localizar1 = item(*PopupMenu2, "Localizar1", "Localizar", Qt::Key_Return);
    // PopupMenu2 takes the place of the edit's standard context menu.
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });

    connect(B_OK, &QToolButton::clicked, this, ui::guard([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, ui::guard([this] { B_CancelaClick(); }));
    connect(B_Busca, &QToolButton::clicked, this, ui::guard([this] { B_BuscaClick(); }));
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, ui::guard([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &ui::DataGrid::titleClicked, this,
            ui::guard([this](int column) { DBGrid1TitleClick(column); }));
    connect(Pesquisar1, &QAction::triggered, this, ui::guard([this] { Pesquisar1Click(); }));
    connect(OK1, &QAction::triggered, this, ui::guard([this] { OK1Click(); }));
    connect(Cancela1, &QAction::triggered, this, ui::guard([this] { Cancela1Click(); }));
    connect(Localizar1, &QAction::triggered, this, ui::guard([this] { Localizar1Click(); }));
}

PesquisaBase::~PesquisaBase() = default;

void PesquisaBase::instalaTeclado()
{
    // A key press reaches the focused widget first, so the filter sits on the form and on every
    // descendant to see the key before an edit or the grid uses it. Widgets created after this
    // call are not covered.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool PesquisaBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return ui::Form::eventFilter(watched, event);
    // An open pop-up (a menu, a combo box's list) is a window of its own and keeps its keys.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return ui::Form::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Returning true stops the key here, so the focused widget does not act on it as well.
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        Cancela1->trigger();
        return true;
    }
    // trigger() does nothing while the action is disabled, as it is when the panel is hidden, but
    // F3 is consumed all the same.
    if (key.key() == Qt::Key_F3 && key.modifiers() == Qt::NoModifier) {
        Pesquisar1->trigger();
        return true;
    }
    // The search edit's own menu takes Enter first; everywhere else it is the dialog's OK.
    if (enter(key)) {
        (watched == Word_Search ? Localizar1 : OK1)->trigger();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void PesquisaBase::Word_SearchChange()
{
    B_Busca->setEnabled(!Word_Search->text().isEmpty());
}

// The keys search also while the button is disabled (an empty text lists every row again),
// as a click given by code always ran the button's handler.
void PesquisaBase::Pesquisar1Click()
{
    if (Pesquisar1->isEnabled())
        B_BuscaClick();
}

void PesquisaBase::OK1Click()
{
    // Going through the button keeps one path: click() does nothing on a disabled button, and
    // otherwise its signal runs the virtual B_OKClick, with any override.
    B_OK->click();
}

void PesquisaBase::Cancela1Click()
{
    B_Cancela->click();
}

void PesquisaBase::Localizar1Click()
{
    // The search comes first; if it throws, the focus stays where the user was typing.
    B_BuscaClick();
    DBGrid1->setFocus();
}

void PesquisaBase::B_OKClick()
{
    setModalResult(ui::ModalResult::Ok);
}

void PesquisaBase::B_CancelaClick()
{
    setModalResult(ui::ModalResult::Cancel);
}

void PesquisaBase::DBGrid1DblClick()
{
    B_OK->click();
}

void PesquisaBase::DBGrid1TitleClick(int column)
{
    // A title without a field behind it gives null, and the order of the rows stays as it is.
    const db::Field* field = DBGrid1->dataModel().fieldOf(column);
    if (!field)
        return;
    // The name is copied, so nothing below depends on the field once the SQL of its query is
    // replaced.
    const std::string name = field->fieldName();
    CursorEspera wait;
    // The input is the SQL as it stands now, including the condition of an earlier search, and not
    // the text that the caller first gave.
    Query.sql().setLines(OrdenaPesquisa(Query.sql().lines(), name));
    Query.open();
}

void PesquisaBase::B_SairClick()
{
    close();
}

void PesquisaBase::B_SairClick2()
{
    close();
}

}

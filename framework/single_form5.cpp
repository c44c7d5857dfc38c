/*
 * Routes keyboard input and closing for a framework window. An event filter on the application
 * takes an Enter press before the focused widget does and hands it to FormKeyPress, which calls
 * trataEnter to move to the next grid column or control. The key code is passed by reference all
 * the way: once it is set to 0, the filter reports the press as handled and the widget does not
 * get it. Closing has one path too, as the Escape action clicks the exit button and the button
 * closes the window.
 */
#include "framework/single_form5.hpp"
#include "framework/legendas.hpp"

#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QShowEvent>
#include <QToolButton>

namespace framework {

bool teclaEnter(const QKeyEvent& event)
{
    // Qt marks the keypad's Enter with KeypadModifier; left in, it would make the comparison with
    // NoModifier fail for that key.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

namespace {

// Falls back to the window's own remembered focus child when the application's focus lies in
// another window. The result can be null, which gradeDe, memo and proximoControle all accept.
QWidget* controleComFoco(QWidget& window)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == &window)
        return focused;
    return window.focusWidget();
}

// A grid's cell editor is a child of its viewport: the key belongs to the grid.
QTableView* gradeDe(QWidget* control)
{
    for (QWidget* at = control; at; at = at->parentWidget()) {
        if (auto* grid = qobject_cast<QTableView*>(at))
            return grid;
        // Stops at the first window, since a dialog's parent may be another window, whose grid
        // must not be taken for this one's.
        if (at->isWindow())
            break;
    }
    return nullptr;
}

bool memo(QWidget* control)
{
    return qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control);
}

// Keeps the row and wraps the column: with 4 columns and column 3 current, (3 + 1) % 4 gives 0.
// Without a current cell the search starts at -1, so column 0 of row 0 is tried first. The step
// limit ends the loop even when every column is hidden.
void proximaColuna(QTableView& grid)
{
    QAbstractItemModel* model = grid.model();
    if (!model || model->columnCount() == 0)
        return;
    QModelIndex current = grid.currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : -1;
    const int columns = model->columnCount();
    // Hidden columns are skipped, as the user never sees them.
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!grid.isColumnHidden(column))
            break;
    }
    // With no rows, row is 0 and the test fails, so the current cell is left as it was.
    if (row < model->rowCount())
        grid.setCurrentIndex(model->index(row, column));
}

}

void proximoControle(QWidget& window, QWidget* from)
{
    QWidget* start = from ? from : &window;
    // The focus chain is a ring, so coming back to start means that no control qualified and the
    // focus stays where it is.
    for (QWidget* next = start->nextInFocusChain(); next && next != start;
         next = next->nextInFocusChain()) {
        // A widget with a focus proxy is passed over because setFocus on it would land on the
        // proxy.
        if (next->window() == &window && next != &window && (next->focusPolicy() & Qt::TabFocus) &&
            next->isEnabled() && next->isVisibleTo(&window) && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void trataEnter(QWidget& window, int& Key, EnterEmMemo emMemo)
{
    QWidget* control = controleComFoco(window);
    // The grid is tested before the memo, so a text editor open inside a cell follows the grid's
    // rule and not the memo's.
    if (QTableView* grid = gradeDe(control)) {
        if (control != grid)
            grid->setFocus();  // leaving the cell's editor writes its value
        proximaColuna(*grid);
        Key = 0;
        return;
    }
    // Key keeps its value here, which lets the press go on to the memo and start a new line.
    if (memo(control) && emMemo == EnterEmMemo::NovaLinha)
        return;
    Key = 0;
    proximoControle(window, control);
}

PreviaTeclado::PreviaTeclado(QWidget& window, Handler handler)
    : QObject(&window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    // The filter sits on the application because one on the window would see only the events sent
    // to the window itself, not those sent to its children.
    qApp->installEventFilter(this);
}

bool PreviaTeclado::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A key that a child ignores travels on to its parents: the window hears it once, at the
    // widget it was first sent to.
    if (!widget || widget->window() != &m_window)
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused != widget && focused->window() == &m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = teclaEnter(*key) ? Qt::Key_Return : key->key();
    if (code != Qt::Key_Return)
        return false;  // only Enter has a rule; shortcuts reach their actions
    // Set only after the handler returns, so a handler cut short by an exception does not count as
    // having used the key.
    bool swallowed = false;
    ui::guarded([&] {
        m_handler(code);
        swallowed = code == 0;
    });
    return swallowed;
}

namespace {

// Each row begins with the name that the constructor gives to the button or the action; keep the
// two in step.
constexpr Legenda Legendas[] = {
    {"B_Sair", "&Sair", "&Salir", "E&xit"},
    {"Sair1", "&Sair", "&Salir", "E&xit"},
};

}

TF_Single_Form5::TF_Single_Form5(QWidget* owner)
    : TF_Global_Form5(owner)
{
    setObjectName("F_Single_Form5");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Sair = adicionaBotao(*ToolBar1, "B_Sair", QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a tela"));
    PopupMenu3 = criaMenuPopup(*this, "PopupMenu3");
    Sair1 = adicionaItem(*this, *PopupMenu3, "Sair1", QStringLiteral("&Sair"),
                         QKeySequence(Qt::Key_Escape));

    siLang_F_Single_Form5 = criaIdioma(*this, "siLang_F_Single_Form5", Legendas);

    // The filter makes itself a child of the window, which deletes it, so no pointer is kept.
    // FormKeyPress is virtual, so a derived window's override receives the key.
    new PreviaTeclado(*this, [this](int& Key) { FormKeyPress(Key); });
    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    connect(Sair1, &QAction::triggered, this, ui::guard([this] { Sair1Click(); }));
    // During construction a virtual call would not reach a derived class either; a derived
    // FormCreate does not run from here.
    TF_Single_Form5::FormCreate();
}

void TF_Single_Form5::FormCreate()
{
    // Pending events are handled while the constructor is still running, so their handlers can
    // meet a derived window whose own part is not built yet.
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::FormDestroy() {}

void TF_Single_Form5::FormKeyPress(int& Key)
{
    if (Key == Qt::Key_Return)
        trataEnter(*this, Key, EnterEmMemo::NovaLinha);
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // Goes through the button so that both ways out share one handler; click() does nothing while
    // the button is disabled, which then stops Escape as well.
    B_Sair->click();
}

void TF_Single_Form5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    // A window coming back from the task bar is no new showing.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

}

/*
 * Runs a modal window that inserts, edits or shows a row of a query the caller supplies, and
 * deletes rows without showing itself. The entry methods set MainTable first, because the later
 * steps reach the row through it. Saving and deleting both go through efetiva, which wraps the
 * work in a database transaction and rethrows failures after undoing it. Before a save the focused
 * control is written to the row and its exit handler runs. SaveObjectsNow carries a missing update
 * right from AlteraRegistro to FormActivate, which makes the window read-only once it is shown.
 */
#include "framework/detail_grid5.hpp"
#include "framework/legendas.hpp"

#include "framework/single_form5.hpp"
#include "framework/sql_order_by.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_control.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"
#include "platform/ui/read_only_mode.hpp"
#include "shell/record_changes.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QMenu>
#include <QToolBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace framework {

namespace {

// "&Grava" and "&Modifica" have no translation.
constexpr Legenda Legendas[] = {
    {"B_Novo", "&Novo", "&Nuevo", "&New"},
    {"Novo1", "&Novo", "&Nuevo", "&New"},
    {"B_Sair", "&Sair", "&Salir", "E&xit"},
    {"Sair1", "&Sair", "&Salir", "E&xit"},
    {"Adiciona1", "&Adiciona", "&Añade", "&Adds"},
    {"Exclui1", "&Exclui", "&Borra", "&Delete"},
};

// IDS_0 and IDS_1.
constexpr Texto Textos[] = {
    {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"},
    {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"},
};

// Once a descendant gives PopupMenu2's items to a grid, Ins is a key of both menus and Qt
// runs neither (an ambiguous shortcut). The classic rule decides instead: the menu of the
// focused control or of a control around it first, then the window's own.
class AtalhoDaGrade : public QObject {
public:
    // Qt delivers a shortcut event to the action that owns the key, so the filter sits on the
    // actions and not on the window. The window is the parent and deletes this object.
    AtalhoDaGrade(QWidget& window, std::initializer_list<QAction*> grade,
                  std::initializer_list<QAction*> janela)
        : QObject(&window), m_window(window), m_grade(grade), m_janela(janela)
    {
        for (QAction* action : m_grade)
            action->installEventFilter(this);
        for (QAction* action : m_janela)
            action->installEventFilter(this);
    }

protected:
    // Only ambiguous shortcuts are taken over; a key with a single owner goes on to Qt's normal
    // handling. Returning true after the trigger keeps the same key press from being handled
    // again.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
        if (!shortcut.isAmbiguous())
            return false;
        QAction* chosen = escolhe(shortcut.key());
        if (!chosen)
            return false;
        chosen->trigger();
        return true;
    }

private:
    // With Ins pressed inside a grid that carries Adiciona1, the first loop returns Adiciona1.
    // With the focus in a control outside such a grid, that loop finds nothing and the second
    // returns Novo1. Disabled actions are passed over, so a disabled Adiciona1 lets Novo1 answer.
    QAction* escolhe(const QKeySequence& key) const
    {
        const auto responde = [&key](QAction* action) {
            return action->isEnabled() && action->shortcut() == key;
        };
        QWidget* focused = QApplication::focusWidget();
        // When the application's focus is nowhere or in another window, the control this window
        // last had in focus decides.
        if (!focused || focused->window() != &m_window)
            focused = m_window.focusWidget();
        // The walk goes from the focused control outwards, so the innermost widget carrying a
        // matching action wins. It stops before the window itself, whose keys are the second
        // loop's business.
        for (QWidget* at = focused; at && at != &m_window; at = at->parentWidget())
            for (QAction* action : m_grade)
                if (responde(action) && at->actions().contains(action))
                    return action;
        for (QAction* action : m_janela)
            if (responde(action))
                return action;
        return nullptr;
    }

    QWidget& m_window;
    std::vector<QAction*> m_grade;
    std::vector<QAction*> m_janela;
};

}

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName("F_DetailGrid5");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    const Moldura moldura = criaMoldura(*this);
    Panel_ToolBar = moldura.painel.Panel_ToolBar;
    ToolBar1 = moldura.painel.ToolBar1;
    m_layout = moldura.corpo;

    B_Novo = adicionaBotao(*ToolBar1, "B_Novo", QStringLiteral("&Novo"),
                           QStringLiteral("Gravar e inserir um registro"));
    B_Grava = adicionaBotao(*ToolBar1, "B_Grava", QStringLiteral("&Grava"),
                            QStringLiteral("Gravar e fechar a tela"));
    adicionaDivisor(*ToolBar1);
    B_Sair = adicionaBotao(*ToolBar1, "B_Sair", QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"));

    PopupMenu1 = criaMenuPopup(*this, "PopupMenu1");
    Novo1 = adicionaItem(*this, *PopupMenu1, "Novo1", QStringLiteral("&Novo"),
                         QKeySequence(Qt::Key_Insert));
    Grava1 = adicionaItem(*this, *PopupMenu1, "Grava1", QStringLiteral("&Grava"),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1->addSeparator();
    Sair1 = adicionaItem(*this, *PopupMenu1, "Sair1", QStringLiteral("&Sair"),
                         QKeySequence(Qt::Key_Escape));

    // Its keys belong to the grid a descendant attaches it to, not to the window.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    auto itemDeGrade = [this](const char* name, const QString& caption, QKeySequence key) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu2->addAction(action);
        return action;
    };
    Adiciona1 = itemDeGrade("Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = itemDeGrade("Modifica1", QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return));
    Exclui1 = itemDeGrade("Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    new AtalhoDaGrade(*this, {Adiciona1, Modifica1, Exclui1}, {Novo1, Grava1, Sair1});

    for (QObject* stores : std::initializer_list<QObject*>{B_Novo, B_Grava, Novo1, Grava1})
        ui::markStoresData(stores);

    siLang_F_DetailGrid5 = criaIdioma(*this, "siLang_F_DetailGrid5", Legendas, Textos);

    new PreviaTeclado(*this, [this](int& Key) { FormKeyPress(Key); });
    connect(B_Novo, &QToolButton::clicked, this, ui::guard([this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, ui::guard([this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    connect(Novo1, &QAction::triggered, this, ui::guard([this] { Novo1Click(); }));
    connect(Grava1, &QAction::triggered, this, ui::guard([this] { Grava1Click(); }));
    connect(Sair1, &QAction::triggered, this, ui::guard([this] { Sair1Click(); }));
    // The qualified call runs this class's own version; the descendant's part of the object does
    // not exist yet at this point.
    TF_DetailGrid5::FormCreate();
}

TF_DetailGrid5::~TF_DetailGrid5()
{
    // The controls are deleted after this object's members: by then their exit handlers
    // must no longer reach m_onExit.
    for (const auto& [control, handler] : m_onExit) {
        disconnect(control, &QObject::destroyed, this, nullptr);
        control->removeEventFilter(this);
    }
}

// Fails with a clear error when a step that needs the row runs before an entry method has set
// MainTable.
db::Query& TF_DetailGrid5::mainTable() const
{
    if (!MainTable)
        throw db::UsageError("the record window has no MainTable");
    return *MainTable;
}

void TF_DetailGrid5::leDireitos()
{
    const Direitos rights = LeDireitos();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
}

// Undoes what an earlier read-only showing of the same window object left behind, so that a new
// record can be typed in. The mode is lifted only if FormActivate had set it.
void TF_DetailGrid5::restauraSomenteLeitura()
{
    if (m_somenteLeitura)
        ui::setReadOnlyMode(this, false);
    m_somenteLeitura = false;
    m_semFormShow = false;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::cancelaLinhaPendente()
{
    if (MainTable && MainTable->editing())
        MainTable->cancel();
}

void TF_DetailGrid5::mostraEditando()
{
    // However the run ends, a row left in editing is cancelled; posted changes stay cached.
    struct Depois {
        TF_DetailGrid5& window;
        ~Depois() { window.cancelaLinhaPendente(); }
    } depois{*this};
    showModal();
}

// MainTable must be set before Novo, which inserts through it, and the row must be in insertion
// before the window is shown.
void TF_DetailGrid5::NovoRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    leDireitos();
    restauraSomenteLeitura();
    Novo();
    mostraEditando();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    leDireitos();
    m_semFormShow = false;
    // Read-only mode is only requested here. FormActivate applies it during the showing and then
    // clears the flag.
    SaveObjectsNow = NO_Update;
    Altera();
    mostraEditando();
}

// With Pergunta false, Retorno is an input: the caller must pass Yes in it, or nothing is deleted.
// With Pergunta true it is overwritten by the user's answer.
void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult& Retorno)
{
    if (Pergunta)
        Retorno = ui::dialogs().messageDlg(siLang_F_DetailGrid5->string(0),
                                           ui::MessageKind::Confirmation,
                                           ui::MessageButton::Yes | ui::MessageButton::No);
    if (Retorno != ui::ModalResult::Yes)
        return;
    // Set only once the deletion is confirmed, and before efetiva, because the failure handler
    // Cancela works on MainTable.
    MainTable = &MTable;
    efetiva(
        MTable, 1,
        [&MTable] {
            MTable.deleteRecord();
            MTable.applyUpdates();
        },
        [this] { Cancela(); });
}

// Shows the row without putting it in editing. The four enabled states are saved one by one so
// that an item already disabled comes back disabled, and the local object's destructor restores
// them even if showModal throws.
void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    struct Depois {
        TF_DetailGrid5& w;
        bool grava, novo, grava1, novo1;
        ~Depois()
        {
            w.B_Grava->setEnabled(grava);
            w.B_Novo->setEnabled(novo);
            w.Grava1->setEnabled(grava1);
            w.Novo1->setEnabled(novo1);
        }
    } depois{*this, grava, novo, grava1, novo1};
    showModal();
}

void TF_DetailGrid5::Novo()
{
    mainTable().insert();
}

void TF_DetailGrid5::Altera()
{
    mainTable().edit();
}

// Posts the row, then applies the cached changes inside the transaction. A failure goes back into
// editing through the second lambda and still reaches the caller as an exception, so code after a
// call to Grava runs only when the save succeeded.
void TF_DetailGrid5::Grava()
{
    db::Query& query = mainTable();
    efetiva(
        query, 0,
        [&query] {
            // The row may already have been posted, for example after a declined close; then only
            // the cached changes remain to be applied.
            if (query.editing())
                query.post();
            query.applyUpdates();
        },
        [&query] {
            // What the user typed stays on screen, ready to be corrected and saved again.
            if (query.active() && !query.editing() && query.updateStatus() != db::UpdateStatus::Unmodified)
                query.edit();
        });
}

// The shared frame of saving (operacao 0) and deleting (operacao 1). On failure the order is
// rollback, then aoFalhar, then the rethrow, so aoFalhar finds the database already restored.
void TF_DetailGrid5::efetiva(db::Query& query, int operacao, const std::function<void()>& trabalho,
                             const std::function<void()>& aoFalhar)
{
    db::Database* database = query.database();
    if (!database)
        throw db::UsageError("MainTable has no database");
    // A transaction already open is joined rather than nested, and the commit below then ends that
    // one too.
    if (!database->inTransaction())
        database->startTransaction();
    try {
        trabalho();
        // Called before the commit, so an exception thrown by the callback also undoes the work
        // just done.
        if (OnCommit)
            OnCommit(operacao);
        // The state is asked again because the work or the callback may have ended the
        // transaction.
        if (database->inTransaction())
            database->commit();
    } catch (...) {
        if (database->inTransaction())
            database->rollback();
        aoFalhar();
        throw;
    }
    // Reached only after the work and the commit have succeeded. On the failing path the cached
    // changes must stay for aoFalhar to deal with.
    query.commitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    mainTable().cancelUpdates();
}

// Setting a handler again for the same control replaces the earlier one.
void TF_DetailGrid5::defineOnExit(QWidget& control, std::function<void(QWidget&)> handler)
{
    m_onExit[&control] = std::move(handler);
    control.installEventFilter(this);
    // The pointer serves only as a key here: when destroyed is emitted the widget part of the
    // object is already gone.
    connect(&control, &QObject::destroyed, this, [this, at = &control] { m_onExit.erase(at); });
}

void TF_DetailGrid5::CliqueTitulo(ui::DataGrid& grid, int Column)
{
    ordenaGradePorColuna(grid, Column);
}

// A toolbar button or a shortcut can act without the focus leaving the edited control, so its
// value and exit handler would be missed. This method does by hand what leaving would have done. A
// throwing handler stops the caller before it saves.
void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget* control = QApplication::focusWidget();
    if (!control || control->window() != this)
        control = focusWidget();
    // The cast also yields null when no control has the focus, so one test covers both cases.
    auto* data = dynamic_cast<ui::DataControl*>(control);
    if (!data)
        return;
    // Losing the focus would run the handler on its own; it runs once, here.
    m_exitSuspenso = control;
    struct Retoma {
        TF_DetailGrid5& w;
        QWidget* control;
        // Runs on exceptions as well, so the user returns to the control that was refused. The
        // handler may have disabled or hidden it, hence the test before giving it the focus.
        ~Retoma()
        {
            w.m_exitSuspenso = nullptr;
            if (control->isEnabled() && control->isVisible())
                control->setFocus();
        }
    } retoma{*this, control};
    // The typed value goes to the row first, so that the handler finds it there.
    data->updateRecord();
    if (auto found = m_onExit.find(control); found != m_onExit.end() && found->second)
        found->second(*control);
}

// Runs the exit handler when a registered control really loses the focus, unless ExecutaOnExit is
// handling that control. The event is always passed on, so the control still does its own focus
// work.
bool TF_DetailGrid5::eventFilter(QObject* watched, QEvent* event)
{
    // Another window taking the keyboard (a message box, the window's own closing) or a
    // pop-up menu is no leaving of the control: the focus comes back to it.
    const auto saiDoControle = [event] {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    if (event->type() == QEvent::FocusOut && watched != m_exitSuspenso && saiDoControle()) {
        auto* control = static_cast<QWidget*>(watched);
        if (auto found = m_onExit.find(control); found != m_onExit.end() && found->second)
            ui::guarded([&] { found->second(*control); });
    }
    return ui::Form::eventFilter(watched, event);
}

void TF_DetailGrid5::FormCreate()
{
    OnCommit = [](int) {};
    OnCancel = [](int) {};
}

void TF_DetailGrid5::FormShow()
{
    // isVisibleTo asks whether the field would be seen once the window is, so the test does not
    // depend on the window being on screen already.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus();
}

// Called from both showEvent and window activation. Clearing SaveObjectsNow at the end makes later
// calls return at once.
void TF_DetailGrid5::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    if (!isVisible())
        show();
    // From here on showEvent and B_NovoClick leave out FormShow, until an entry method clears the
    // flag.
    m_semFormShow = true;
    // Every button and menu item of the window but the exit, besides the editors and the
    // storing actions that the read-only mode covers by itself.
    for (QToolButton* button : findChildren<QToolButton*>())
        if (!button->objectName().isEmpty() && button != B_Sair &&
            qobject_cast<QToolBar*>(button->parentWidget()))
            ui::markStoresData(button);
    for (QAction* action : findChildren<QAction*>())
        if (!action->objectName().isEmpty() && action != Sair1)
            ui::markStoresData(action);
    ui::setReadOnlyMode(this, true);
    m_somenteLeitura = true;
    SaveObjectsNow = false;
}

// Decides whether the window may close. Without a table or without the update right it closes
// unasked, and so it does when the query does not cache its updates or nothing has changed.
void TF_DetailGrid5::FormClose(AcaoFechar& Action)
{
    if (!MainTable || NO_Update)
        return;
    // Has to come before the tests for changes, or text typed in the control still in focus would
    // not count as one.
    if (MainTable->editing())
        ExecutaOnExit();
    if (!MainTable->cachedUpdates())
        return;
    if (!MainTable->updatesPending() && !shell::RegistroAlterado(MainTable))
        return;
    const ui::ModalResult answer = ui::dialogs().messageDlg(
        siLang_F_DetailGrid5->string(1), ui::MessageKind::Confirmation,
        ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel);
    // Grava may throw, and closeEvent then keeps the window open. Any answer other than Yes or No,
    // such as Cancel, keeps it open as well.
    if (answer == ui::ModalResult::Yes)
        Grava();
    else if (answer == ui::ModalResult::No)
        Cancela();
    else
        Action = AcaoFechar::Mantem;
}

// The key is passed by reference, so trataEnter can change it for the caller.
void TF_DetailGrid5::FormKeyPress(int& Key)
{
    if (Key == Qt::Key_Return)
        trataEnter(*this, Key, EnterEmMemo::NovaLinha);
}

// The order matters: if the exit handler or Grava throws, Novo is not reached and the current row
// stays on screen. After a successful save, FormShow puts the focus back on the first field for
// the next record.
void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    Novo();
    if (!m_semFormShow)
        FormShow();
}

// Saving comes first because close() goes through FormClose, which asks about changes still
// pending.
void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

// Going through the button makes the menu item follow its state, since click() does nothing on a
// disabled button. The two items below work the same way.
void TF_DetailGrid5::Novo1Click()
{
    B_Novo->click();
}

void TF_DetailGrid5::Grava1Click()
{
    B_Grava->click();
}

void TF_DetailGrid5::Sair1Click()
{
    B_Sair->click();
}

// On a first showing FormShow sets the focus before FormActivate can turn the window read-only.
void TF_DetailGrid5::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // A window coming back from the task bar is no new showing.
    if (event->spontaneous())
        return;
    ui::guarded([this] {
        if (!m_semFormShow)
            FormShow();
        // Activation follows the show; offscreen and in scripted runs the window may never
        // become the active one, and the read-only view must not depend on it.
        FormActivate();
    });
}

bool TF_DetailGrid5::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        ui::guarded([this] { FormActivate(); });
    return ui::Form::event(event);
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event)
{
    AcaoFechar action = AcaoFechar::Fecha;
    // Starts as true and is cleared only after FormClose has returned, because guarded keeps the
    // exception from reaching this method.
    bool failed = true;
    ui::guarded([&] {
        FormClose(action);
        failed = false;
    });
    // A failed save keeps the window open with the row in editing.
    if (failed || action == AcaoFechar::Mantem) {
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

}

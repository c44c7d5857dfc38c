/*
 * Freezes the editors and storing actions under a container and later gives each its state back.
 * setReadOnlyMode gathers widgets with collect and actions with storingActions, then holds or
 * releases them. The state sits in dynamic properties on the objects themselves: a valid
 * SavedProperty means the object is held, and its value is what to restore. Meanwhile Enforcer,
 * for widgets, and the handler set by watch, for actions, turn back code that enables them or
 * makes them writable. SavedProperty is therefore cleared before a state is restored.
 */
#include "platform/ui/read_only_mode.hpp"

#include "platform/ui/data_control.hpp"
#include "platform/ui/data_grid.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QWidget>

namespace ui {

namespace {

constexpr const char* StoresProperty = "ui_storesData";
constexpr const char* ExemptProperty = "ui_exemptFromReadOnly";
constexpr const char* SavedProperty = "ui_readOnlySaved";
constexpr const char* ModeProperty = "ui_readOnlyMode";
constexpr const char* WatchedProperty = "ui_readOnlyWatched";

// How read-only mode holds one widget.
enum class Hold { None, DataControl, Grid, ItemView, TextEditor, Enabled };

// The order of the tests matters: a data control that is also a line edit is held through its own
// read-only flag, and a DataGrid through its setReadOnly rather than its edit triggers. Other
// buttons count only when marked with markStoresData, so a plain push button keeps working.
Hold holdOf(QWidget* w)
{
    if (dynamic_cast<DataControl*>(w))
        return Hold::DataControl;
    if (qobject_cast<DataGrid*>(w))
        return Hold::Grid;
    if (qobject_cast<QAbstractItemView*>(w))
        return Hold::ItemView;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QAbstractSpinBox*>(w))
        return Hold::TextEditor;
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return Hold::Enabled;
    if (qobject_cast<QAbstractButton*>(w) && storesData(w))
        return Hold::Enabled;
    return Hold::None;
}

bool textReadOnly(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(w))
        return e->isReadOnly();
    return false;
}

void setTextReadOnly(QWidget* w, bool readOnly)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(readOnly);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->setReadOnly(readOnly);
    else if (auto* e = qobject_cast<QTextEdit*>(w))
        e->setReadOnly(readOnly);
    else if (auto* e = qobject_cast<QAbstractSpinBox*>(w))
        e->setReadOnly(readOnly);
}

// Turns back what code undoes while the mode is on, keeping the request as the state to
// restore.
class Enforcer : public QObject {
public:
    static Enforcer& instance()
    {
        static Enforcer enforcer;
        return enforcer;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->property(SavedProperty).isValid())
            return false;
        // WA_ForceDisabled is the widget's own disabled flag, apart from a disabled parent, so its
        // absence here means that code enabled the widget. Disabling it again sends another
        // EnabledChange, which stops at this test because the flag is back. A check box disabled
        // before the mode has false saved; if code enables it meanwhile, true is saved instead and
        // it comes back enabled when the mode ends.
        if (event->type() == QEvent::EnabledChange && !w->testAttribute(Qt::WA_ForceDisabled)
            && holdOf(w) == Hold::Enabled) {
            w->setProperty(SavedProperty, true);
            w->setEnabled(false);
        } else if (event->type() == QEvent::ReadOnlyChange && holdOf(w) == Hold::TextEditor
                   && !textReadOnly(w)) {
            w->setProperty(SavedProperty, false);
            setTextReadOnly(w, true);
        }
        return false;
    }
};

void hold(QWidget* w, Hold how)
{
    if (w->property(SavedProperty).isValid())
        return;  // already held: keep the first saved state
    switch (how) {
    case Hold::None:
        return;
    case Hold::DataControl: {
        auto* control = dynamic_cast<DataControl*>(w);
        w->setProperty(SavedProperty, control->isReadOnly());
        control->setReadOnly(true);
        break;
    }
    case Hold::Grid: {
        auto* grid = static_cast<DataGrid*>(w);
        w->setProperty(SavedProperty, grid->isReadOnly());
        grid->setReadOnly(true);
        break;
    }
    case Hold::ItemView: {
        auto* view = static_cast<QAbstractItemView*>(w);
        w->setProperty(SavedProperty, int(view->editTriggers()));
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        break;
    }
    case Hold::TextEditor:
        w->setProperty(SavedProperty, textReadOnly(w));
        setTextReadOnly(w, true);
        w->installEventFilter(&Enforcer::instance());
        break;
    case Hold::Enabled:
        // The widget's own flag is saved rather than isEnabled(), which is also false when only a
        // parent is disabled and would then bring the widget back disabled.
        w->setProperty(SavedProperty, !w->testAttribute(Qt::WA_ForceDisabled));
        w->setEnabled(false);
        w->installEventFilter(&Enforcer::instance());
        break;
    }
}

void release(QWidget* w)
{
    const QVariant saved = w->property(SavedProperty);
    if (!saved.isValid())
        return;
    // The mark and the filter go before the setters below run, or Enforcer would take the
    // restoring for a request by code and turn it back.
    w->setProperty(SavedProperty, QVariant());
    w->removeEventFilter(&Enforcer::instance());
    switch (holdOf(w)) {
    case Hold::None:
        break;
    case Hold::DataControl:
        dynamic_cast<DataControl*>(w)->setReadOnly(saved.toBool());
        break;
    case Hold::Grid:
        static_cast<DataGrid*>(w)->setReadOnly(saved.toBool());
        break;
    case Hold::ItemView:
        static_cast<QAbstractItemView*>(w)->setEditTriggers(QAbstractItemView::EditTriggers(saved.toInt()));
        break;
    case Hold::TextEditor:
        setTextReadOnly(w, saved.toBool());
        break;
    case Hold::Enabled:
        w->setEnabled(saved.toBool());
        break;
    }
}

bool exempt(const QObject* o)
{
    return o->property(ExemptProperty).toBool();
}

// The widgets the mode holds, in child order; a held or exempt widget's children are its
// own business (a radio group's buttons, a spin box's line edit, a grid's cell editor).
void collect(QWidget* parent, QList<QWidget*>& held, QList<QWidget*>& walked)
{
    // Only direct children are fetched, because the descent must stop at held and exempt widgets.
    // Child windows, such as dialogs and menus, are passed over. Held widgets go into walked too,
    // so that storingActions can look at the actions added to them.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (exempt(child) || child->isWindow())
            continue;
        walked << child;
        if (holdOf(child) != Hold::None)
            held << child;
        else
            collect(child, held, walked);
    }
}

// An action may belong to a menu that collect passes over, or be added to a widget while something
// else owns it. So the search covers actions owned anywhere below the container, those added to
// the container and those added to the walked widgets; seen lists an action found twice only once.
QList<QAction*> storingActions(QWidget* container, const QList<QWidget*>& walked)
{
    QSet<QAction*> seen;
    QList<QAction*> result;
    auto consider = [&](QAction* action) {
        if (action && !seen.contains(action) && storesData(action) && !exempt(action)) {
            seen.insert(action);
            result << action;
        }
    };
    for (QAction* action : container->findChildren<QAction*>())
        consider(action);
    for (QAction* action : container->actions())
        consider(action);
    for (QWidget* w : walked)
        for (QAction* action : w->actions())
            consider(action);
    return result;
}

// WatchedProperty limits this to one connection per action. The connection outlasts the mode and
// does nothing while SavedProperty is invalid. The setEnabled(false) inside emits changed again,
// but the action is disabled by then, so the handler does not loop.
void watch(QAction* action)
{
    if (action->property(WatchedProperty).toBool())
        return;
    action->setProperty(WatchedProperty, true);
    QObject::connect(action, &QAction::changed, action, [action] {
        if (action->property(SavedProperty).isValid() && action->isEnabled()) {
            action->setProperty(SavedProperty, true);
            action->setEnabled(false);
        }
    });
}

}

void markStoresData(QObject* object, bool stores)
{
    if (object)
        object->setProperty(StoresProperty, stores);
}

bool storesData(const QObject* object)
{
    return object && object->property(StoresProperty).toBool();
}

void exemptFromReadOnly(QObject* object, bool exemptIt)
{
    if (object)
        object->setProperty(ExemptProperty, exemptIt);
}

bool readOnlyMode(const QWidget* container)
{
    return container && container->property(ModeProperty).toBool();
}

void setReadOnlyMode(QWidget* container, bool readOnly)
{
    if (!container)
        return;
    container->setProperty(ModeProperty, readOnly);
    QList<QWidget*> held;
    QList<QWidget*> walked;
    // The call works on what the container holds now: a widget added later is held only after
    // another call with true, which passes over those already held.
    collect(container, held, walked);
    const QList<QAction*> actions = storingActions(container, walked);
    if (readOnly) {
        for (QWidget* w : held)
            hold(w, holdOf(w));
        for (QAction* action : actions) {
            if (action->property(SavedProperty).isValid())
                continue;
            // The state must be read before setEnabled(false) below, or the action would come back
            // disabled.
            action->setProperty(SavedProperty, action->isEnabled());
            watch(action);
            action->setEnabled(false);
        }
        return;
    }
    for (QWidget* w : held)
        release(w);
    for (QAction* action : actions) {
        const QVariant saved = action->property(SavedProperty);
        if (!saved.isValid())
            continue;
        // Clearing comes first because setEnabled(true) emits changed, and the watch handler would
        // disable an action whose saved state is still valid.
        action->setProperty(SavedProperty, QVariant());
        action->setEnabled(saved.toBool());
    }
}

} // namespace ui

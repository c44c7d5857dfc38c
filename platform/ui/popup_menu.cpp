/*
 * Builds menus of named actions and ties them to a widget, so that the same actions serve the
 * pop-up menu and the keyboard. addItem creates an action with its keys, and attachTo hands the
 * widget the actions the menu holds at that moment. Items must therefore be added before attachTo:
 * a later one shows in the menu but is not added to the widget.
 */
#include "platform/ui/popup_menu.hpp"

#include <QAction>

namespace ui {

QKeySequence keySequence(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None: return {};
    case Shortcut::Ins: return QKeySequence(Qt::Key_Insert);
    case Shortcut::Enter: return QKeySequence(Qt::Key_Return);
    case Shortcut::AltEnter: return QKeySequence(Qt::ALT | Qt::Key_Return);
    case Shortcut::CtrlDel: return QKeySequence(Qt::CTRL | Qt::Key_Delete);
    case Shortcut::CtrlF: return QKeySequence(Qt::CTRL | Qt::Key_F);
    case Shortcut::CtrlP: return QKeySequence(Qt::CTRL | Qt::Key_P);
    case Shortcut::CtrlS: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case Shortcut::AltF4: return QKeySequence(Qt::ALT | Qt::Key_F4);
    case Shortcut::Esc: return QKeySequence(Qt::Key_Escape);
    case Shortcut::F3: return QKeySequence(Qt::Key_F3);
    }
    return {};
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

PopupMenu::PopupMenu(const QString& name, QWidget* parent) : QMenu(parent)
{
    setObjectName(name);
}

QAction* PopupMenu::addItem(const QString& name, const QString& caption, Shortcut shortcut)
{
    // The menu as parent deletes the action along with itself, but only addAction below makes it
    // an entry.
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    QList<QKeySequence> keys{keySequence(shortcut)};
    // The keypad's Enter is the same key to the user.
    if (shortcut == Shortcut::Enter)
        keys << QKeySequence(Qt::Key_Enter);
    else if (shortcut == Shortcut::AltEnter)
        keys << QKeySequence(Qt::ALT | Qt::Key_Enter);
    if (shortcut != Shortcut::None)
        action->setShortcuts(keys);
    addAction(action);
    return action;
}

// Names are not checked for duplicates: the first action with the name wins.
QAction* PopupMenu::item(const QString& name) const
{
    for (QAction* action : actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void PopupMenu::attachTo(QWidget* widget, ShortcutScope scope)
{
    if (!widget)
        return;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the connection ends with the menu or the widget,
    // whichever goes first, and the lambda does not run after that.
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& at) { popup(widget->mapToGlobal(at)); });
    for (QAction* action : actions()) {
        if (action->isSeparator())
            continue;
        // The context belongs to the action, not to the widget: attaching the menu to a second
        // widget with another scope changes it for the first one too.
        action->setShortcutContext(scope == ShortcutScope::Window ? Qt::WindowShortcut
                                                                  : Qt::WidgetWithChildrenShortcut);
        widget->addAction(action);
    }
}

} // namespace ui

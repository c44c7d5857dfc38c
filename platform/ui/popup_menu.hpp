#pragma once

// PopupMenu: the pop-up menu of a window or grid, made of named actions (objectName = the
// component name, e.g. "Novo1") with the shortcuts the module's windows use.
// attachTo(widget, scope) makes the menu the widget's context menu and adds its actions to
// the widget so that their shortcuts work while the menu is closed: ShortcutScope::Window
// for window-wide keys (the record and list windows' menus), ShortcutScope::Widget for keys
// that act only while the focus is in the widget or its children (a grid's menu).
// Actions are children of the menu; the menu is a child of its parent widget.

#include <QMenu>

class QAction;

namespace ui {

enum class Shortcut { None, Ins, Enter, AltEnter, CtrlDel, CtrlF, CtrlP, CtrlS, AltF4, Esc, F3 };
enum class ShortcutScope { Window, Widget };

QKeySequence keySequence(Shortcut shortcut);

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    PopupMenu(const QString& name, QWidget* parent);

    QAction* addItem(const QString& name, const QString& caption,
                     Shortcut shortcut = Shortcut::None);
    void addDivider() { addSeparator(); }
    // The action named name, or null.
    QAction* item(const QString& name) const;

    void attachTo(QWidget* widget, ShortcutScope scope);
};

} // namespace ui

#pragma once

// TF_Global_Form5: the look every framework window shares, a white tool bar across the top.
// Its parts are also offered one by one, for the bases that stand on the plain form (list,
// record and print windows) but show the same tool bar and pop-up menus.

#include "platform/ui/form.hpp"

#include <QKeySequence>
#include <QString>

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace framework {

// The tool bar panel: Panel_ToolBar (white, 37 pixels, top) holding Panel_TopToolBar (a
// 5-pixel white strip), ToolBar1 (buttons 70 x 26) and Bevel_Panel (the bottom line).
struct PainelFerramentas {
    QWidget* Panel_ToolBar = nullptr;
    QWidget* Panel_TopToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
};

// Builds the panel as the first item of `layout` (the window's main layout).
PainelFerramentas criaPainelFerramentas(QWidget& window, QVBoxLayout& layout);
// The body under the panel, appended to `layout`: it takes the height left (also while it
// is still empty, so the panel stays at the top). Its layout is where the controls go.
QVBoxLayout* criaCorpo(QWidget& window, QVBoxLayout& layout);

// The whole frame of a base window: its main layout (no margins, no spacing), the tool bar
// panel and the body below it.
struct Moldura {
    PainelFerramentas painel;
    QVBoxLayout* corpo = nullptr;
};
Moldura criaMoldura(QWidget& window);

// A flat button with its text under the glyph, named `name`, appended to the tool bar.
QToolButton* adicionaBotao(QToolBar& bar, const QString& name, const QString& caption,
                           const QString& hint);
void adicionaDivisor(QToolBar& bar);
// A button's designed visibility: in a tool bar it is the bar's action for the button that
// shows or hides it, also while the window itself is hidden.
QAction* acaoDoBotao(QToolButton& button);
bool botaoVisivel(QToolButton& button);
void defineBotaoVisivel(QToolButton& button, bool visible);

// A pop-up menu of the window, shown on a right click anywhere in it.
QMenu* criaMenuPopup(QWidget& window, const QString& name);
// A menu item whose shortcut works in the whole window (also while the menu is closed).
QAction* adicionaItem(QWidget& window, QMenu& menu, const QString& name, const QString& caption,
                      const QKeySequence& shortcut = {});

// What a window's close handler decides (the classic close action): close, or keep the
// window open.
enum class AcaoFechar { Fecha, Mantem };

// Takes the focus away from every control of the window, so that an editor being typed in
// writes its text into its field first.
void tiraFoco(QWidget& window);

// The user's rights on the current screen, read at each show of a list window and at each
// entry operation of a record window; true denies. A null answer grants.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// Runs the rights query on "Data_Base"; raises its database errors.
Direitos LeDireitos();

class TF_Global_Form5 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* owner = nullptr);

    QWidget* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QWidget* Panel_TopToolBar;
    QToolBar* ToolBar1;

    // Where descendants put their controls, below the tool bar.
    QVBoxLayout& conteudo() { return *m_layout; }

private:
    QVBoxLayout* m_layout;
};

}

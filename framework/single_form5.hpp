#pragma once

// TF_Single_Form5: a simple framework window. Esc closes, Enter moves to the next field, and
// the tool bar has "&Sair".
//
// Also here, for every framework base: the keyboard conventions. Key preview (the window
// sees a key before the focused control) and the Enter rule:
//   in a plain data-aware grid  the next column, from the last back to the first;
//   in a memo                   left to the memo (a new line) or, for list windows, the next
//                               control like anywhere else;
//   anywhere else               swallowed, the focus goes to the next control in tab order.

#include "framework/global_form5.hpp"

#include <QObject>

#include <functional>

class QKeyEvent;

namespace ui {
class LangContainer;
}

namespace framework {

enum class EnterEmMemo { NovaLinha, ProximoControle };

// True for Enter and the keypad's Enter without Ctrl, Alt or Shift (Alt+Enter is a shortcut).
bool teclaEnter(const QKeyEvent& event);

// The Enter rule above for the focused control of `window`; Key is set to 0 when the key
// was used (swallowed), as the window's key handlers do.
void trataEnter(QWidget& window, int& Key, EnterEmMemo memo);

// Gives the focus to the control after `from` in tab order (the first when `from` is null).
void proximoControle(QWidget& window, QWidget* from);

// Key preview: hands every key press aimed at a widget of `window` to `handler` before the
// widget sees it; a handler that sets the key to 0 swallows it. A child of the window.
class PreviaTeclado : public QObject {
public:
    using Handler = std::function<void(int& Key)>;
    PreviaTeclado(QWidget& window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    Handler m_handler;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* owner = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;
    ui::LangContainer* siLang_F_Single_Form5;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    virtual void FormKeyPress(int& Key);
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

}

#pragma once

// The small controls of the EFD writer windows that the data-aware ones do not cover: a
// date edit and a radio group that hold their own value, and the exit and key hooks that
// the window's handlers are bound to.

#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QRadioButton;

namespace db {
class DateTime;
}

namespace efd {

// A date typed under the mask "dd/mm/yyyy"; empty means no date (the zero DateTime). A
// partly typed or impossible date also reads as no date.
class CampoData : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* parent = nullptr);

    db::DateTime data() const;
    // The zero DateTime clears the box.
    void setData(db::DateTime data);
    void limpa();
};

// A framed group of radio buttons whose item index is the value. Buttons are named
// "<objectName>_<index>". clicado() follows every change of the index, by the user or by
// code, as the window's click handlers expect.
class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    GrupoOpcoes(const QString& name, const QString& caption, const QStringList& items,
                QWidget* parent);

    // -1 when none is chosen.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const;

signals:
    void clicado();

private:
    QButtonGroup* m_group;
};

// Runs `handler` when `widget` loses the focus to another control of its window. A handler that ends in the silent abort
// keeps the focus in the widget (the check has told the user why); other errors go to the
// error window.
void aoSair(QWidget& widget, std::function<void()> handler);
// An exit check refused in the event being handled: the button whose click took the focus
// away must not run (the focus returns to the refused control right after).
bool saidaRecusada();
// Runs `handler` with the key code (Qt::Key) of every key pressed in `widget`.
void aoTeclar(QWidget& widget, std::function<void(int key)> handler);

// The two colours of an edit box: the window's (typing allowed) and the menu's (locked).
enum class CorCampo { Janela, Menu };
void pintaCampo(QWidget& widget, CorCampo cor);

}

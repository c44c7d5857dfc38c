/*
 * An event filter, owned by the control it watches, turns a plain F3 press into a call of a stored
 * action; the button overload wraps a click into such an action and hands it to the other
 * overload.
 */
#include "framework/tecla_f3.hpp"

#include "platform/ui/exception_hook.hpp"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace framework {

namespace {

class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget& controle, std::function<void()> acao) : QObject(&controle), m_acao(std::move(acao))
    {
        controle.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The modifiers must be empty, so Shift+F3 and Ctrl+F3 go on to the control as ordinary
        // keys.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            ui::guarded(m_acao);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_acao;
};

}

void pesquisaComF3(QWidget& controle, QAbstractButton& botao)
{
    // The QPointer becomes null when the button is destroyed, so a later F3 finds no target and
    // does nothing.
    QPointer<QAbstractButton> alvo(&botao);
    pesquisaComF3(controle, [alvo] {
        if (alvo && alvo->isEnabled())
            alvo->click();
    });
}

void pesquisaComF3(QWidget& controle, std::function<void()> acao)
{
    // No pointer is kept because the control is the filter's QObject parent and deletes it.
    new TeclaF3(controle, std::move(acao));
}

}

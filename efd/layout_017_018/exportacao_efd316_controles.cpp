/*
 * Gives the EFD windows a masked date edit, a radio group read by its index, hooks for leaving a
 * control and for keys, and the colour switch of an edit box. The hooks are event filters owned by
 * the widget they watch, so aoSair and aoTeclar hand over a new one and keep no pointer to it. A
 * refused exit is held in one flag for the whole process: it goes up when the handler aborts, and
 * a zero timer lowers it and returns the focus. Click handlers ask saidaRecusada() in between.
 */
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include "platform/db/date_time.hpp"

#include "platform/db/format.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace efd {

CampoData::CampoData(QWidget* parent) : QLineEdit(parent)
{
    setInputMask("99/99/9999;_");
    setMaximumWidth(100);
}

db::DateTime CampoData::data() const
{
    // displayText() keeps the mask's blanks where text() drops them, so a single '_' left, as in
    // "12/0_/____", already reads as no date.
    const QString shown = displayText();
    if (shown.contains('_'))
        return db::DateTime();
    const auto parsed = db::tryParseDateTime(shown.toStdString());
    // The value is kept in whole days: floor cuts off a time of day, so 45000.75 would become
    // 45000.
    return parsed ? db::DateTime(std::floor(parsed->days())) : db::DateTime();
}

void CampoData::setData(db::DateTime data)
{
    setText(QString::fromStdString(db::dateToString(data)));
}

void CampoData::limpa()
{
    setData(db::DateTime());
}

GrupoOpcoes::GrupoOpcoes(const QString& name, const QString& caption, const QStringList& items,
                         QWidget* parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(name + "_" + QString::number(i));
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    // Moving from item 0 to item 1 toggles both buttons; only the one being checked is passed on,
    // so clicado() comes once. Choosing the item already chosen toggles nothing and emits nothing.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicado();
    });
}

int GrupoOpcoes::itemIndex() const
{
    return m_group->checkedId();
}

void GrupoOpcoes::setItemIndex(int index)
{
    // An index without a button, -1 included, leaves the current choice as it is.
    if (QAbstractButton* b = m_group->button(index))
        b->setChecked(true);
}

QRadioButton* GrupoOpcoes::button(int index) const
{
    // The cast holds because the constructor puts only QRadioButtons into the group; an unknown
    // index gives null.
    return static_cast<QRadioButton*>(m_group->button(index));
}

namespace {

bool g_saidaRecusada = false;

class Observador : public QObject {
public:
    Observador(QWidget& widget, std::function<void()> saida, std::function<void(int)> tecla)
        : QObject(&widget), m_widget(&widget), m_saida(std::move(saida)), m_tecla(std::move(tecla))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget) {
            if (event->type() == QEvent::FocusOut && m_saida && saiDoCampo(*static_cast<QFocusEvent*>(event)))
                sai();
            else if (event->type() == QEvent::KeyPress && m_tecla) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                ui::guarded([&] { m_tecla(key); });
            }
        }
        // False lets the event go on to the widget: the hooks watch a focus loss or a key and
        // never consume it.
        return false;
    }

private:
    // Another window coming to the front (a message, a search, a menu) is no exit: the user
    // comes back to the same control. Nor is a focus loss while its own check still runs.
    bool saiDoCampo(const QFocusEvent& event) const
    {
        return !m_checando && event.reason() != Qt::ActiveWindowFocusReason &&
               event.reason() != Qt::PopupFocusReason;
    }

    void sai()
    {
        // A message box opened by the check may itself move the focus; the flag keeps that from
        // starting the check a second time. It is reset after the catches, so a failed check can
        // run again at the next exit.
        m_checando = true;
        try {
            m_saida();
        } catch (const ui::Abort&) {
            recusa();
        } catch (...) {
            ui::handleException(std::current_exception());
        }
        m_checando = false;
    }

    // The focus is on its way elsewhere: bring it back once it has arrived. Until then the
    // refusal also stops what the user's click was about to start.
    void recusa()
    {
        g_saidaRecusada = true;
        QPointer<QWidget> widget = m_widget;
        // Timed on the application, so the flag goes down also when the widget is gone.
        QTimer::singleShot(0, QCoreApplication::instance(), [widget] {
            g_saidaRecusada = false;
            if (widget)
                widget->setFocus();
        });
    }

    QWidget* m_widget;
    bool m_checando = false;
    std::function<void()> m_saida;
    std::function<void(int)> m_tecla;
};

}

bool saidaRecusada()
{
    return g_saidaRecusada;
}

void aoSair(QWidget& widget, std::function<void()> handler)
{
    new Observador(widget, std::move(handler), {});
}

void aoTeclar(QWidget& widget, std::function<void(int key)> handler)
{
    new Observador(widget, {}, std::move(handler));
}

void pintaCampo(QWidget& widget, CorCampo cor)
{
    QPalette palette = widget.palette();
    const QPalette standard = widget.style() ? widget.style()->standardPalette() : QPalette();
    // Only the Base role changes, and its colour comes from the style and not from the widget, so
    // Janela undoes an earlier Menu.
    palette.setColor(QPalette::Base, cor == CorCampo::Janela ? standard.color(QPalette::Base)
                                                             : standard.color(QPalette::Button));
    widget.setPalette(palette);
}

}

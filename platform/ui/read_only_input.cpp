/*
 * Swallows mouse button, wheel and key events of a widget tree while a flag is on, letting a few
 * keys through. The filter is installed once, at construction, and stays; setOn only changes the
 * flag that eventFilter reads. Widgets added later join through ChildAdded, which is handled
 * whether the flag is on or off.
 */
#include "platform/ui/read_only_input.hpp"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

ReadOnlyInput::ReadOnlyInput(QWidget& widget) : QObject(nullptr), m_widget(widget)
{
    install(&widget);
}

void ReadOnlyInput::install(QObject* object)
{
    object->installEventFilter(this);
    // The recursion covers the whole subtree. Installing the filter again on an object does not
    // make it run twice, as Qt only moves it to the front.
    for (QObject* child : object->children())
        if (child->isWidgetType())
            install(child);
}

void ReadOnlyInput::setOn(bool on)
{
    m_on = on;
}

bool ReadOnlyInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            install(child);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return m_on;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!m_on)
            return false;
        // Keys that change a value are swallowed; Tab, Enter and Esc keep moving the focus
        // and closing the window.
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        // Space on a check box ends here, and so do the arrow keys on a combo box.
        default:
            return true;
        }
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace ui

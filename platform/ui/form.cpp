#include "platform/ui/form.hpp"

#include "platform/ui/dialog_service.hpp"

#include <QKeyEvent>

#include <stdexcept>

namespace ui {

Form::Form(QWidget* parent)
    : QDialog(parent)
{
}

void Form::setModalResult(ModalResult result)
{
    m_modalResult = result;
    if (result != ModalResult::None && m_inModalRun)
        QDialog::done(static_cast<int>(result));
}

ModalResult Form::showModal()
{
    if (m_inModalRun)
        throw std::logic_error("the window is already in a modal run");
    m_modalResult = ModalResult::None;
    m_inModalRun = true;
    struct EndRun {
        bool& flag;
        ~EndRun() { flag = false; }
    } endRun{m_inModalRun};
    const ModalResult result = dialogs().runModal(*this);
    // A test callback may answer without touching the window.
    if (m_modalResult == ModalResult::None)
        m_modalResult = result;
    return result;
}

void Form::release()
{
    deleteLater();
}

void Form::done(int code)
{
    if (m_inModalRun && m_modalResult == ModalResult::None)
        m_modalResult = modalResultFromCode(code);
    QDialog::done(m_inModalRun ? static_cast<int>(m_modalResult) : code);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Skips QDialog's handler on purpose: the framework's forms decide what Esc and Enter do.
    QWidget::keyPressEvent(event);
}

} // namespace ui

/*
 * Both notifications store their value and go through keepAlive, which calls the virtual show and
 * then runs the event loop inside the writer's own call. Window events can therefore arrive
 * mid-run, so RunWindowGuard filters closing and disables widgets until its destructor.
 */
#include "efd/engine/progress.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace efd::engine {

void RunObserver::blockStarted(char letter)
{
    m_block = letter;
    keepAlive(true);
}

void RunObserver::linesWritten(std::int64_t fileLines)
{
    m_lines = fileLines;
    keepAlive(false);
}

void RunObserver::show(char, std::int64_t) {}

void RunObserver::keepAlive(bool now)
{
    const auto time = std::chrono::steady_clock::now();
    // A skipped report loses nothing: its count stays in m_lines for the next show.
    if (!now && time - m_last < std::chrono::milliseconds(50))
        return;
    m_last = time;
    show(m_block, m_lines);
    QCoreApplication::processEvents();
}

void ProgressLabel::finished(bool completed)
{
    if (m_label)
        m_label->setText(completed ? QStringLiteral("Processamento Concluído!") : QString());
}

void ProgressLabel::show(char block, std::int64_t fileLines)
{
    if (m_label)
        m_label->setText(QStringLiteral("Gerando bloco %1 - %2 linhas").arg(QChar(block)).arg(fileLines));
}

RunWindowGuard::RunWindowGuard(QWidget& window, std::initializer_list<QWidget*> frozen)
    : m_window(&window)
{
    window.installEventFilter(this);
    for (QWidget* widget : frozen) {
        if (!widget)
            continue;
        // isEnabled() would also be false under a disabled parent; this attribute tells only the
        // widget's own state.
        m_frozen.emplace_back(widget, !widget->testAttribute(Qt::WA_ForceDisabled));
        widget->setEnabled(false);
    }
}

RunWindowGuard::~RunWindowGuard()
{
    if (m_window)
        m_window->removeEventFilter(this);
    for (auto& [widget, enabled] : m_frozen)
        if (widget)
            widget->setEnabled(enabled);
}

bool RunWindowGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        // Close events start accepted, so swallowing one without ignore() would still let the
        // window close.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}

/*
 * Puts a reporting layer over the test dialog service: each question goes to `m_user` for its
 * answer, and question and answer are then logged on one line. Modal windows take one of three
 * paths in runModal: the script waiting for that very window, the immediate OK of the error
 * window, or the user service. What nobody foresaw gathers in `m_inesperadas`, which the runner
 * empties after the script. A file-wide pointer remembers the latest instance so that the
 * installed service can be recognised.
 */
#include "module/script_dialogs.hpp"

#include "module/script_mode.hpp"
#include "shell/erro.hpp"

#include <QPlainTextEdit>

#include <QWidget>

namespace shell::script {

namespace {

// Not an owner: the constructor sets it and the destructor clears it.
ScriptDialogs* s_installed = nullptr;

std::string oneLine(const QString& text)
{
    // Keeps one log line per message: "a\nb" is reported as "a b".
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toStdString();
}

}

ScriptDialogs::ScriptDialogs()
{
    s_installed = this;
}

ScriptDialogs::~ScriptDialogs()
{
    // A newer instance may already have taken the pointer, as when one service replaces another;
    // the end of the older one must not erase it.
    if (s_installed == this)
        s_installed = nullptr;
}

bool ScriptDialogs::instalado()
{
    // Being alive is not enough: another service may have been set since, so the current one is
    // compared too.
    return s_installed != nullptr && &ui::dialogs() == s_installed;
}

void ScriptDialogs::esperaJanela(QWidget* window, WindowScript script)
{
    m_expected = window;
    // A null window also drops the stored script, and with it whatever references it captured.
    m_script = window ? std::move(script) : WindowScript();
}

ui::ModalResult ScriptDialogs::messageDlg(const QString& text, ui::MessageKind kind, ui::MessageButtons buttons)
{
    const ui::ModalResult answer = m_user.messageDlg(text, kind, buttons);
    Relata(std::string("message (") + ui::name(kind) + "): " + oneLine(text) + " -> " + ui::name(answer));
    // Other kinds, such as warnings and questions, are only logged and do not fail the script.
    if (kind == ui::MessageKind::Error)
        m_inesperadas.push_back("error message: " + oneLine(text));
    return answer;
}

int ScriptDialogs::messageBox(const QString& text, const QString& caption, unsigned flags)
{
    const int answer = m_user.messageBox(text, caption, flags);
    Relata("message box \"" + oneLine(caption) + "\": " + oneLine(text) + " -> " + std::to_string(answer));
    return answer;
}

QString ScriptDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                    const QString& initialPath)
{
    const QString path = m_user.saveFileName(title, filter, defaultExt, initialPath);
    Relata("save dialog \"" + oneLine(title) + "\" -> " + (path.isEmpty() ? "cancelled" : path.toStdString()));
    return path;
}

QString ScriptDialogs::openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                    const QString& initialPath)
{
    const QString path = m_user.openFileName(title, filter, defaultExt, initialPath);
    Relata("open dialog \"" + oneLine(title) + "\" -> " + (path.isEmpty() ? "cancelled" : path.toStdString()));
    return path;
}

QString ScriptDialogs::selectDirectory(const QString& title, const QString& initial)
{
    const QString path = m_user.selectDirectory(title, initial);
    Relata("folder dialog \"" + oneLine(title) + "\" -> " + (path.isEmpty() ? "cancelled" : path.toStdString()));
    return path;
}

bool ScriptDialogs::printDialog(QPrinter& printer)
{
    const bool confirmed = m_user.printDialog(printer);
    Relata(std::string("print dialog -> ") + (confirmed ? "printed" : "cancelled"));
    return confirmed;
}

ui::ModalResult ScriptDialogs::runModal(QWidget& window)
{
    if (m_expected && m_expected.data() == &window && m_script) {
        // Moved out before it runs, so the script serves one modal run only and may itself open
        // windows or set a new expectation without destroying the function being executed.
        const WindowScript script = std::exchange(m_script, {});
        m_expected = nullptr;
        return script(window);
    }
    // The error window answers OK at once and leaves the queued scripts to their windows.
    if (auto* erro = dynamic_cast<shell::TF_Erro*>(&window)) {
        const std::string texto = oneLine(erro->Memo1->toPlainText());
        Relata("error window: " + texto + " -> Ok");
        m_inesperadas.push_back("error window: " + texto);
        return ui::ModalResult::Ok;
    }
    // The count before the run is the index of the first entry the run adds: with 3 entries
    // recorded, runs[3] is looked at. Its `handled` flag tells whether a queued handler took the
    // window.
    const std::size_t antes = m_user.modalRuns().size();
    const ui::ModalResult result = m_user.runModal(window);
    Relata("window " + window.objectName().toStdString() + " run modally -> " + ui::name(result));
    const auto& runs = m_user.modalRuns();
    if (runs.size() > antes && !runs[antes].handled)
        m_inesperadas.push_back("window " + window.objectName().toStdString() + " that no script took");
    return result;
}

}

#pragma once

// ScriptDialogs: the dialog service of the scripted mode. The test service answers for the
// user (never blocks: default buttons, cancelled file dialogs, modal runs closed at once);
// this one reports every message and modal run on stdout, and hands the modal run of the
// window a script expects to that script.
//
// The script is a user who stops at what it did not expect: the error window (its text goes
// to the log; it never takes a window script queued for another window), an error message,
// and a modal window that no script took are each noted as unexpected. The runner fails the
// script on them once it ends (script_runner.hpp).

#include "platform/ui/test_dialog_service.hpp"

#include <QPointer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace shell::script {

class ScriptDialogs final : public ui::DialogService {
public:
    using WindowScript = std::function<ui::ModalResult(QWidget&)>;

    ScriptDialogs();
    ~ScriptDialogs() override;

    // The service of the process is one of these.
    static bool instalado();

    // A modal run of `window` runs `script` (which closes it) instead of the user's answer;
    // until cleared with a null window.
    void esperaJanela(QWidget* window, WindowScript script);

    ui::TestDialogService& usuario() { return m_user; }

    // What the script met and did not expect, one line each, in order.
    const std::vector<std::string>& inesperadas() const { return m_inesperadas; }
    std::vector<std::string> retiraInesperadas() { return std::exchange(m_inesperadas, {}); }

    ui::ModalResult messageDlg(const QString& text, ui::MessageKind kind, ui::MessageButtons buttons) override;
    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& initialPath) override;
    QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& initialPath) override;
    QString selectDirectory(const QString& title, const QString& initial) override;
    bool printDialog(QPrinter& printer) override;
    ui::ModalResult runModal(QWidget& window) override;
    void setClipboardText(const QString& text) override { m_user.setClipboardText(text); }
    QString clipboardText() override { return m_user.clipboardText(); }

private:
    ui::TestDialogService m_user;
    QPointer<QWidget> m_expected;
    WindowScript m_script;
    std::vector<std::string> m_inesperadas;
};

}

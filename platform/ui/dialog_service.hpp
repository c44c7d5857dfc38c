#pragma once

#include "platform/ui/message_kinds.hpp"
#include "platform/ui/modal_result.hpp"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace ui {

// Every contact of the module with the user: message boxes, questions, file dialogs, the
// print dialog, the modal run of a window and the clipboard. The module never opens a
// dialog itself, so that a test can stand for the user by installing TestDialogService.
// Texts are QString; filters use the classic form "Excel XLSX (*.xlsx)|*.XLSX|...".
// Every operation runs on the UI thread.
class DialogService {
public:
    virtual ~DialogService() = default;

    // A message with the kind's icon and caption and the given buttons; the button pressed.
    virtual ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons) = 0;

    // The platform's message box: flags are MB_* (message_box_flags.hpp), the answer an ID*.
    virtual int messageBox(const QString& text, const QString& caption, unsigned flags) = 0;

    // The plain message: no icon, the program's name as caption, one OK button. Goes through
    // messageDlg as a Custom message, so a test sees it there.
    void showMessage(const QString& text);

    // File and folder choice: the chosen path, or an empty text when the user cancels.
    // defaultExt ("xlsx", with or without the dot) is added to a name typed without one;
    // initialPath is a folder or a file to preselect.
    virtual QString saveFileName(const QString& title, const QString& filter,
                                 const QString& defaultExt, const QString& initialPath) = 0;
    virtual QString openFileName(const QString& title, const QString& filter,
                                 const QString& defaultExt, const QString& initialPath) = 0;
    virtual QString selectDirectory(const QString& title, const QString& initial) = 0;

    // The printer dialog over printer; true when the user confirms (printer then holds the choice).
    virtual bool printDialog(QPrinter& printer) = 0;

    // Runs window modally and returns when it closes, with its modal result. A QDialog (and
    // so every ui::Form) answers what its done() code says; a plain widget answers Cancel.
    // Forms run through Form::showModal, which also makes setModalResult close the window.
    virtual ModalResult runModal(QWidget& window) = 0;

    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
};

// The current service of the process. Until one is installed it is the production service
// (QtDialogService), created on first use.
DialogService& dialogs();

// Installs service (null puts the production service back on next use) and hands back the
// previous one, which the caller now owns.
std::unique_ptr<DialogService> setDialogs(std::unique_ptr<DialogService> service);

// Installs a service for the length of a scope and puts the previous one back afterwards.
// The previous service stays alive meanwhile, so a call running on it is not cut short.
class ScopedDialogService {
public:
    explicit ScopedDialogService(std::unique_ptr<DialogService> service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService&) = delete;
    ScopedDialogService& operator=(const ScopedDialogService&) = delete;

    DialogService& service() { return *m_service; }

private:
    DialogService* m_service;
    std::unique_ptr<DialogService> m_previous;
};

} // namespace ui

#pragma once

#include "platform/ui/dialog_service.hpp"

namespace ui {

// The production service: Qt's message box with the Portuguese captions and buttons, Qt's
// file, folder and print dialogs, QDialog::exec() for dialogs and a local event loop for a
// plain widget, and the system clipboard. Dialogs are parented to the active window.
// Every call blocks until the user answers; the service holds no state.
class QtDialogService final : public DialogService {
public:
    ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons) override;
    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& initialPath) override;
    QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& initialPath) override;
    QString selectDirectory(const QString& title, const QString& initial) override;
    bool printDialog(QPrinter& printer) override;
    ModalResult runModal(QWidget& window) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
};

} // namespace ui

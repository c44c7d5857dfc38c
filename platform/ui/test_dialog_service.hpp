#pragma once

#include "platform/ui/dialog_service.hpp"

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace ui {

// The dialog service of tests and of the host's scripted mode: it stands for the user.
// It never blocks and never opens a dialog.
//
// Records, in call order: every message (messageDlg and messageBox), every file or folder
// request, every modal run, the number of print dialogs.
// Answers from a script:
// - messages: the next queued answer; with the queue empty, the fallback answer when one is
//   set, else the default button: for messageDlg the first button offered (display order
//   Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, so Yes to a Yes/No
//   question and Ok to Ok/Cancel); for messageBox the box's default button (MB_DEFBUTTONn,
//   the first when not given). A queued answer is given as is, offered or not. messageBox
//   answers the ID* of the answer.
// - file and folder dialogs: the next queued path; an empty path, or none queued, cancels.
// - runModal: the next queued callback gets the window, acts on it (fills fields, clicks
//   buttons, runs nested modals) and returns the result. With none queued, the run is
//   recorded as not handled and answers Cancel at once.
// - printDialog: the next queued callback gets the printer (it may point it at a PDF file)
//   and answers; with none queued, the dialog is cancelled (false).
// - the clipboard is a text held here.
class TestDialogService final : public DialogService {
public:
    enum class Via { MessageDlg, MessageBox };
    struct Message {
        Via via;
        MessageKind kind; // a messageBox's icon as a kind; no icon is Custom
        QString text;
        QString caption;  // a messageDlg shows the kind's caption
        MessageButtons buttons;
        unsigned flags;   // messageBox only
        ModalResult answer;
    };

    enum class FileDialog { Save, Open, Directory };
    struct FileRequest {
        FileDialog dialog;
        QString title;
        QString filter;
        QString defaultExt;
        QString initialPath;
        QString answer;
    };

    struct ModalRun {
        QString className; // the C++ class of the window
        QString objectName;
        bool handled;      // a callback took it
        ModalResult result;
    };

    using ModalCallback = std::function<ModalResult(QWidget&)>;
    using PrintCallback = std::function<bool(QPrinter&)>;

    void queueAnswer(ModalResult answer) { m_answers.push_back(answer); }
    void queueAnswers(std::initializer_list<ModalResult> answers);
    void setFallbackAnswer(std::optional<ModalResult> answer) { m_fallback = answer; }
    void queuePath(const QString& path) { m_paths.push_back(path); }
    void onModal(ModalCallback callback) { m_modals.push_back(std::move(callback)); }
    void onPrint(PrintCallback callback) { m_prints.push_back(std::move(callback)); }

    // What the script still holds; a test that expects every step used checks these are 0.
    std::size_t pendingAnswers() const { return m_answers.size(); }
    std::size_t pendingPaths() const { return m_paths.size(); }
    std::size_t pendingModals() const { return m_modals.size(); }

    const std::vector<Message>& messages() const { return m_messages; }
    // Throws std::logic_error when no message was shown.
    const Message& lastMessage() const;
    const std::vector<FileRequest>& fileRequests() const { return m_fileRequests; }
    const std::vector<ModalRun>& modalRuns() const { return m_modalRuns; }
    int printDialogs() const { return m_printDialogs; }

    // Forgets what was recorded; the script and the clipboard stay.
    void clear();

    ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons) override;
    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& initialPath) override;
    QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& initialPath) override;
    QString selectDirectory(const QString& title, const QString& initial) override;
    bool printDialog(QPrinter& printer) override;
    ModalResult runModal(QWidget& window) override;
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_clipboard; }

private:
    ModalResult answer(ModalResult defaultAnswer);
    QString path(FileRequest request);

    std::deque<ModalResult> m_answers;
    std::optional<ModalResult> m_fallback;
    std::deque<QString> m_paths;
    std::deque<ModalCallback> m_modals;
    std::deque<PrintCallback> m_prints;

    std::vector<Message> m_messages;
    std::vector<FileRequest> m_fileRequests;
    std::vector<ModalRun> m_modalRuns;
    int m_printDialogs = 0;
    QString m_clipboard;
};

// Installs a fresh TestDialogService for the length of a scope (a test or a fixture) and
// puts the previous service back afterwards: ui::ScopedTestDialogs user; user->queueAnswer(...).
class ScopedTestDialogs {
public:
    ScopedTestDialogs();

    TestDialogService& operator*() const { return *m_service; }
    TestDialogService* operator->() const { return m_service; }

private:
    TestDialogService* m_service;
    ScopedDialogService m_scope;
};

} // namespace ui

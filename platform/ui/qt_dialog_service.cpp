/*
 * Puts the dialog service's calls on screen with Qt. Each call goes through app() first, and Qt
 * needs its application object before a dialog is built or the clipboard is used. Both message box
 * calls meet in askWith, whose MessageButton resultOf turns into the answer; opening and saving a
 * file share runFileDialog. runModal waits in QDialog::exec() for a dialog, and for a plain widget
 * in a local event loop that CloseWatcher ends.
 */
#include "platform/ui/qt_dialog_service.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/file_filter.hpp"
#include "platform/ui/message_box_flags.hpp"

#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

#include <map>

namespace ui {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    case MessageKind::Custom: break;
    }
    return QMessageBox::NoIcon;
}

// The role guides Qt in placing the button and in finding the one that Esc presses, for which a
// single button with RejectRole or NoRole can serve. Ok, Retry and Ignore fall to AcceptRole.
QMessageBox::ButtonRole roleOf(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes:
    case MessageButton::All:
    case MessageButton::YesToAll: return QMessageBox::YesRole;
    case MessageButton::No:
    case MessageButton::NoToAll: return QMessageBox::NoRole;
    case MessageButton::Cancel:
    case MessageButton::Abort: return QMessageBox::RejectRole;
    case MessageButton::Help: return QMessageBox::HelpRole;
    default: return QMessageBox::AcceptRole;
    }
}

// Runs a message box with our own buttons and answers the button pressed; Esc on a box
// without a cancelling button answers Cancel.
MessageButton askWith(QMessageBox& box, const std::vector<MessageButton>& buttons,
                      MessageButton defaultButton)
{
    // For buttons added with a caption and a role, the value exec() returns does not identify the
    // button, so the pressed one is looked up by its pointer. A null clickedButton() is not in the
    // map and gives Cancel.
    std::map<QAbstractButton*, MessageButton> pressed;
    for (MessageButton button : buttons) {
        QPushButton* push = box.addButton(buttonCaption(button), roleOf(button));
        pressed[push] = button;
        if (button == defaultButton)
            box.setDefaultButton(push);
    }
    box.exec();
    const auto found = pressed.find(box.clickedButton());
    return found == pressed.end() ? MessageButton::Cancel : found->second;
}

QString cleanSuffix(const QString& defaultExt)
{
    return defaultExt.startsWith(u'.') ? defaultExt.mid(1) : defaultExt;
}

QString runFileDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& filter,
                      const QString& defaultExt, const QString& initialPath)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(mode);
    // AnyFile lets the user type a name that does not exist yet, which saving needs; opening
    // accepts only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(cleanSuffix(defaultExt));
    // The module asks its own question about an existing file where it has one (and a writer
    // overwrites by design): the dialog asking too would ask twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A folder only sets where the dialog opens, while any other non-empty path is preselected as
    // the file. An empty path leaves the starting folder to Qt.
    if (QFileInfo(initialPath).isDir())
        dialog.setDirectory(initialPath);
    else if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    // An empty string tells the caller that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// Ends a local event loop when the watched widget is hidden, closed or destroyed.
class CloseWatcher final : public QObject {
public:
    CloseWatcher(QWidget& widget, QEventLoop& loop) : m_loop(loop)
    {
        widget.installEventFilter(this);
        // Deletion is watched separately, since without it the loop would go on waiting for a
        // widget that was destroyed without a Hide or Close event.
        connect(&widget, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            m_loop.quit();
        // False lets the widget handle the event as usual; the filter only listens.
        return false;
    }

private:
    QEventLoop& m_loop;
};

} // namespace

ModalResult QtDialogService::messageDlg(const QString& text, MessageKind kind, MessageButtons buttons)
{
    app();
    QMessageBox box(iconOf(kind), kindCaption(kind), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // An empty set becomes Ok alone, because front() below needs a button. The default is the
    // first in display order: for Cancel | Yes the order is Yes, Cancel and the default is Yes.
    const std::vector<MessageButton> ordered =
        buttons ? buttonsInOrder(buttons) : std::vector<MessageButton>{MessageButton::Ok};
    return resultOf(askWith(box, ordered, ordered.front()));
}

int QtDialogService::messageBox(const QString& text, const QString& caption, unsigned flags)
{
    app();
    // For 0x124 (MB_YESNO, MB_ICONQUESTION, MB_DEFBUTTON2) the layout holds Yes and No with No as
    // default; pressing Yes becomes ModalResult::Yes and is answered as IDYES, 6.
    const MessageBoxLayout layout = decodeMessageBox(flags);
    QMessageBox box(iconOf(layout.kind), caption, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    return messageBoxAnswer(resultOf(askWith(box, layout.buttons, layout.defaultButton)));
}

QString QtDialogService::saveFileName(const QString& title, const QString& filter,
                                      const QString& defaultExt, const QString& initialPath)
{
    app();
    return runFileDialog(QFileDialog::AcceptSave, title, filter, defaultExt, initialPath);
}

QString QtDialogService::openFileName(const QString& title, const QString& filter,
                                      const QString& defaultExt, const QString& initialPath)
{
    app();
    return runFileDialog(QFileDialog::AcceptOpen, title, filter, defaultExt, initialPath);
}

QString QtDialogService::selectDirectory(const QString& title, const QString& initial)
{
    app();
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initial);
}

bool QtDialogService::printDialog(QPrinter& printer)
{
    app();
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

ModalResult QtDialogService::runModal(QWidget& window)
{
    app();
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return modalResultFromCode(dialog->exec());

    // A plain widget usually has no parent window to be modal to, so it blocks the whole
    // application, as a modal form does.
    QPointer<QWidget> guard(&window);
    const Qt::WindowModality previous = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    CloseWatcher watcher(window, loop);
    window.show();
    loop.exec(QEventLoop::DialogExec);
    // The window may have been deleted while the loop ran, so only the guarded pointer is used
    // from here on.
    if (guard)
        guard->setWindowModality(previous);
    // A plain widget has no result code to report, so its run ends as Cancel however it was
    // closed.
    return ModalResult::Cancel;
}

void QtDialogService::setClipboardText(const QString& text)
{
    app();
    QGuiApplication::clipboard()->setText(text);
}

QString QtDialogService::clipboardText()
{
    app();
    return QGuiApplication::clipboard()->text();
}

} // namespace ui

/*
 * Answers dialog calls from queues filled beforehand and logs each call. Both message calls take
 * their result from answer() and the three file and folder calls go through path(); these log once
 * the answer is known. Modal runs and print dialogs use queued callbacks instead, and a modal run
 * is logged first and completed later, because its callback may call the service again.
 */
#include "platform/ui/test_dialog_service.hpp"

#include "platform/ui/message_box_flags.hpp"

#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace ui {

namespace {

// typeid on a reference to a polymorphic object gives its dynamic type, so a dialog passed as
// QWidget& is logged under its own class.
QString classNameOf(const QWidget& window)
{
    const char* mangled = typeid(window).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // When demangling fails, the raw name is logged rather than nothing.
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

MessageButtons asSet(const std::vector<MessageButton>& buttons)
{
    MessageButtons set;
    for (MessageButton button : buttons)
        set |= button;
    return set;
}

} // namespace

void TestDialogService::queueAnswers(std::initializer_list<ModalResult> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

const TestDialogService::Message& TestDialogService::lastMessage() const
{
    if (m_messages.empty())
        throw std::logic_error("no message was shown");
    return m_messages.back();
}

void TestDialogService::clear()
{
    m_messages.clear();
    m_fileRequests.clear();
    m_modalRuns.clear();
    m_printDialogs = 0;
}

// The fallback is not used up, unlike queued answers. With Yes queued and No as fallback, the
// first message gets Yes and later ones No.
ModalResult TestDialogService::answer(ModalResult defaultAnswer)
{
    if (!m_answers.empty()) {
        const ModalResult next = m_answers.front();
        m_answers.pop_front();
        return next;
    }
    return m_fallback.value_or(defaultAnswer);
}

ModalResult TestDialogService::messageDlg(const QString& text, MessageKind kind, MessageButtons buttons)
{
    // As the production service: a message without buttons still has OK.
    if (!buttons)
        buttons = MessageButton::Ok;
    // The default is taken after the empty set was replaced, so a message without buttons can
    // answer Ok.
    const ModalResult given = answer(firstAnswer(buttons));
    m_messages.push_back({Via::MessageDlg, kind, text, kindCaption(kind), buttons, 0, given});
    return given;
}

int TestDialogService::messageBox(const QString& text, const QString& caption, unsigned flags)
{
    const MessageBoxLayout layout = decodeMessageBox(flags);
    const ModalResult given = answer(resultOf(layout.defaultButton));
    // The log keeps the ModalResult, while the caller gets the number messageBoxAnswer makes of
    // it.
    m_messages.push_back({Via::MessageBox, layout.kind, text, caption, asSet(layout.buttons),
                          flags, given});
    return messageBoxAnswer(given);
}

// The callers pass an empty answer; it stays empty when no path is queued, so the logged request
// shows the cancel.
QString TestDialogService::path(FileRequest request)
{
    if (!m_paths.empty()) {
        request.answer = m_paths.front();
        m_paths.pop_front();
    }
    m_fileRequests.push_back(request);
    return request.answer;
}

QString TestDialogService::saveFileName(const QString& title, const QString& filter,
                                        const QString& defaultExt, const QString& initialPath)
{
    return path({FileDialog::Save, title, filter, defaultExt, initialPath, {}});
}

QString TestDialogService::openFileName(const QString& title, const QString& filter,
                                        const QString& defaultExt, const QString& initialPath)
{
    return path({FileDialog::Open, title, filter, defaultExt, initialPath, {}});
}

QString TestDialogService::selectDirectory(const QString& title, const QString& initial)
{
    return path({FileDialog::Directory, title, {}, {}, initial, {}});
}

bool TestDialogService::printDialog(QPrinter& printer)
{
    ++m_printDialogs;
    if (m_prints.empty())
        return false;
    // Taken off the queue before it runs, so a callback that opens another print dialog gets the
    // next one.
    const PrintCallback callback = std::move(m_prints.front());
    m_prints.pop_front();
    return callback(printer);
}

ModalResult TestDialogService::runModal(QWidget& window)
{
    // Recorded before the callback runs, so that nested runs follow in the order they began;
    // an index, since nested runs may grow the vector.
    const std::size_t index = m_modalRuns.size();
    // These values are final when no callback is queued. If a callback throws, its entry keeps
    // Cancel but is marked handled.
    m_modalRuns.push_back({classNameOf(window), window.objectName(), false, ModalResult::Cancel});
    if (m_modals.empty())
        return ModalResult::Cancel;
    const ModalCallback callback = std::move(m_modals.front());
    m_modals.pop_front();
    m_modalRuns[index].handled = true;
    const ModalResult result = callback(window);
    m_modalRuns[index].result = result;
    return result;
}

// Members are initialised in declaration order, so m_service must stay declared before m_scope:
// the scope is handed the object made here, and the raw pointer is kept only for access.
ScopedTestDialogs::ScopedTestDialogs()
    : m_service(new TestDialogService)
    , m_scope(std::unique_ptr<DialogService>(m_service))
{
}

} // namespace ui

/*
 * Keeps the process's one dialog service in a function-local static and swaps it on request.
 * dialogs() fills an empty slot on demand, so null can be installed; ScopedDialogService swaps in
 * its constructor and swaps back in its destructor.
 */
#include "platform/ui/dialog_service.hpp"

#include "platform/ui/qt_dialog_service.hpp"

namespace ui {

namespace {

std::unique_ptr<DialogService>& current()
{
    static std::unique_ptr<DialogService> service;
    return service;
}

} // namespace

void DialogService::showMessage(const QString& text)
{
    messageDlg(text, MessageKind::Custom, MessageButton::Ok);
}

DialogService& dialogs()
{
    std::unique_ptr<DialogService>& service = current();
    if (!service)
        service = std::make_unique<QtDialogService>();
    return *service;
}

std::unique_ptr<DialogService> setDialogs(std::unique_ptr<DialogService> service)
{
    std::unique_ptr<DialogService> previous = std::move(current());
    current() = std::move(service);
    return previous;
}

// m_service is declared before m_previous, so get() runs before the pointer is moved away.
ScopedDialogService::ScopedDialogService(std::unique_ptr<DialogService> service)
    : m_service(service.get())
    , m_previous(setDialogs(std::move(service)))
{
}

ScopedDialogService::~ScopedDialogService()
{
    setDialogs(std::move(m_previous));
}

} // namespace ui

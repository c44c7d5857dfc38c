#include "platform/ui/exception_hook.hpp"

#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"

#include <QString>
#include <QtDebug>

#include <stdexcept>

namespace ui {

namespace {

ExceptionHandler& installed()
{
    static ExceptionHandler handler;
    return handler;
}

bool s_handlerRunning = false;

// The last resort: the raw text in an error message. A failing dialog service leaves only
// the log.
void showRaw(const std::exception& error) noexcept
{
    try {
        dialogs().messageDlg(QString::fromUtf8(error.what()), MessageKind::Error,
                             MessageButton::Ok);
    } catch (...) {
        qCritical("unhandled error: %s", error.what());
    }
}

} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    return std::exchange(installed(), std::move(handler));
}

void handleException(const std::exception& error) noexcept
{
    if (dynamic_cast<const Abort*>(&error))
        return;
    if (!installed() || s_handlerRunning) {
        showRaw(error);
        return;
    }
    // A copy, so that a handler that replaces itself does not destroy the running one.
    const ExceptionHandler handler = installed();
    s_handlerRunning = true;
    try {
        handler(error);
    } catch (const Abort&) {
    } catch (const std::exception& failure) {
        qWarning("exception handler failed: %s", failure.what());
        showRaw(error);
    } catch (...) {
        showRaw(error);
    }
    s_handlerRunning = false;
}

void handleException(std::exception_ptr error) noexcept
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        handleException(e);
    } catch (...) {
        handleException(std::runtime_error("Erro desconhecido."));
    }
}

void guarded(const std::function<void()>& body) noexcept
{
    try {
        body();
    } catch (...) {
        handleException(std::current_exception());
    }
}

} // namespace ui

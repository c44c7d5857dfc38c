#include "platform/ui/application.hpp"

#include "platform/ui/exception_hook.hpp"
#include "platform/ui/form.hpp"

#include <QPointer>

#include <stdexcept>

namespace ui {

namespace {

// QApplication keeps references to argc and argv for its whole life; it may reorder the
// array but never writes into the strings.
int s_argc = 1;
char* s_argv[] = {const_cast<char*>(programName), nullptr};

Application* s_ours = nullptr;
QPointer<QWidget> s_owner;
QPointer<Form> s_mainForm;

} // namespace

Application::Application()
    : QApplication(s_argc, s_argv)
{
    setApplicationName(QString::fromUtf8(programName));
    // The host decides when the process ends; closing the module's last window must not
    // end the host's event loops.
    setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    if (s_ours == this)
        s_ours = nullptr;
}

Application* Application::ours()
{
    return s_ours;
}

void Application::shutdown()
{
    setExceptionHandler({});
    delete s_owner.data();
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete s_ours;
}

QWidget& Application::owner()
{
    if (!s_owner) {
        app();
        s_owner = new QWidget;
        s_owner->setObjectName(QStringLiteral("ApplicationOwner"));
    }
    return *s_owner;
}

Form* Application::mainForm()
{
    return s_mainForm.data();
}

void Application::adopt(Form& form)
{
    // Keep the window flags: a parented widget would otherwise become a child control.
    form.setParent(&owner(), form.windowFlags());
    if (!s_mainForm)
        s_mainForm = &form;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

QApplication& app()
{
    QCoreApplication* existing = QCoreApplication::instance();
    if (auto* widgets = qobject_cast<QApplication*>(existing))
        return *widgets;
    if (existing)
        throw std::logic_error("the process runs an application object without widgets");
    s_ours = new Application;
    return *s_ours;
}

} // namespace ui

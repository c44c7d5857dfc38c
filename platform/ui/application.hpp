#pragma once

#include <QApplication>

#include <utility>

namespace ui {

class Form;

// The name the module's application object runs under (its argv[0] and application name).
inline constexpr char programName[] = "ApuracaoIcmsIPI";

// The module's own QApplication. The host is a plain program, so the module brings the
// application object itself: app() creates it on first need, it lives while the module is
// loaded, and shutdown() destroys it from the module's unload path. When the process
// already has a QApplication (a Qt host, or a test's main), that one is used and never
// deleted; module-wide state (owner, main form) works the same with it.
//
// Owns: the object itself (only when created here) and owner(), the hidden widget that
// parents the module's long-lived windows, with every window under it.
// States: none -> running (app()) -> none again (shutdown()); app() after shutdown() creates
// a fresh object. UI thread only.
class Application final : public QApplication {
public:
    ~Application() override;

    // The object created by app(); null while there is none or the process brought its own.
    static Application* ours();

    // Deletes owner() with every window under it and the windows released with deleteLater,
    // removes the exception handler (it usually lives in one of those windows), and
    // deletes the application object if app() created it. Must not run inside a modal run.
    static void shutdown();

    // The hidden widget that owns the module's long-lived windows ("owned by the application
    // object"); created on first use, deleted by shutdown().
    static QWidget& owner();

    // The first form created through createForm(); null until then, and again once that
    // form is deleted (the next createForm() then becomes the main form).
    static Form* mainForm();

    // Creates a form as a form of the application object: owned by owner(), and the main
    // form when there is none yet. F's constructor must not need a parent.
    template <class F, class... Args>
    static F* createForm(Args&&... args);

    // Delivers the event; an exception escaping a handler goes to ui::handleException, and
    // the event counts as not handled. The process never terminates because of it.
    // This is the safety net: Qt is built without exceptions, so its own frames between the
    // handler and here are skipped without their clean-up. Handlers connected through
    // ui::guard end their error before it reaches Qt.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Application();
    static void adopt(Form& form);
    friend QApplication& app();
};

// The application object of the process, created as the module's own when none exists.
// Throws std::logic_error when the process runs a QCoreApplication that is not a QApplication.
QApplication& app();

template <class F, class... Args>
F* Application::createForm(Args&&... args)
{
    app();
    F* form = new F(std::forward<Args>(args)...);
    adopt(*form);
    return form;
}

} // namespace ui

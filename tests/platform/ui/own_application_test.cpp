/*
 * Covers the life of an application object that the module creates itself, and the errors that
 * pass through it. ui::app() creates the object on first use, and ui::Application::shutdown()
 * removes it together with forms and handler, so each test starts by shutting down what the one
 * before left. The routing tests then throw from a mouse click, a timer and a posted event, and
 * expect the application to pass the error to the exception hook.
 */
#include "platform/ui/abort.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/test_dialog_service.hpp"

#include "tests/platform/ui/qt_printers.hpp"

#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every test begins as the module does after loading: no application object yet.
class OwnApplication : public testing::Test {
protected:
    void SetUp() override
    {
        ui::Application::shutdown();
        // A fatal failure here keeps the test body from running against an application left over
        // from before.
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
    }
};

TEST_F(OwnApplication, IsCreatedOnFirstNeedAndReused)
{
    QApplication& application = ui::app();
    EXPECT_EQ(ui::Application::ours(), &application);
    EXPECT_EQ(&ui::app(), &application);
    EXPECT_EQ(application.applicationName(), "ApuracaoIcmsIPI");
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"ApuracaoIcmsIPI"});
    // Closing the last window of the module must not end the event loop.
    EXPECT_FALSE(application.quitOnLastWindowClosed());
}

TEST_F(OwnApplication, ShutdownDeletesWindowsAndTheApplicationAndStartsAfresh)
{
    class TF_Lista : public ui::Form {};
    QPointer<TF_Lista> owned = ui::Application::createForm<TF_Lista>();
    // Not created through createForm, and its deletion is still pending because no event loop has
    // run. shutdown() has to complete it, since nothing would deliver it later.
    QPointer<TF_Lista> released = new TF_Lista;
    released->release();
    ui::setExceptionHandler([](const std::exception&) {});

    ui::Application::shutdown();

    EXPECT_TRUE(owned.isNull());
    EXPECT_TRUE(released.isNull());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(ui::Application::ours(), nullptr);
    // Setting a handler returns the previous one; an empty result shows that shutdown() removed
    // the one installed above.
    EXPECT_FALSE(ui::setExceptionHandler({}));

    // Loaded again: a fresh object and a fresh main form.
    TF_Lista* next = ui::Application::createForm<TF_Lista>();
    EXPECT_NE(ui::Application::ours(), nullptr);
    // The first form created after the restart becomes the main form, so no pointer to the deleted
    // one may remain.
    EXPECT_EQ(ui::Application::mainForm(), next);
}

// How an error can leave a handler: a click through the mouse, a timer, an event.
struct Delivery {
    const char* name;
    std::function<void(std::function<void()> body)> deliver;
    friend void PrintTo(const Delivery& c, std::ostream* out) { *out << c.name; }
};

void clickWithTheMouse(std::function<void()> body)
{
    QPushButton B_Apurar("Apurar");
    B_Apurar.resize(80, 24);
    B_Apurar.show();
    // Connected directly, not guarded: only the application object stands between the
    // handler and the event loop.
    QObject::connect(&B_Apurar, &QPushButton::clicked, &B_Apurar, body);
    // Lies inside the 80 by 24 button. Press and release must both hit the button, or clicked is
    // not emitted.
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, B_Apurar.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, B_Apurar.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent passes through the application's notify(), which is where an exception from the
    // slot can be caught. The slot runs during the release, not the press.
    QCoreApplication::sendEvent(&B_Apurar, &press);
    QCoreApplication::sendEvent(&B_Apurar, &release);
}

void fireATimer(std::function<void()> body)
{
    QObject context;
    // A timer of 0 ms fires in the next round of event processing, so the single processEvents()
    // call below runs the body before context is destroyed.
    QTimer::singleShot(0, &context, body);
    QCoreApplication::processEvents();
}

void postAnEvent(std::function<void()> body)
{
    class Throwing : public QWidget {
    public:
        explicit Throwing(std::function<void()> f) : m_f(std::move(f)) {}
        // Throws from event() itself, with no signal or slot involved; other event types go to
        // QWidget as usual.
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                m_f();
            return QWidget::event(e);
        }
        std::function<void()> m_f;
    } receiver(body);
    // The queue owns the posted event, so it must come from new. The call below delivers just this
    // event type to just this receiver.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
}

class NotifyRouting : public OwnApplication, public testing::WithParamInterface<Delivery> {
protected:
    // The order matters: the base class shuts down first, which also clears the handler, so the
    // recorder can be installed only afterwards. ui::app() is called in between because the
    // deliveries need an application object.
    void SetUp() override
    {
        OwnApplication::SetUp();
        ui::app();
        ui::setExceptionHandler([this](const std::exception& e) { handled.push_back(e.what()); });
    }
    // The handler refers to this fixture and must go before its members do.
    void TearDown() override { ui::setExceptionHandler({}); }

    ui::ScopedTestDialogs user;
    std::vector<std::string> handled;
};

TEST_P(NotifyRouting, ErrorEscapingAHandlerReachesTheHookAndTheProcessGoesOn)
{
    GetParam().deliver([] { throw std::runtime_error("Período não encontrado"); });
    // The second delivery shows that events still arrive after an error has passed through.
    GetParam().deliver([] { throw std::runtime_error("segunda vez"); });
    EXPECT_EQ(handled, (std::vector<std::string>{"Período não encontrado", "segunda vez"}));
}

TEST_P(NotifyRouting, AbortIsDroppedBeforeTheHandler)
{
    GetParam().deliver([] { ui::abort(); });
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(user->messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Application, NotifyRouting,
    testing::Values(Delivery{"MouseClick", clickWithTheMouse}, Delivery{"Timer", fireATimer},
                    Delivery{"PostedEvent", postAnEvent}),
    [](const testing::TestParamInfo<Delivery>& info) { return std::string(info.param.name); });

} // namespace

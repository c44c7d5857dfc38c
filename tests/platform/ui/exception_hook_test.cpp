/*
 * Follows an exception from the place it is thrown to the place the user or a handler sees it. A
 * body wrapped by ui::guard, or a direct call of ui::handleException, feeds the hook; the hook
 * then calls the handler set through ui::setExceptionHandler or, without one, shows an error
 * message that the test dialogs record. The tests read both ends: the vector filled by the
 * recorder and the recorded messages. The handler is state shared by the tests, so the fixture
 * saves it before each test and puts it back afterwards.
 */
#include "platform/ui/abort.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/test_dialog_service.hpp"

#include "tests/platform/ui/qt_printers.hpp"

#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ui::MessageKind;

// Each test starts without a handler and with a fresh user; what it installs goes again.
class ExceptionHook : public testing::Test {
protected:
    // Setting a handler returns the one it replaces, so this one call both clears the hook and
    // saves what TearDown restores.
    void SetUp() override { m_previous = ui::setExceptionHandler({}); }
    void TearDown() override { ui::setExceptionHandler(std::move(m_previous)); }

    // The lambda holds this, so it must not outlive the fixture; TearDown replaces it before the
    // vector is destroyed.
    void installRecorder()
    {
        ui::setExceptionHandler([this](const std::exception& e) { handled.push_back(e.what()); });
    }

    // toStdString gives UTF-8, so accented texts compare equal to the literals of the cases.
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : user->messages())
            texts.push_back(m.text.toStdString());
        return texts;
    }

    ui::ScopedTestDialogs user;
    std::vector<std::string> handled;

private:
    ui::ExceptionHandler m_previous;
};

enum class Handler { Installed, None };

struct RouteCase {
    const char* name;
    std::function<void()> body;
    Handler handler;
    // Expected texts on each of the two routes. An error takes one route or the other, so no case
    // fills both; an abort or a body without error leaves both empty.
    std::vector<std::string> handled;
    std::vector<std::string> shown;
    friend void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }
};

class ClickRouting : public ExceptionHook, public testing::WithParamInterface<RouteCase> {};

TEST_P(ClickRouting, ErrorOfAClickHandlerReachesTheHook)
{
    const RouteCase& c = GetParam();
    if (c.handler == Handler::Installed)
        installRecorder();
    QPushButton B_Grava;
    QObject::connect(&B_Grava, &QPushButton::clicked, &B_Grava, ui::guard(c.body));

    // click() runs the connected slot before it returns. An exception not stopped by the guard
    // would come out here, and the results can be read on the next lines without an event loop.
    EXPECT_NO_THROW(B_Grava.click());

    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(shownTexts(), c.shown);
    // Runs zero times when nothing was shown; the comparison above has already fixed how many
    // messages there are.
    for (const auto& m : user->messages()) {
        EXPECT_EQ(m.kind, MessageKind::Error);
        EXPECT_EQ(m.caption, "Erro");
    }
}

// An int is not a std::exception, so NonStandardException expects the handler to receive a
// substitute carrying "Erro desconhecido.". The abort cases run with and without a handler because
// silence must not depend on which route is open.
INSTANTIATE_TEST_SUITE_P(
    ExceptionHook, ClickRouting,
    testing::Values(
        RouteCase{"ToTheHandler", [] { throw std::runtime_error("Operação inválida"); },
                  Handler::Installed, {"Operação inválida"}, {}},
        RouteCase{"WithoutHandlerAsErrorMessage", [] { throw std::runtime_error("Operação inválida"); },
                  Handler::None, {}, {"Operação inválida"}},
        RouteCase{"AbortIsSilentWithHandler", [] { ui::abort(); }, Handler::Installed, {}, {}},
        RouteCase{"AbortIsSilentWithoutHandler", [] { ui::abort(); }, Handler::None, {}, {}},
        RouteCase{"NonStandardException", [] { throw 42; }, Handler::Installed, {"Erro desconhecido."}, {}},
        RouteCase{"NoError", [] {}, Handler::Installed, {}, {}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(ExceptionHook, GuardPassesTheSignalArgumentWhenTheBodyTakesIt)
{
    QPushButton B_Marca;
    B_Marca.setCheckable(true);
    // A checkable button starts unchecked and toggles on each click, so two clicks send true and
    // then false. A guard that dropped the argument or passed a fixed value would not give this
    // pair.
    std::vector<bool> seen;
    QObject::connect(&B_Marca, &QPushButton::clicked, &B_Marca,
                     ui::guard([&](bool checked) { seen.push_back(checked); }));
    B_Marca.click();
    B_Marca.click();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ExceptionHook, ThrowingHandlerShowsTheOriginalTextOnceAndStaysInstalled)
{
    // Counted before the throw, so the failing first call is included: call 1 throws, call 2
    // records its text.
    int calls = 0;
    ui::setExceptionHandler([&](const std::exception& e) {
        if (++calls == 1)
            throw std::runtime_error("consulta de tradução falhou");
        handled.push_back(e.what());
    });

    // The handler fails with a text of its own, yet the message must carry the error that was
    // being handled, or the user would lose the actual cause.
    ui::handleException(std::runtime_error("ORA-00001: unique constraint"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"ORA-00001: unique constraint"});

    // Reaching call 2 proves that the failure did not remove the handler.
    ui::handleException(std::runtime_error("segundo"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(handled, std::vector<std::string>{"segundo"});
}

TEST_F(ExceptionHook, ErrorWhileTheHandlerRunsIsShownRawInsteadOfRecursing)
{
    int calls = 0;
    ui::setExceptionHandler([&](const std::exception& e) {
        ++calls;
        // An error inside the error window itself arrives at the hook again.
        ui::guarded([] { throw std::runtime_error("erro na janela de erro"); });
        handled.push_back(e.what());
    });

    // The handler is entered once with "original". The inner error arrives while it is still
    // running, so it goes to a message and calls stays at 1; then the handler carries on and
    // records "original".
    ui::handleException(std::runtime_error("original"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handled, std::vector<std::string>{"original"});
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"erro na janela de erro"});
}

TEST_F(ExceptionHook, HandlerThrowingAbortStaysSilent)
{
    // An ordinary exception from the handler brings up the original text as a message; an abort
    // thrown there must not.
    ui::setExceptionHandler([](const std::exception&) { ui::abort(); });
    ui::handleException(std::runtime_error("nada a mostrar"));
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(ExceptionHook, HandlerThatReplacesItselfFinishesItsRun)
{
    // The string lives inside the function object. The inner call takes that object out of the
    // hook and its returned handler dies at the end of the statement, so marker survives only if
    // the hook keeps the running handler alive for the whole call.
    ui::setExceptionHandler([this, marker = std::string("primeiro")](const std::exception&) {
        ui::setExceptionHandler({});
        handled.push_back(marker); // the capture must still be alive here
    });
    ui::handleException(std::runtime_error("x"));
    EXPECT_EQ(handled, std::vector<std::string>{"primeiro"});
}

TEST_F(ExceptionHook, SetExceptionHandlerReturnsThePreviousOne)
{
    installRecorder();
    ui::ExceptionHandler recorder = ui::setExceptionHandler({});
    // Stops the test here, so that an empty handler is not called on the next line.
    ASSERT_TRUE(recorder);
    recorder(std::runtime_error("direto"));
    EXPECT_EQ(handled, std::vector<std::string>{"direto"});
}

TEST_F(ExceptionHook, NullExceptionPointerIsIgnored)
{
    installRecorder();
    // Rethrowing an empty exception_ptr is undefined behaviour, so the hook has to notice it
    // before it looks for a text.
    ui::handleException(std::exception_ptr{});
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(user->messages().empty());
}

} // namespace

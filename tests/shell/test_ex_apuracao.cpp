// Ex_F_ApuracaoIcmsIPI and AbreApuracao: the settlement list window, its clock check against
// the server and who frees it.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/errors.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/snapshot.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "shell/abre_apuracao.hpp"
#include "module/lifecycle.hpp"

#include <chrono>
#include <ctime>
#include <thread>

namespace shelltest {
namespace {

using settlement::F_ApuracaoIcmsIPI;
using settlement::TF_ApuracaoIcmsIPI;

// Counts the list windows that are direct children of the application's owner object. A deleted
// QObject leaves its parent's list, so 0 means that every such window has been freed.
int listWindows()
{
    return int(ui::Application::owner().findChildren<TF_ApuracaoIcmsIPI*>(Qt::FindDirectChildrenOnly).size());
}

// The server's clock `minutes` ahead of this machine's local time (negative: behind), by the
// session time zone of the connection the module works on.
void shiftServerClock(PGconn* host, int minutes)
{
    // Only the session's time zone changes, so the server's LOCALTIMESTAMP moves while the real
    // instant stays the same. On a machine at UTC-3, 181 minutes ahead gives -180 + 181 = 1 and
    // the zone "+00:01".
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff / 60 + minutes;
    // The sign is written separately because the hours alone can lose it: -59 minutes must become
    // "-00:59", but -59 / 60 is plain 0.
    const long magnitude = offset < 0 ? -offset : offset;
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    testsupport::exec(host, std::string("set time zone interval '") + zone + "' hour to minute");
}

// LOCALTIMESTAMP(0) rounds to the second; early in a second it rounds down, so a server
// exactly 3 hours ahead never reads as more than 3 hours ahead.
void waitForTheStartOfASecond()
{
    using namespace std::chrono;
    // Leaves between 50 and 250 ms into a second. Later than half a second the server's time would
    // round up: at 10:00:00.6 local time, a server 3 hours ahead would read 13:00:01 and exceed
    // the limit.
    for (;;) {
        const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
        if (ms >= 50 && ms < 250)
            return;
        std::this_thread::sleep_for(milliseconds(10));
    }
}

// `minutes` is the server's lead over local time, and `shown` tells whether the modal window is
// expected to open.
struct ClockCase {
    int minutes;
    bool shown;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << "server " << c.minutes << " min ahead";
}

class ClockCheck : public SyncedTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockCheck, ModalWindowOpensOnlyWithin3HoursOfTheServer)
{
    const ClockCase c = GetParam();
    shiftServerClock(host, c.minutes);
    bool ranModally = false;
    user->onModal([&](QWidget& window) {
        ranModally = true;
        ui::saveSnapshot(window, shotPath("apuracao_relogio_ok.png"));
        return ui::ModalResult::Ok;
    });
    // Stands directly before the call, because the favourable part of the second lasts only 200
    // ms.
    waitForTheStartOfASecond();

    shell::Ex_F_ApuracaoIcmsIPI(1);

    // Exactly one of two things happens: the window runs, or a single warning with an OK button
    // appears.
    EXPECT_EQ(ranModally, c.shown);
    if (c.shown) {
        EXPECT_TRUE(user->messages().empty());
    } else {
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->lastMessage().text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Warning);
        EXPECT_EQ(user->lastMessage().buttons, ui::MessageButtons(ui::MessageButton::Ok));
    }
    // Freed in both cases.
    EXPECT_EQ(listWindows(), 0);
    EXPECT_TRUE(F_ApuracaoIcmsIPI.isNull());
}

// The limit counts in both directions and 3 hours ahead is still allowed: 180 opens, 181 doesn't.
// On the other side -179 is used, since rounding down can make a server exactly 3 hours behind
// read as slightly more.
INSTANTIATE_TEST_SUITE_P(Offsets, ClockCheck,
                         testing::Values(ClockCase{181, false}, ClockCase{180, true}, ClockCase{0, true},
                                         ClockCase{-179, true}, ClockCase{-181, false}));

// Non-modal windows stay open after the call. The second call creates a window of its own instead
// of reusing the first, which remains the main form.
TEST_F(SyncedTest, NotModalTwiceLeavesTwoWindowsAndTheGlobalOnTheSecond)
{
    shell::Ex_F_ApuracaoIcmsIPI(0);
    // Kept because the global points to the second window after the next call.
    TF_ApuracaoIcmsIPI* first = F_ApuracaoIcmsIPI;
    shell::Ex_F_ApuracaoIcmsIPI(0);

    EXPECT_EQ(listWindows(), 2);
    ASSERT_FALSE(F_ApuracaoIcmsIPI.isNull());
    EXPECT_NE(F_ApuracaoIcmsIPI.data(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(F_ApuracaoIcmsIPI->isVisible());
    EXPECT_EQ(ui::Application::mainForm(), first);
    EXPECT_EQ(F_ApuracaoIcmsIPI->windowTitle(), QStringLiteral("Apuração ICMS e IPI"));
    EXPECT_TRUE(user->modalRuns().empty());
    ui::saveSnapshot(*F_ApuracaoIcmsIPI, shotPath("apuracao_nao_modal.png"));
}

TEST_F(SyncedTest, NotModalSkipsTheClockCheck)
{
    // 600 minutes is 10 hours, far beyond the limit of the modal call, yet no warning may appear.
    shiftServerClock(host, 600);
    shell::Ex_F_ApuracaoIcmsIPI(0);
    EXPECT_TRUE(user->messages().empty());
    EXPECT_TRUE(F_ApuracaoIcmsIPI->isVisible());
}

// The parameter is the modal flag passed to the function, 0 or 1.
class ServerTimeFailure : public SyncedTest, public testing::WithParamInterface<unsigned char> {};

// Both kinds of call need the connection, even the non-modal one that skips the comparison of
// clocks. The error must reach the caller, and neither a window nor the global pointer may be left
// behind.
TEST_P(ServerTimeFailure, FreesTheWindowAndRaises)
{
    loseConnection();

    EXPECT_THROW(shell::Ex_F_ApuracaoIcmsIPI(GetParam()), db::ConnectionLost);

    EXPECT_EQ(listWindows(), 0);
    EXPECT_TRUE(F_ApuracaoIcmsIPI.isNull());
    EXPECT_TRUE(user->modalRuns().empty());
}

INSTANTIATE_TEST_SUITE_P(ModalAndNot, ServerTimeFailure, testing::Values(0, 1),
                         [](const testing::TestParamInfo<unsigned char>& info) {
                             return info.param ? "Modal" : "NotModal";
                         });

}
}

// The server's user and clock.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/format.hpp"
#include "shell/server_info.hpp"

#include <cmath>

namespace shelltest {
namespace {

// Compares the user and clock the module reports with what the same session says after its role or
// time zone has changed.
TEST_F(SyncedTest, UsuarioBancoIsTheConnectedUserInUpperCase)
{
    EXPECT_EQ(shell::UsuarioBanco(), "POSTGRES");
    exec("set role telva_user");
    EXPECT_EQ(shell::UsuarioBanco(), "TELVA_USER");
}

TEST_F(SyncedTest, DataHoraServidorIsTheServersLocalTimeToTheSecond)
{
    // The unusual half-hour offset exposes a time taken from another zone.
    exec("set time zone interval '+09:30' hour to minute");
    const db::DateTime server = shell::DataHoraServidor();
    const db::DateTime expected =
        db::parseDateTime(scalar("select to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI:SS')"));
    // Dates count in days, so 2.0 / 86400 is two seconds, room for the clock to tick between the
    // two reads.
    EXPECT_LE(std::abs(expected - server), 2.0 / 86400) << db::dateTimeToString(server);
    EXPECT_EQ(server.parts().millisecond, 0);
}

}
}

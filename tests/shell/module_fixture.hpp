#pragma once

// The module inside the test process as the host loads it: the start-up block has run
// (search dialogs, error window, data module, owned by the application object), a fresh test
// database has a connection that the test holds as the host would, and a test dialog service
// stands for the user. The end runs LibExit and the unload.

#include "platform/db/database.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace shelltest {

// Where window tests keep their pictures.
QString shotPath(const QString& name);

class ModuleTest : public testing::Test {
protected:
    ModuleTest();
    ~ModuleTest() override;

    // Runs DBSync on the host connection.
    void sync();
    db::Database& database1();

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }
    // What another connection sees (committed rows only).
    std::string committed(const std::string& sql);
    // Ends the host connection's server process from another connection: a lost connection.
    void loseConnection();

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
};

// The same after DBSync (no connection parameters written): the routines run on `host`.
class SyncedTest : public ModuleTest {
protected:
    SyncedTest() { sync(); }
};

}

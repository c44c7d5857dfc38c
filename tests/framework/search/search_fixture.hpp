#pragma once

// The module loaded as the host loads it (search dialogs, error window and data module), its
// Database1 on the host's connection to a fresh test database, a test dialog service for the
// user, and the errors that reach the exception hook kept for the test to look at.

#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace searchtest {

QString shotPath(const QString& name);

class ModuleTest : public testing::Test {
protected:
    ModuleTest();
    ~ModuleTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // A few companies and invoices to search and filter.
    void companies();

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    std::vector<std::string> errors;  // what() of every error that reached the hook
};

}

#pragma once

// The base windows over a database of their own: "Data_Base" attached to a connection the
// test holds, a small table of records with its update statements, and a test dialog
// service that stands for the user.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace basestest {

QString shotPath(const QString& name);

class BaseWindowTest : public testing::Test {
protected:
    BaseWindowTest();
    ~BaseWindowTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    // What another connection sees: committed rows only.
    std::string committed(const std::string& sql);
    // The user's right on the screen as the host sets it ("1" denies; empty: not set).
    void direito(const std::string& name, const std::string& value);

    // SELECT id, nome, obs FROM telva.teste_registro ORDER BY id, cached, with its update
    // statements (`query` as the list window's main query would be).
    void preparaRegistros(db::Query& query, db::UpdateSql& update);

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    db::Database Database1{"Data_Base"};
    ui::ScopedTestDialogs user;
};

}

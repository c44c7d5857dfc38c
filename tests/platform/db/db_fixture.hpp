#pragma once

// A fresh database clone per test with a db::Database attached to a connection of its own,
// plus one-line helpers for set-up SQL.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dbtest {

class DbTest : public ::testing::Test {
protected:
    DbTest() : m_conn(m_clone.connect()) { m_db.attach(m_conn.get()); }

    // Set-up SQL on the test's own connection (not through the layer under test).
    void sql(const std::string& text) { testsupport::exec(m_conn, text); }
    std::string scalar(const std::string& text) { return testsupport::scalar(m_conn, text); }
    // A second connection, to see what others see (committed data only).
    std::string scalarElsewhere(const std::string& text)
    {
        testsupport::Connection other(m_clone.connect());
        return testsupport::scalar(other, text);
    }

    std::unique_ptr<db::Query> query(const std::string& text)
    {
        auto q = std::make_unique<db::Query>(m_db);
        q->setSql(text);
        return q;
    }

    testsupport::TestDatabase m_clone;
    testsupport::Connection m_conn;
    db::Database m_db;
};

}

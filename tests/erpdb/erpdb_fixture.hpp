#pragma once

#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

namespace erpdbtest {

// A fresh clone of the template and one connection to it, as the module would have.
class ErpDatabase : public ::testing::Test {
protected:
    ErpDatabase() : m_conn(m_db.connect()) {}

    void exec(const std::string& sql) { testsupport::exec(m_conn, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(m_conn, sql); }
    long count(const std::string& fromWhere) { return std::stol(scalar("select count(*) from " + fromWhere)); }

    // The SQLSTATE a statement fails with, or "" when it succeeds.
    std::string sqlstateOf(const std::string& sql)
    {
        PGresult* res = PQexec(m_conn, sql.c_str());
        const auto status = PQresultStatus(res);
        std::string state;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char* code = PQresultErrorField(res, PG_DIAG_SQLSTATE);
            state = code ? code : "?";
        }
        PQclear(res);
        return state;
    }

    PGconn* conn() const { return m_conn; }

private:
    testsupport::TestDatabase m_db;
    testsupport::Connection m_conn;
};

}

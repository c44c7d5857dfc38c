#pragma once

#include <libpq-fe.h>

#include <string>

namespace testsupport {

// A database of its own for one test: cloned from the template database named by
// ERP_TEMPLATE_DB (default "erp_template") on the server of the environment (PGHOST,
// PGPORT, PGUSER), and dropped again when the object goes. Throws std::runtime_error when
// the server cannot be reached or the clone fails.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& name() const { return m_name; }
    // libpq connection string for this database (host, port and user from the environment).
    std::string conninfo() const;
    // A new connection that the caller owns (PQfinish). Throws when it cannot connect.
    PGconn* connect() const;

private:
    std::string m_name;
};

// Runs one statement on a connection and throws std::runtime_error with the server's text
// when it fails; for test set-up only.
void exec(PGconn* conn, const std::string& sql);
// The first column of the first row of a query as text ("" for null or no row).
std::string scalar(PGconn* conn, const std::string& sql);

// Owns a PGconn* for the length of a scope.
class Connection {
public:
    explicit Connection(PGconn* conn) : m_conn(conn) {}
    ~Connection() { if (m_conn) PQfinish(m_conn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    PGconn* get() const { return m_conn; }
    operator PGconn*() const { return m_conn; }

private:
    PGconn* m_conn;
};

}

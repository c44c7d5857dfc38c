/*
 * Gives each test object its own PostgreSQL database, cloned from a template, and runs SQL on it
 * with failures turned into exceptions. Creating and dropping go through a short-lived connection
 * to the "postgres" database, because a session cannot drop the database it is connected to.
 */
#include "tests/support/test_database.hpp"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace {

std::string templateName()
{
    const char* name = std::getenv("ERP_TEMPLATE_DB");
    return name && *name ? name : "erp_template";
}

PGconn* connectTo(const std::string& dbname)
{
    std::string info = "dbname=" + dbname;
    PGconn* conn = PQconnectdb(info.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The text belongs to the connection, so it is copied before PQfinish frees it.
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot connect to " + dbname + ": " + message);
    }
    // Silences notices, such as the one DROP ... IF EXISTS sends for a missing database, which
    // libpq would print to stderr.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    return conn;
}

std::string quoteIdent(const std::string& name)
{
    return "\"" + name + "\"";
}

}

void exec(PGconn* conn, const std::string& sql)
{
    PGresult* res = PQexec(conn, sql.c_str());
    auto status = PQresultStatus(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::string message = PQresultErrorMessage(res);
        PQclear(res);
        throw std::runtime_error(message + " in: " + sql);
    }
    PQclear(res);
}

std::string scalar(PGconn* conn, const std::string& sql)
{
    PGresult* res = PQexec(conn, sql.c_str());
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        std::string message = PQresultErrorMessage(res);
        PQclear(res);
        throw std::runtime_error(message + " in: " + sql);
    }
    std::string value = PQntuples(res) > 0 && !PQgetisnull(res, 0, 0) ? PQgetvalue(res, 0, 0) : "";
    PQclear(res);
    return value;
}

TestDatabase::TestDatabase()
{
    static std::atomic<int> counter{0};
    // The process id keeps parallel test programs apart, the counter the objects within one.
    m_name = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    Connection admin(connectTo("postgres"));
    exec(admin, "DROP DATABASE IF EXISTS " + quoteIdent(m_name));
    // Sent apart from the drop, because PQexec runs several statements in one string as a single
    // transaction, where neither is allowed.
    exec(admin, "CREATE DATABASE " + quoteIdent(m_name) + " TEMPLATE " + quoteIdent(templateName()));
}

TestDatabase::~TestDatabase()
{
    try {
        Connection admin(connectTo("postgres"));
        // FORCE ends sessions a test left open, which would otherwise make the drop fail.
        exec(admin, "DROP DATABASE IF EXISTS " + quoteIdent(m_name) + " WITH (FORCE)");
    } catch (...) {
        // A database left behind goes with the private server's next template run.
    }
}

std::string TestDatabase::conninfo() const
{
    return "dbname=" + m_name;
}

PGconn* TestDatabase::connect() const
{
    return connectTo(m_name);
}

}

/*
 * Inserts and counts rows of telva.telva_session over the caller's connection, passing each result
 * through check() before using or freeing it.
 */
#include "platform/host/session_parameters.hpp"

#include <stdexcept>

namespace host {

namespace {

// On a mismatch it frees res itself, copying the message first because the text belongs to the
// result. On success the caller still has to clear res.
void check(PGresult* res, ExecStatusType expected)
{
    if (PQresultStatus(res) != expected) {
        std::string message = PQresultErrorMessage(res);
        PQclear(res);
        throw std::runtime_error(message);
    }
}

}

void writeSessionParameters(PGconn* conn, const std::vector<std::pair<std::string, std::string>>& parameters)
{
    int order = 0;
    for (const auto& [name, value] : parameters) {
        std::string rowName = "*BDE*" + name;
        // Numbering starts at 1 and travels as text, which the statement casts to numeric.
        std::string number = std::to_string(++order);
        const char* values[] = {rowName.c_str(), number.c_str(), value.c_str()};
        PGresult* res = PQexecParams(conn,
            "insert into telva.telva_session (name, n_value, c_value) values ($1, $2::numeric, $3)",
            3, nullptr, values, nullptr, nullptr, 0);
        check(res, PGRES_COMMAND_OK);
        PQclear(res);
    }
}

int countSessionParameters(PGconn* conn)
{
    PGresult* res = PQexec(conn, "select count(*) from telva.telva_session where name like '*BDE*%'");
    check(res, PGRES_TUPLES_OK);
    int count = std::atoi(PQgetvalue(res, 0, 0));
    PQclear(res);
    return count;
}

}

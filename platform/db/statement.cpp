#include "platform/db/statement.hpp"

#include "platform/db/detail/bound_values.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"

#include <cstdlib>

namespace db {

Statement::Statement(Database& database, std::string_view sql)
    : m_database(&database), m_statement(sql), m_result(nullptr, detail::clearResult)
{
    ParsedSql parsed = parseSql(sql);
    m_text = std::move(parsed.text);
    m_params.reset(parsed.names);
    m_database->registerClient(this);
}

Statement::~Statement()
{
    try {
        deallocate();
    } catch (...) {
        // Cleanup only.
    }
    if (m_database)
        m_database->unregisterClient(this);
}

std::int64_t Statement::execute()
{
    if (!m_database)
        throw UsageError("Statement without a database");
    PGconn* connection = m_database->connectionForStatement();
    m_result.reset();
    m_row = 0;
    const detail::BoundValues bound(m_params);
    if (m_name.empty()) {
        const std::string name = "db_stmt_" + std::to_string(m_database->nextObjectId());
        PGresult* prepared = PQprepare(connection, name.c_str(), m_text.c_str(), bound.count(),
                                       bound.types.data());
        if (!prepared || PQresultStatus(prepared) != PGRES_COMMAND_OK)
            m_database->raise(prepared, m_statement);
        PQclear(prepared);
        m_name = name;
        m_columns.clear();
    }
    PGresult* result = PQexecPrepared(connection, m_name.c_str(), bound.count(), bound.values.data(),
                                      nullptr, nullptr, 0);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        m_database->raise(result, m_statement);
    m_result.reset(result);
    if (m_columns.count() == 0 && PQnfields(result) > 0)
        m_columns.load(result);
    const char* tuples = PQcmdTuples(result);
    return tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
}

int Statement::rowCount() const
{
    return m_result ? PQntuples(m_result.get()) : 0;
}

bool Statement::next()
{
    if (m_row < rowCount())
        ++m_row;
    return m_row < rowCount();
}

void Statement::requireRow() const
{
    if (eof())
        throw UsageError("The statement has no current row");
}

ResultRow Statement::row() const
{
    requireRow();
    return ResultRow(m_result.get(), m_row, m_columns);
}

ResultRow Statement::row(int index) const
{
    if (index < 0 || index >= rowCount())
        throw UsageError("Row index out of range: " + std::to_string(index));
    return ResultRow(m_result.get(), index, m_columns);
}

ResultField Statement::field(int index) const
{
    return row().field(index);
}

ResultField Statement::fieldByName(std::string_view name) const
{
    requireRow();
    const int index = m_columns.require(name);
    return ResultField(m_result.get(), m_row, index, m_columns[index]);
}

std::string_view Statement::raw(int index) const
{
    return std::string_view(PQgetvalue(m_result.get(), m_row, index),
                            std::size_t(PQgetlength(m_result.get(), m_row, index)));
}

bool Statement::isNull(int index) const
{
    return PQgetisnull(m_result.get(), m_row, index) != 0;
}

void Statement::deallocate()
{
    m_result.reset();
    if (m_name.empty())
        return;
    const std::string sql = "DEALLOCATE " + m_name;
    m_name.clear();
    if (!m_database || !m_database->connected())
        return;
    if (m_database->streaming() || PQtransactionStatus(m_database->handle()) == PQTRANS_INERROR) {
        m_database->runLater(sql);
        return;
    }
    try {
        PQclear(m_database->runPlain(sql, sql));
    } catch (const DatabaseError&) {
        // Gone with its session already.
    }
}

void Statement::databaseClosing()
{
    deallocate();
}

void Statement::databaseDestroyed()
{
    m_result.reset();
    m_name.clear();
    m_database = nullptr;
}

}

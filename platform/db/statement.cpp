/*
 * Runs a prepared statement on a database connection and walks through its rows. execute binds,
 * prepares on first use and takes the result; executeAhead sends many executions in one pipeline
 * and keeps their results until useAhead makes one of them current. An empty m_name means not
 * prepared, and deallocate returns to that state, so the next execution prepares again. Starting
 * an execution drops the results of the last one, and rows or fields handed out from them end with
 * it.
 */
#include "platform/db/statement.hpp"

#include "platform/db/detail/bound_values.hpp"
#include "platform/db/detail/cleanup.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"

#include <cstdlib>
#include <exception>

namespace db {

Statement::Statement(Database& database, std::string_view sql)
    : m_database(&database), m_statement(sql)
{
    // m_text, with its placeholders, goes to the server; m_statement keeps the text as written for
    // error messages.
    ParsedSql parsed = parseSql(sql);
    m_text = std::move(parsed.text);
    m_params.reset(parsed.names);
    m_database->registerClient(this);
}

Statement::~Statement()
{
    // An exception must not leave a destructor. The client is unregistered last because deallocate
    // still needs the database.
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
    PGconn* connection = startExecution();
    const detail::BoundValues bound(m_params);
    prepare(connection, bound);
    // The null formats and the final 0 ask libpq for text in both directions, which the field
    // readers expect.
    detail::ResultPtr result(PQexecPrepared(connection, m_name.c_str(), bound.count(), bound.values.data(),
                                            nullptr, nullptr, 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        m_database->raise(std::move(result), m_statement);
    takeResult(std::move(result));
    const char* tuples = PQcmdTuples(m_result.get());
    // libpq gives the count as text, and an empty one for commands that count nothing, such as
    // CREATE TABLE; those return 0.
    return tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
}

// The connection for a new execution; the results of the last one go.
PGconn* Statement::startExecution()
{
    if (!m_database)
        throw UsageError("Statement without a database");
    // The connection comes first: if getting it throws, the previous result is still in place.
    PGconn* connection = m_database->connectionForStatement();
    m_result.reset();
    m_ahead.clear();
    m_row = 0;
    return connection;
}

// Needs bound parameters, since their types are sent along with the text. Later executions return
// at once and send values only.
void Statement::prepare(PGconn* connection, const detail::BoundValues& bound)
{
    if (!m_name.empty())
        return;
    const std::string name = "db_stmt_" + std::to_string(m_database->nextObjectId());
    detail::ResultPtr prepared(PQprepare(connection, name.c_str(), m_text.c_str(), bound.count(), bound.types.data()));
    if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
        m_database->raise(std::move(prepared), m_statement);
    // The name is kept only after the server has accepted the statement, so a failed attempt is
    // tried again in full. Clearing the columns makes the next result load them anew.
    m_name = name;
    m_columns.clear();
}

void Statement::takeResult(detail::ResultPtr result)
{
    m_result = std::move(result);
    m_row = 0;
    // Columns are loaded once per preparation, not for each execution.
    if (m_columns.count() == 0 && PQnfields(m_result.get()) > 0)
        m_columns.load(m_result.get());
}

// Binds and sends count executions without waiting for each answer. It is all or nothing: either
// every result is stored in m_ahead or an error is thrown and none is.
void Statement::executeAhead(int count, const std::function<void(int)>& bind)
{
    PGconn* connection = startExecution();
    if (count <= 0)
        return;
    // The first values are bound early because prepare needs their types, and it must run before
    // the pipeline opens, as libpq refuses PQprepare in pipeline mode.
    bind(0);
    prepare(connection, detail::BoundValues(m_params));
    if (!PQenterPipelineMode(connection))
        m_database->raise(nullptr, m_statement);

    std::exception_ptr bindError;
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            try {
                bind(i);
            } catch (...) {
                // The error is held back until the executions already sent are read and the
                // pipeline is closed; throwing here would leave the connection in pipeline mode.
                bindError = std::current_exception();
                break;
            }
        }
        const detail::BoundValues bound(m_params);
        if (!PQsendQueryPrepared(connection, m_name.c_str(), bound.count(), bound.values.data(), nullptr,
                                 nullptr, 0))
            break;
        ++sent;
    }

    // Every execution answers with its result and a null; the sync closes the batch. A
    // failed execution aborts the ones after it up to the sync.
    detail::ResultPtr firstError;
    bool synced = PQpipelineSync(connection) == 1;
    int nulls = 0;
    std::vector<detail::ResultPtr> results;
    results.reserve(std::size_t(sent));
    while (synced) {
        detail::ResultPtr result(PQgetResult(connection));
        if (!result) {
            // With 3 sent, 3 nulls are normal and the sync follows. A fourth means the sync will
            // not come, and stopping there avoids an endless loop.
            if (PQstatus(connection) == CONNECTION_BAD || ++nulls > sent)
                break;
            continue;
        }
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_PIPELINE_SYNC)
            break;
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
            results.push_back(std::move(result));
        else if (status == PGRES_FATAL_ERROR && !firstError)
            firstError = std::move(result);
    }
    // Comes after the reading loop, because libpq does not leave pipeline mode while results are
    // waiting.
    if (PQstatus(connection) != CONNECTION_BAD)
        PQexitPipelineMode(connection);

    // Executions aborted after a failure add nothing to results, so the count falls short. An
    // error from bind goes ahead of one from the server.
    const bool complete = !firstError && !bindError && int(results.size()) == sent && sent == count;
    if (!complete) {
        if (bindError)
            std::rethrow_exception(bindError);
        m_database->raise(std::move(firstError), m_statement);
    }
    for (detail::ResultPtr& result : results) {
        if (m_columns.count() == 0 && PQnfields(result.get()) > 0)
            m_columns.load(result.get());
        m_ahead.push_back(std::move(result));
    }
}

void Statement::useAhead(int i)
{
    if (i < 0 || i >= aheadCount() || !m_ahead[std::size_t(i)])
        throw UsageError("No result ahead at " + std::to_string(i));
    // The result is moved out, so each one can be used once; a second call with the same index
    // throws.
    takeResult(std::move(m_ahead[std::size_t(i)]));
}

int Statement::rowCount() const
{
    return m_result ? PQntuples(m_result.get()) : 0;
}

bool Statement::next()
{
    // The row stops one past the last. With 2 rows, next() gives true, then false, and stays
    // false.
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

// Reads any row without moving the current one.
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
    return row().fieldByName(name);
}

// Without row()'s check: hot loops read values they know are there.
std::string_view Statement::raw(int index) const
{
    return ResultRow(m_result.get(), m_row, m_columns).raw(index);
}

// Like raw(), skips the row check; the caller must know that a current row exists.
bool Statement::isNull(int index) const
{
    return ResultRow(m_result.get(), m_row, m_columns).isNull(index);
}

void Statement::deallocate()
{
    m_result.reset();
    m_ahead.clear();
    if (m_name.empty())
        return;
    const std::string sql = "DEALLOCATE " + m_name;
    // Cleared before talking to the server, so a failure below cannot lead to a second DEALLOCATE.
    // Without a connection nothing is sent, since prepared statements end with their session.
    m_name.clear();
    if (!m_database || !m_database->connected())
        return;
    // A failed transaction rejects commands until it is rolled back, and a connection busy
    // streaming cannot take one, so the cleanup waits.
    if (m_database->streaming() || PQtransactionStatus(m_database->handle()) == PQTRANS_INERROR) {
        m_database->runLater(sql);
        return;
    }
    detail::runCleanup(m_database->handle(), sql);
}

// The database pointer stays, so the statement can be executed again and is then prepared under a
// new name.
void Statement::databaseClosing()
{
    deallocate();
}

void Statement::databaseDestroyed()
{
    m_result.reset();
    m_ahead.clear();
    m_name.clear();
    // From here on execution throws UsageError and the destructor skips unregistering, so the
    // destroyed database is not touched.
    m_database = nullptr;
}

}

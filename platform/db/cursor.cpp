/*
 * Reads a query's rows forward, holding one batch at a time in m_batch with m_row as the place in
 * it. In ServerCursor mode open() declares the cursor and fetch() replaces the batch whenever
 * next() runs off its end; in SingleRow mode readSingleRow() makes each arriving row a batch of
 * one. The cursor registers with its Database, which reports closing, destruction and the end of
 * transactions through the DatabaseClient callbacks. Those callbacks and close() share m_active,
 * m_lost and m_withHold, which decide whether the server still has something to release.
 */
#include "platform/db/cursor.hpp"

#include "platform/db/detail/bound_values.hpp"
#include "platform/db/detail/cleanup.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"

namespace db {

Cursor::Cursor(Database& database, std::string_view sql, CursorMode mode)
    : m_database(&database), m_statement(sql), m_mode(mode)
{
    // m_text is what the server runs, while m_statement keeps the SQL as the caller gave it and
    // accompanies each run and error.
    ParsedSql parsed = parseSql(sql);
    m_text = std::move(parsed.text);
    m_params.reset(parsed.names);
    m_database->registerClient(this);
}

Cursor::~Cursor()
{
    try {
        close();
    } catch (...) {
        // Cleanup only.
    }
    if (m_database)
        m_database->unregisterClient(this);
}

void Cursor::setBatchSize(int rows)
{
    if (rows < 1)
        throw UsageError("Cursor batch size must be at least 1");
    m_batchSize = rows;
}

void Cursor::open()
{
    if (!m_database)
        throw UsageError("Cursor without a database");
    // Must come before the resets below: close() still needs the previous opening's m_lost,
    // m_withHold and m_cursorName to decide how to release it.
    close();
    m_rowNumber = 0;
    m_lost = false;
    m_exhausted = false;
    // The columns are loaded only while their count is 0, so without this a reopened cursor would
    // keep the old ones.
    m_columns.clear();
    if (m_mode == CursorMode::SingleRow) {
        PGconn* connection = m_database->connectionForStatement();
        m_serial = m_database->currentTransaction();
        const detail::BoundValues bound(m_params);
        if (!PQsendQueryParams(connection, m_text.c_str(), bound.count(), bound.types.data(),
                               bound.values.data(), nullptr, nullptr, 0))
            m_database->raise(nullptr, m_statement);
        // libpq accepts this only after the send and before the first PQgetResult(); otherwise the
        // whole result would be collected in memory.
        PQsetSingleRowMode(connection);
        m_database->beginStream(this);
        m_active = true;
        m_eof = false;
        readSingleRow();
        return;
    }
    m_serial = m_database->currentTransaction();
    // Serial 0 stands for no open transaction. PostgreSQL refuses a cursor without hold there.
    m_withHold = m_serial == 0;
    m_cursorName = "db_cursor_" + std::to_string(m_database->nextObjectId());
    const std::string declare = "DECLARE " + m_cursorName + " NO SCROLL CURSOR"
        + (m_withHold ? " WITH HOLD" : "") + " FOR " + m_text;
    m_database->run(declare, m_params, m_statement);
    m_active = true;
    m_eof = false;
    fetch();
}

// Gets the next batch and stands on its first row. A batch shorter than asked for proves the end:
// 1000 rows at 400 arrive as 400, 400 and 200, and no fourth fetch is sent. With 800 rows the
// third fetch returns none and sets m_eof.
void Cursor::fetch()
{
    if (m_lost)
        throw UsageError("The cursor ended with the transaction in which it was opened");
    const std::string sql = "FETCH FORWARD " + std::to_string(m_batchSize) + " FROM " + m_cursorName;
    m_batch.reset();  // the previous batch goes before the next arrives: constant memory
    m_batch = m_database->runPlain(sql, m_statement);
    if (m_columns.count() == 0)
        m_columns.load(m_batch.get());
    m_row = 0;
    const int rows = PQntuples(m_batch.get());
    if (rows < m_batchSize)
        m_exhausted = true;
    if (rows == 0)
        m_eof = true;
    else
        ++m_rowNumber;
}

// Takes one result from libpq. Each row comes as PGRES_SINGLE_TUPLE, and a final PGRES_TUPLES_OK
// without rows closes the stream; it still describes the columns, so an empty query has them too.
// No result at all counts as a fatal error.
void Cursor::readSingleRow()
{
    PGconn* connection = m_database->handle();
    detail::ResultPtr result(PQgetResult(connection));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_SINGLE_TUPLE) {
        if (m_columns.count() == 0)
            m_columns.load(result.get());
        m_batch = std::move(result);
        m_row = 0;
        ++m_rowNumber;
        return;
    }
    // The end of the rows, or an error: either way the stream is over.
    if (status == PGRES_TUPLES_OK && m_columns.count() == 0)
        m_columns.load(result.get());
    // libpq takes no new command until PQgetResult() has returned null, so the rest is drained
    // before the connection is given back.
    while (detail::ResultPtr rest{PQgetResult(connection)})
        ;
    endStream();
    m_eof = true;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        m_batch.reset();
        // Cleared before raise() throws, so a later close() only drops the batch and does not
        // touch the connection.
        m_active = false;
        m_database->raise(std::move(result), m_statement);
    }
    // Keep an empty result, so that column lookups still answer.
    m_batch = std::move(result);
    m_row = 0;
}

void Cursor::endStream()
{
    if (m_database)
        m_database->endStream(this);
}

bool Cursor::next()
{
    if (!m_active || m_eof)
        return false;
    if (m_mode == CursorMode::SingleRow) {
        readSingleRow();
        return !m_eof;
    }
    if (++m_row < PQntuples(m_batch.get())) {
        ++m_rowNumber;
        return true;
    }
    if (m_exhausted) {
        m_eof = true;
        // Steps back onto the last row, so m_row never stays past the batch; raw() and isNull()
        // use it unchecked.
        m_row = PQntuples(m_batch.get()) - 1;
        return false;
    }
    fetch();
    return !m_eof;
}

void Cursor::close()
{
    if (!m_active) {
        m_batch.reset();
        return;
    }
    // Set before any server work, so a second close() merely drops the batch, even if this one
    // fails midway.
    m_active = false;
    m_eof = true;
    m_batch.reset();
    if (!m_database || !m_database->connected())
        return;
    if (m_mode == CursorMode::SingleRow) {
        PGconn* connection = m_database->handle();
        if (m_database->streaming()) {
            // Cancelling spares the transfer of the unread rows; the loop after it must still
            // consume what is left, the cancellation's error included.
            if (PGcancel* cancel = PQgetCancel(connection)) {
                char error[256];
                PQcancel(cancel, error, sizeof error);
                PQfreeCancel(cancel);
            }
            while (detail::ResultPtr rest{PQgetResult(connection)})
                ;
            endStream();
        }
        return;
    }
    if (m_lost)
        return;  // the server dropped it with its transaction
    const std::string sql = "CLOSE " + m_cursorName;
    PGconn* connection = m_database->handle();
    if (m_database->streaming() || PQtransactionStatus(connection) == PQTRANS_INERROR) {
        // A failed transaction refuses every statement; a hold cursor outlives it and
        // goes when the connection is free again.
        if (m_withHold)
            m_database->runLater(sql);
        // A cursor without hold is not queued, since the server drops it when its transaction
        // ends.
        return;
    }
    detail::runCleanup(connection, sql);
}

void Cursor::databaseClosing()
{
    close();
}

void Cursor::databaseDestroyed()
{
    // Nothing is sent to the server here. The null pointer makes the destructor skip
    // unregisterClient() and a later open() throw.
    m_active = false;
    m_batch.reset();
    m_database = nullptr;
}

void Cursor::transactionEnded(std::uint64_t serial, bool committed)
{
    (void)committed;
    // Hold cursors and other transactions' cursors are unaffected. Rows already in the batch stay
    // readable; the next fetch() throws, and close() sends no CLOSE.
    if (m_active && m_mode == CursorMode::ServerCursor && !m_withHold && serial == m_serial)
        m_lost = true;
}

void Cursor::requireRow() const
{
    if (!m_active || m_eof || !m_batch)
        throw UsageError("The cursor has no current row");
}

ResultRow Cursor::row() const
{
    requireRow();
    return ResultRow(m_batch.get(), m_row, m_columns);
}

int Cursor::batchRows() const
{
    // Gives 0 when closed or at the end, so rowInBatch() then refuses every index.
    return m_active && !m_eof && m_batch ? PQntuples(m_batch.get()) : 0;
}

ResultRow Cursor::rowInBatch(int index) const
{
    if (index < 0 || index >= batchRows())
        throw UsageError("Row " + std::to_string(index) + " is not in the cursor's batch");
    return ResultRow(m_batch.get(), index, m_columns);
}

ResultField Cursor::field(int index) const
{
    return row().field(index);
}

ResultField Cursor::fieldByName(std::string_view name) const
{
    return row().fieldByName(name);
}

// Without row()'s check: hot loops read values they know are there.
std::string_view Cursor::raw(int index) const
{
    return ResultRow(m_batch.get(), m_row, m_columns).raw(index);
}

bool Cursor::isNull(int index) const
{
    return ResultRow(m_batch.get(), m_row, m_columns).isNull(index);
}

}

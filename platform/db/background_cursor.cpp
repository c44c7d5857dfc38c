/*
 * Runs one query on a second connection in a thread of its own and hands its rows to the reader in
 * batches. open() copies connection options, parameters and their types, then starts fetchLoop;
 * the thread fills a bounded queue in `Shared`, and eof() and next() draw from it, waiting when it
 * is empty. A failure in the thread is stored and raised in the reader once the queue is drained.
 * close() stops and joins the thread before the shared state goes. The snapshot functions let the
 * cursor see the same data as another open transaction.
 */
#include "platform/db/background_cursor.hpp"

#include "platform/db/detail/bound_values.hpp"
#include "platform/db/detail/result_error.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"
#include "platform/db/statement.hpp"

#include <memory>
#include <new>
#include <vector>

namespace db {

namespace {

// Passes a good result through and raises anything else as an error that names the statement. A
// null result counts as fatal, since libpq gives one when it could not build a result at all.
detail::ResultPtr checked(PGconn* connection, detail::ResultPtr result, const std::string& statement)
{
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        detail::throwResultError(result.get(), connection, statement);
    return result;
}

// An empty result with the columns of `row`, to gather rows into.
detail::ResultPtr emptyBatchLike(PGconn* connection, const PGresult* row)
{
    detail::ResultPtr batch(PQmakeEmptyPGresult(connection, PGRES_TUPLES_OK));
    const int fields = PQnfields(row);
    std::vector<PGresAttDesc> columns(static_cast<std::size_t>(fields));
    for (int f = 0; f < fields; ++f)
        columns[std::size_t(f)] = PGresAttDesc{PQfname(row, f), PQftable(row, f), PQftablecol(row, f),
                                               PQfformat(row, f), PQftype(row, f), PQfsize(row, f), PQfmod(row, f)};
    // Null also covers a failed allocation above; the attributes are copied into the batch, so
    // `columns` and the source row may go afterwards.
    if (!batch || !PQsetResultAttrs(batch.get(), fields, columns.data()))
        throw std::bad_alloc();
    return batch;
}

// The one row of `row` as row `at` of `batch`.
void appendRow(PGresult* batch, int at, const PGresult* row)
{
    const int fields = PQnfields(row);
    for (int f = 0; f < fields; ++f) {
        // The length -1 is libpq's mark for SQL NULL; an empty string has length 0 and so stays
        // distinct from it.
        const bool null = PQgetisnull(row, 0, f) != 0;
        if (!PQsetvalue(batch, at, f, null ? nullptr : PQgetvalue(row, 0, f), null ? -1 : PQgetlength(row, 0, f)))
            throw std::bad_alloc();
    }
}

}

// The identifier can be imported only while the exporting transaction is still open, so the caller
// must keep it open until the cursor has taken the snapshot.
std::string exportSnapshot(Database& database)
{
    if (!database.inTransaction())
        throw UsageError("A snapshot is exported from an open transaction");
    Statement exported(database, "SELECT pg_export_snapshot() AS snapshot");
    exported.execute();
    return std::string(exported.raw(0));
}

// The only state both threads change; every access to its fields is made under `mutex`, and
// `changed` is notified when the queue or one of the flags has moved.
struct BackgroundCursor::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<detail::ResultPtr> batches;
    bool done = false;  // no batch will come after those in the queue
    bool stop = false;  // the reader let go: the thread ends at its next step
    std::exception_ptr error;
    PGcancel* cancel = nullptr;
};

// Keeps a pointer to `like`, which must therefore still exist at open(). The text sent to the
// server comes from the parser, while the SQL as given is kept for error messages.
BackgroundCursor::BackgroundCursor(const Database& like, std::string_view sql) : m_like(&like), m_statement(sql)
{
    ParsedSql parsed = parseSql(sql);
    m_text = std::move(parsed.text);
    m_params.reset(parsed.names);
}

BackgroundCursor::~BackgroundCursor()
{
    try {
        close();
    } catch (...) {
        // Cleanup only.
    }
}

void BackgroundCursor::setBatchSize(int rows)
{
    if (rows < 1)
        throw UsageError("BackgroundCursor batch size must be at least 1");
    m_batchSize = rows;
}

// Settings are gathered here and applied in the thread, so they must be added before open().
void BackgroundCursor::setSetting(std::string name, std::string value)
{
    m_settings.emplace_back(std::move(name), std::move(value));
}

void BackgroundCursor::open()
{
    // Reopening first ends the earlier run, because its thread still reads the members that are
    // rewritten below.
    close();
    if (!m_like->connected())
        throw UsageError("BackgroundCursor needs a connected database to connect like");
    m_keywords.clear();
    m_values.clear();
    if (PQconninfoOption* options = PQconninfo(m_like->handle())) {
        // Options without a value are left out, so libpq falls back on its own defaults for them.
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (o->val && *o->val) {
                m_keywords.emplace_back(o->keyword);
                m_values.emplace_back(o->val);
            }
        PQconninfoFree(options);
    }
    const detail::BoundValues bound(m_params);
    // Texts and types are copied in the same order, one entry per parameter, so the thread never
    // touches `m_params` or the original connection.
    m_bound.clear();
    m_types = bound.types;
    for (const Param::Bound& value : bound.bound)
        m_bound.push_back(value.text);
    // Must exist before the thread starts, as fetchLoop dereferences it at once.
    m_shared = std::make_unique<Shared>();
    m_columns.clear();
    m_batch.reset();
    m_row = 0;
    m_started = false;
    m_eof = false;
    m_thread = std::thread(&BackgroundCursor::fetchLoop, this);
    m_active = true;
}

// The thread: connect, run the query, gather its rows into batches while the reader keeps up.
void BackgroundCursor::fetchLoop()
{
    Shared& shared = *m_shared;
    PGconn* connection = nullptr;
    // No exception may leave the thread's function, which would end the process; all are caught
    // below and kept for the reader.
    try {
        std::vector<const char*> keywords;
        std::vector<const char*> values;
        for (std::size_t i = 0; i < m_keywords.size(); ++i) {
            keywords.push_back(m_keywords[i].c_str());
            values.push_back(m_values[i].c_str());
        }
        // libpq reads both lists up to a null keyword.
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        connection = PQconnectdbParams(keywords.data(), values.data(), 0);
        if (!connection || PQstatus(connection) != CONNECTION_OK) {
            std::string message =
                detail::trimmedMessage(connection ? PQerrorMessage(connection) : "out of memory");
            // The message reaches the reader and perhaps a log, so the password is masked in it
            // first.
            for (std::size_t i = 0; i < m_keywords.size(); ++i)
                if (m_keywords[i] == "password")
                    detail::hideSecret(message, m_values[i]);
            throw ConnectionLost("08001", "Cannot connect to the database: " + message);
        }
        PQsetNoticeReceiver(connection, detail::swallowNotice, nullptr);
        {
            // Testing `stop` and publishing the cancel handle under one lock closes the gap
            // between them: stopThread either finds a handle to cancel with, or has set `stop` in
            // time to be seen here. While the connection is still being made there is no handle,
            // so closing waits for that attempt.
            const std::lock_guard lock(shared.mutex);
            if (shared.stop)
                throw SilentAbort();
            shared.cancel = PQgetCancel(connection);
        }
        if (m_snapshot.empty()) {
            checked(connection, detail::ResultPtr(PQexec(connection, "BEGIN READ ONLY")), "BEGIN READ ONLY");
        } else {
            // As the first statement of its transaction, as the server requires.
            const char* begin = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
            checked(connection, detail::ResultPtr(PQexec(connection, begin)), begin);
            // SET takes no bound parameters, so the identifier is quoted into the text.
            const std::unique_ptr<char, decltype(&PQfreemem)> literal(
                PQescapeLiteral(connection, m_snapshot.data(), m_snapshot.size()), &PQfreemem);
            if (!literal)
                throw std::bad_alloc();
            const std::string set = "SET TRANSACTION SNAPSHOT " + std::string(literal.get());
            checked(connection, detail::ResultPtr(PQexec(connection, set.c_str())), set);
        }
        for (const auto& [name, value] : m_settings) {
            // set_config accepts bound values where SET does not; its third argument, true, limits
            // the setting to this transaction.
            const char* setting[] = {name.c_str(), value.c_str()};
            checked(connection,
                    detail::ResultPtr(PQexecParams(connection, "SELECT set_config($1, $2, true)", 2, nullptr, setting,
                                                   nullptr, nullptr, 0)),
                    "SET LOCAL " + name);
        }
        // The pointers refer to strings in `m_bound`, which stay unchanged while the thread runs;
        // a null pointer sends SQL NULL.
        std::vector<const char*> bound;
        for (const auto& value : m_bound)
            bound.push_back(value ? value->c_str() : nullptr);
        // The query runs to its end in one execution, row by row, rather than through a cursor:
        // the server plans no parallel workers for a cursor, whose rows it may be asked for
        // piecemeal. The rows are gathered into results of batchSize() rows for the reader.
        if (!PQsendQueryParams(connection, m_text.c_str(), int(bound.size()), m_types.data(), bound.data(), nullptr,
                               nullptr, 0)
            || !PQsetSingleRowMode(connection))
            throw ConnectionLost("08006", detail::trimmedMessage(PQerrorMessage(connection)));
        // Waits while the queue holds BatchesAhead batches, which bounds the memory used when the
        // reader is slower than the server. False means that the reader let go and fetching must
        // end.
        const auto push = [&](detail::ResultPtr batch) {
            std::unique_lock lock(shared.mutex);
            shared.changed.wait(lock, [&] { return shared.stop || shared.batches.size() < BatchesAhead; });
            if (shared.stop)
                return false;
            shared.batches.push_back(std::move(batch));
            lock.unlock();
            shared.changed.notify_all();
            return true;
        };
        detail::ResultPtr batch;
        int rows = 0;
        bool pushed = false;
        bool stopped = false;
        while (!stopped) {
            // Null marks the end of the whole command, after the closing result handled below.
            detail::ResultPtr result(PQgetResult(connection));
            if (!result)
                break;
            if (PQresultStatus(result.get()) != PGRES_SINGLE_TUPLE) {
                // The end of the rows, with the columns also when there was none.
                result = checked(connection, std::move(result), m_statement);
                // Only a query without rows gets here with nothing pushed and nothing gathered.
                // Its empty result is queued so that the reader still learns the columns.
                if (!pushed && !batch && PQresultStatus(result.get()) == PGRES_TUPLES_OK) {
                    stopped = !push(std::move(result));
                    pushed = true;
                }
                continue;
            }
            if (!batch) {
                batch = emptyBatchLike(connection, result.get());
                rows = 0;
            }
            // `rows` is both the index for the new row and, after the increment, the number
            // gathered.
            appendRow(batch.get(), rows++, result.get());
            // With a batch size of 100, 250 rows give two batches here and the last 50 after the
            // loop. The move leaves `batch` null, so the next row starts a new one.
            if (rows == m_batchSize) {
                stopped = !push(std::move(batch));
                pushed = true;
            }
        }
        if (batch && !stopped)
            push(std::move(batch));
    } catch (...) {
        // Rows gathered but not yet pushed are lost with the error; batches already in the queue
        // remain for the reader.
        const std::lock_guard lock(shared.mutex);
        shared.error = std::current_exception();
    }
    {
        // The handle is freed and cleared under the lock because stopThread may be about to use
        // it. `done` is set after the error, so a reader woken by it finds the error in place.
        const std::lock_guard lock(shared.mutex);
        if (shared.cancel)
            PQfreeCancel(shared.cancel);
        shared.cancel = nullptr;
        shared.done = true;
    }
    shared.changed.notify_all();
    // Ending the connection ends its read-only transaction and the cursor with it.
    if (connection)
        PQfinish(connection);
}

// Replaces the current batch with the next one and goes to its first row. False means a normal
// end; a stored error is raised only after every queued batch was taken.
bool BackgroundCursor::takeBatch()
{
    Shared& shared = *m_shared;
    std::unique_lock lock(shared.mutex);
    shared.changed.wait(lock, [&] { return !shared.batches.empty() || shared.done; });
    if (!shared.batches.empty()) {
        m_batch = std::move(shared.batches.front());
        shared.batches.pop_front();
        ++m_batches;
        lock.unlock();
        // Wakes the thread if it was waiting for room in the queue.
        shared.changed.notify_all();
        m_row = 0;
        return true;
    }
    if (shared.error) {
        // Set before raising, so the error is reported once and later calls simply find the end.
        m_eof = true;
        std::rethrow_exception(shared.error);
    }
    return false;
}

bool BackgroundCursor::eof()
{
    if (!m_active)
        return true;
    // The first call waits for the first batch and loads the columns from it; later batches are
    // read with the same columns.
    if (!m_started) {
        m_started = true;
        if (takeBatch()) {
            m_columns.load(m_batch.get());
            m_eof = PQntuples(m_batch.get()) == 0;
        } else {
            m_eof = true;
        }
    }
    return m_eof;
}

bool BackgroundCursor::next()
{
    if (eof())
        return false;
    // The cursor already stands on the first row after opening, so the loop is eof(), use the row,
    // next(). In a batch of 3 the index goes 0, 1, 2, and the step to 3 asks for another batch.
    if (++m_row < PQntuples(m_batch.get()))
        return true;
    while (takeBatch())
        if (PQntuples(m_batch.get()) > 0)
            return true;
    m_eof = true;
    return false;
}

int BackgroundCursor::fieldCount()
{
    // Called for its effect: it brings in the first batch, without which no column is known. The
    // columns stay readable after close().
    eof();
    return m_columns.count();
}

int BackgroundCursor::indexOf(std::string_view name)
{
    eof();
    return m_columns.indexOf(name);
}

void BackgroundCursor::requireRow()
{
    if (eof())
        throw UsageError("The background cursor has no current row");
}

ResultRow BackgroundCursor::row()
{
    requireRow();
    return ResultRow(m_batch.get(), m_row, m_columns);
}

int BackgroundCursor::batchRows() const
{
    // Does not wait or fetch: it gives 0 until eof() or a similar call has loaded the first batch.
    return m_active && !m_eof && m_batch ? PQntuples(m_batch.get()) : 0;
}

ResultRow BackgroundCursor::rowInBatch(int index) const
{
    if (index < 0 || index >= batchRows())
        throw UsageError("Row " + std::to_string(index) + " is not in the background cursor's batch");
    return ResultRow(m_batch.get(), index, m_columns);
}

std::string_view BackgroundCursor::raw(int index)
{
    requireRow();
    // The view points into the current batch, so it ends when next() moves to another batch or the
    // cursor is closed or reopened.
    return std::string_view(PQgetvalue(m_batch.get(), m_row, index),
                            std::size_t(PQgetlength(m_batch.get(), m_row, index)));
}

bool BackgroundCursor::isNull(int index)
{
    requireRow();
    return PQgetisnull(m_batch.get(), m_row, index) != 0;
}

void BackgroundCursor::stopThread()
{
    if (!m_thread.joinable())
        return;
    {
        // Covers only the flag and the cancel request. The join has to come after the lock is
        // released, since the thread needs the same mutex to finish.
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        // A fetch in the server ends now rather than after its batch.
        if (m_shared->cancel && !m_shared->done) {
            char error[256];
            PQcancel(m_shared->cancel, error, sizeof error);
        }
    }
    m_shared->changed.notify_all();
    m_thread.join();
}

void BackgroundCursor::close()
{
    if (!m_active)
        return;
    m_active = false;
    m_eof = true;
    // The thread works through a reference to `Shared`, so it must be joined before that is
    // released below.
    stopThread();
    m_batch.reset();
    m_shared.reset();
}

}

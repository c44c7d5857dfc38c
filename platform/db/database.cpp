/*
 * Holds one libpq connection, borrowed from the host or opened by its own login, and sends the
 * module's SQL over it. A statement goes through run or runPlain, which take the connection from
 * connectionForStatement: it logs in if needed, refuses while a stream is open and flushes
 * held-back writes. A failed result goes to raise, which turns it into a typed exception. The ends
 * of transactions reach the registered clients with a serial number, and cleanup statements wait
 * in a queue until the connection is idle. Callbacks to clients run over a copy of the client
 * list, because a client may unregister meanwhile.
 */
#include "platform/db/database.hpp"

#include "platform/db/detail/bound_values.hpp"
#include "platform/db/detail/case_fold.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/detail/result_error.hpp"
#include "platform/db/detail/value_text.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/param.hpp"

#include <algorithm>
#include <cstdlib>

namespace db {

namespace {

// The vector is built on first use, so a Database with static lifetime can register during
// start-up, and the vector then outlives it. The pointers are not owned: the constructor adds them
// and the destructor takes them out.
std::vector<Database*>& registry()
{
    static std::vector<Database*> databases;
    return databases;
}

// libpq's own notice receiver, which hands notices to the connection's notice processor.
// Swallowing at the receiver leaves a host's processor and its argument untouched, and the
// default receiver ignores its argument, so it can be put back faithfully.
PQnoticeReceiver defaultNoticeReceiver()
{
    static const PQnoticeReceiver receiver = [] {
        PGconn* probe = PQconnectStart("db_notice_probe_option=1");  // fails at once, offline
        // A null receiver changes nothing and just returns the current one. If no probe could be
        // allocated the result is null, which matches no real receiver, so takeHandle then leaves
        // notices alone.
        PQnoticeReceiver found = probe ? PQsetNoticeReceiver(probe, nullptr, nullptr) : nullptr;
        if (probe)
            PQfinish(probe);
        return found;
    }();
    return receiver;
}

// An absent field, or no result at all, becomes an empty string, so callers can test with empty()
// and need no null checks.
std::string field(const PGresult* result, int code)
{
    const char* text = result ? PQresultErrorField(result, code) : nullptr;
    return text ? text : "";
}


}

Database::Database(std::string databaseName) : m_name(std::move(databaseName))
{
    // Names are not checked for duplicates. When two databases share one, find returns the one
    // constructed first.
    registry().push_back(this);
}

Database::~Database()
{
    try {
        close();
    } catch (...) {
        // A destructor cannot report; the handle is let go below in any case.
    }
    // Reached with a handle only when close() threw before its dropHandle, which would have set
    // m_conn to null.
    if (m_conn) {
        if (m_owned)
            PQfinish(m_conn);
        else
            restoreNotices();
        m_conn = nullptr;
    }
    const auto clients = m_clients;
    for (DatabaseClient* client : clients)
        client->databaseDestroyed();
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Database* Database::find(std::string_view databaseName)
{
    for (Database* database : registry())
        if (!database->m_name.empty() && detail::equalsIgnoreCase(database->m_name, databaseName))
            return database;
    return nullptr;
}

void Database::setDatabaseName(std::string name)
{
    m_name = std::move(name);
}

void Database::takeHandle(PGconn* connection, bool owned)
{
    m_conn = connection;
    m_owned = owned;
    // A host that installed a receiver of its own keeps it: its argument could not be
    // given back.
    m_swallowing = PQsetNoticeReceiver(connection, nullptr, nullptr) == defaultNoticeReceiver();
    if (m_swallowing)
        PQsetNoticeReceiver(connection, detail::swallowNotice, nullptr);
    // A borrowed handle may already be inside a transaction of the host. Clearing the flag makes
    // currentTransaction adopt it under a new serial instead of reusing the number of the previous
    // connection's transaction.
    m_serialOpen = false;
    // Values are bound, but the SQL the module writes (the quoted names, the literals of its
    // own statements) is read as standard SQL only with this on: a backslash is no escape.
    const char* standard = PQparameterStatus(connection, "standard_conforming_strings");
    if (!standard || std::string_view(standard) != "on")
        detail::ResultPtr(PQexec(connection, "SET standard_conforming_strings = on"));
}

void Database::restoreNotices()
{
    // The receiver is put back only if takeHandle replaced it. Clearing the flag afterwards makes
    // a second call harmless.
    if (m_conn && m_swallowing)
        PQsetNoticeReceiver(m_conn, defaultNoticeReceiver(), nullptr);
    m_swallowing = false;
}

void Database::dropHandle()
{
    if (!m_conn)
        return;
    if (m_owned)
        PQfinish(m_conn);
    else
        restoreNotices();
    m_conn = nullptr;
    m_owned = false;
    m_stream = nullptr;
    m_serialOpen = false;
    // The queued cleanup names objects of the session being let go, so it must not run on the next
    // connection.
    m_deferred.clear();
}

void Database::attach(PGconn* connection)
{
    // The new handle is checked before the old one is closed, so a refused attach leaves the
    // present connection as it was.
    if (!connection || PQstatus(connection) != CONNECTION_OK)
        throw UsageError("Database::attach needs an open connection");
    if (m_conn)
        close();
    takeHandle(connection, false);
}

PGconn* Database::detach()
{
    // Discarding comes before the datasets close, since a statement that passes through
    // connectionForStatement would otherwise flush the held writes first.
    discardDeferredWrites();
    closeDatasets();
    PGconn* connection = m_conn;
    // The receiver must be restored while m_conn and m_owned still describe the handle; the lines
    // below clear both.
    if (connection && !m_owned)
        restoreNotices();
    m_conn = nullptr;
    m_owned = false;
    m_stream = nullptr;
    m_serialOpen = false;
    m_deferred.clear();
    return connection;
}

void Database::open()
{
    if (m_conn)
        return;
    // Passwords gathered from both possible places, to be blanked out of a connection error.
    std::vector<std::string> secrets;
    std::vector<const char*> keywords;
    std::vector<std::string> values;
    const auto server = m_params.value("SERVER NAME");
    const auto user = m_params.value("USER NAME");
    const auto password = m_params.value("PASSWORD");
    if (server && !server->empty()) {
        keywords.push_back("dbname");
        values.push_back(*server);
        // A conninfo can carry a password of its own, as in "host=h password=abc", so it is parsed
        // just to collect that value. When it does not parse, nothing is collected and the
        // connection attempt reports the error.
        if (server->find('=') != std::string::npos) {
            if (PQconninfoOption* options = PQconninfoParse(server->c_str(), nullptr)) {
                for (PQconninfoOption* o = options; o->keyword; ++o)
                    if (o->val && std::string_view(o->keyword) == "password")
                        secrets.emplace_back(o->val);
                PQconninfoFree(options);
            }
        }
    }
    if (user && !user->empty()) {
        keywords.push_back("user");
        values.push_back(*user);
    }
    if (password && !password->empty()) {
        keywords.push_back("password");
        values.push_back(*password);
        secrets.push_back(*password);
    }
    // The pointers are taken only once values is complete: a later push_back could move the
    // strings and leave earlier c_str() pointers dangling.
    std::vector<const char*> valuePointers;
    for (const auto& value : values)
        valuePointers.push_back(value.c_str());
    keywords.push_back(nullptr);
    valuePointers.push_back(nullptr);
    // The last argument 1 lets libpq expand a conninfo given as dbname. Later keywords win, so
    // USER NAME and PASSWORD override a user or password inside SERVER NAME.
    PGconn* connection = PQconnectdbParams(keywords.data(), valuePointers.data(), 1);
    if (!connection || PQstatus(connection) != CONNECTION_OK) {
        // The message is copied before PQfinish, which frees libpq's text. A failed attempt
        // normally still returns a handle, and that has to be finished too.
        std::string message = detail::trimmedMessage(connection ? PQerrorMessage(connection) : "out of memory");
        if (connection)
            PQfinish(connection);
        for (const auto& secret : secrets)
            detail::hideSecret(message, secret);
        throw ConnectionLost("08001", "Cannot connect to the database: " + message);
    }
    takeHandle(connection, true);
    // The hook runs with the handle already in place, so it can execute statements on this
    // database. If it throws, datasets it opened are closed before the login is dropped.
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            closeDatasets();
            dropHandle();
            throw;
        }
    }
}

void Database::close()
{
    discardDeferredWrites();
    closeDatasets();
    // A borrowed session lives on after this, so its leftover cursors and prepared statements are
    // released now if it is idle. An own session needs no such step, because the server frees them
    // when it ends.
    if (m_conn && !m_owned)
        runDeferred();
    dropHandle();
}

void Database::closeDatasets()
{
    const auto clients = m_clients;
    for (DatabaseClient* client : clients)
        if (std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end())
            client->databaseClosing();
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    // A failed transaction (INERROR) still counts as open, because the server waits for its
    // ROLLBACK. While a command is running libpq reports ACTIVE and cannot tell whether a
    // transaction surrounds it, so the answer then comes from m_serialOpen.
    switch (PQtransactionStatus(m_conn)) {
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR:
        return true;
    case PQTRANS_ACTIVE:
        return m_serialOpen;
    default:
        return false;
    }
}

std::uint64_t Database::currentTransaction()
{
    // With m_serial at 4, a BEGIN sent by the host gets 5 at the first call, and later calls
    // return 5 until it ends. The counter is raised before use, so 0 stays free to mean
    // autocommit.
    if (!inTransaction()) {
        m_serialOpen = false;
        return 0;
    }
    if (!m_serialOpen) {
        // Opened outside startTransaction (by the host, or a plain BEGIN): adopt it.
        ++m_serial;
        m_serialOpen = true;
    }
    return m_serial;
}

void Database::startTransaction()
{
    // Connecting comes before the check, so a transaction that afterConnect left open is noticed.
    // Held writes are flushed here as well, ahead of BEGIN and so outside the new transaction.
    connectionForStatement();
    if (inTransaction())
        throw UsageError("A transaction is already active");
    runPlain("BEGIN", "BEGIN");
    ++m_serial;
    m_serialOpen = true;
}

void Database::commit()
{
    if (!inTransaction())
        throw UsageError("No transaction is active");
    // Gives a transaction opened outside startTransaction its serial, so that transactionFinished
    // reports the right number.
    currentTransaction();
    detail::ResultPtr result;
    try {
        result = runPlain("COMMIT", "COMMIT");
    } catch (const DatabaseError&) {
        // A COMMIT that fails (a deferred constraint) ends the transaction all the same.
        if (!inTransaction())
            transactionFinished(false);
        throw;
    }
    const std::string status = PQcmdStatus(result.get());
    // PostgreSQL answers COMMIT of a failed transaction with a successful result whose tag is
    // ROLLBACK, so runPlain does not throw and the tag must be read.
    if (status == "ROLLBACK") {
        transactionFinished(false);
        throw TransactionAborted("40000",
                                 "The transaction was rolled back: an earlier statement of it failed",
                                 {}, {}, "COMMIT");
    }
    transactionFinished(true);
}

void Database::rollback()
{
    // The stream has to end first, or connectionForStatement would refuse the ROLLBACK as a
    // statement on a busy connection.
    if (m_stream)
        m_stream->databaseClosing();
    if (!inTransaction())
        throw UsageError("No transaction is active");
    // Must come before runPlain, which would otherwise flush the held writes just ahead of the
    // ROLLBACK.
    discardDeferredWrites();
    currentTransaction();
    try {
        runPlain("ROLLBACK", "ROLLBACK");
    } catch (...) {
        transactionFinished(false);
        throw;
    }
    transactionFinished(false);
}

void Database::transactionFinished(bool committed)
{
    // The serial is saved and the flag cleared before the callbacks, so every client hears the
    // same number even if one of them starts another transaction.
    const std::uint64_t serial = m_serial;
    m_serialOpen = false;
    const auto clients = m_clients;
    for (DatabaseClient* client : clients)
        if (std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end())
            client->transactionEnded(serial, committed);
    runDeferred();
}

std::int64_t Database::execute(std::string_view sql)
{
    // A string_view need not end in a null character, which PQexec requires, hence the copy.
    const std::string text(sql);
    const detail::ResultPtr result = runPlain(text, text);
    const char* tuples = PQcmdTuples(result.get());
    // PQcmdTuples gives "3" for an UPDATE of three rows and an empty string for commands without a
    // row count, such as SET, which becomes 0.
    return tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
}

DateTime Database::serverDateTime()
{
    // date_trunc cuts the fraction off instead of rounding: 10:15:30.9 gives 10:15:30, not
    // 10:15:31.
    const detail::ResultPtr result = runPlain("SELECT date_trunc('second', LOCALTIMESTAMP)", "SELECT date_trunc('second', LOCALTIMESTAMP)");
    const auto value = detail::parseServerDateTime(PQgetvalue(result.get(), 0, 0));
    if (!value)
        throw ConversionError(std::string("Unexpected server time: ") + PQgetvalue(result.get(), 0, 0));
    return *value;
}

std::string Database::currentUser()
{
    const detail::ResultPtr result = runPlain("SELECT current_user", "SELECT current_user");
    return PQgetvalue(result.get(), 0, 0);
}

void Database::registerClient(DatabaseClient* client)
{
    if (std::find(m_clients.begin(), m_clients.end(), client) == m_clients.end())
        m_clients.push_back(client);
}

void Database::unregisterClient(DatabaseClient* client)
{
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
    // Without this, a client that goes away in mid-stream would leave the connection marked busy.
    if (m_stream == client)
        m_stream = nullptr;
}

PGconn* Database::connectionForStatement()
{
    if (!m_conn)
        open();
    if (m_stream)
        throw UsageError("The connection is busy: a single-row stream is open on it, so no other "
                         "statement may run until it ends");
    // The flush sends statements itself, so it runs only after the stream check has passed.
    flushDeferredWrites();
    return m_conn;
}

void Database::setDeferredWrites(std::function<void()> flush, std::function<void()> discard)
{
    m_flushWrites = std::move(flush);
    m_discardWrites = std::move(discard);
}

void Database::clearDeferredWrites()
{
    m_flushWrites = nullptr;
    m_discardWrites = nullptr;
}

// The holder's own statement asks for the connection too: it must not flush again.
void Database::flushDeferredWrites()
{
    if (!m_flushWrites || m_flushingWrites)
        return;
    // The flush callback's own statement comes back here through connectionForStatement and
    // returns at once because of this flag. It is also cleared on an exception, or later writes
    // would never be flushed.
    m_flushingWrites = true;
    try {
        m_flushWrites();
    } catch (...) {
        m_flushingWrites = false;
        throw;
    }
    m_flushingWrites = false;
}

void Database::discardDeferredWrites()
{
    if (m_discardWrites)
        m_discardWrites();
}

detail::ResultPtr Database::run(const std::string& sql, const Params& params, const std::string& statement)
{
    PGconn* connection = connectionForStatement();
    // bound must stay alive until PQexecParams returns, because the call reads its arrays. No
    // lengths or formats are passed, so parameters travel as text, and the final 0 asks for text
    // results.
    const detail::BoundValues bound(params);
    detail::ResultPtr result(PQexecParams(connection, sql.c_str(), bound.count(), bound.types.data(),
                                          bound.values.data(), nullptr, nullptr, 0));
    // libpq returns no result when memory runs out or sending fails; that is treated as a fatal
    // error. Statuses other than the two accepted below, an empty query included, also end in
    // raise.
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        raise(std::move(result), statement);
    return result;
}

detail::ResultPtr Database::runPlain(const std::string& sql, const std::string& statement)
{
    PGconn* connection = connectionForStatement();
    detail::ResultPtr result(PQexec(connection, sql.c_str()));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        raise(std::move(result), statement);
    return result;
}

void Database::raise(detail::ResultPtr result, const std::string& statement)
{
    std::string sqlState = field(result.get(), PG_DIAG_SQLSTATE);
    std::string primary = field(result.get(), PG_DIAG_MESSAGE_PRIMARY);
    const std::string detail = field(result.get(), PG_DIAG_MESSAGE_DETAIL);
    const std::string hint = field(result.get(), PG_DIAG_MESSAGE_HINT);
    // Errors that libpq produces itself often lack the separate fields, so the text falls back to
    // the whole result message and then to the connection's last error.
    if (primary.empty())
        primary = detail::trimmedMessage(result ? PQresultErrorMessage(result.get()) : "");
    if (primary.empty() && m_conn)
        primary = detail::trimmedMessage(PQerrorMessage(m_conn));
    result.reset();
    const bool dead = m_conn && PQstatus(m_conn) == CONNECTION_BAD;
    // Class 08 holds the connection exceptions. A dead connection often yields no SQLSTATE, so
    // 08006 is filled in. An empty state is fine for compare, which then simply finds no match.
    if (dead || sqlState.compare(0, 2, "08") == 0) {
        if (sqlState.empty())
            sqlState = "08006";
        if (m_serialOpen || dead) {
            // The server is gone and took the transaction with it.
            const bool wasOpen = m_serialOpen;
            m_serialOpen = false;
            m_stream = nullptr;
            if (wasOpen) {
                const auto clients = m_clients;
                for (DatabaseClient* client : clients)
                    client->transactionEnded(m_serial, false);
            }
        }
        throw ConnectionLost(sqlState, primary, detail, hint, statement);
    }
    detail::throwServerError(sqlState, primary, detail, hint, statement);
}

namespace detail {

void swallowNotice(void*, const PGresult*) {}

std::string trimmedMessage(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

void hideSecret(std::string& text, const std::string& secret)
{
    if (secret.empty())
        return;
    // The search resumes after the three stars just written. With the secret "*", starting again
    // at the same place would find the inserted stars and never end.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
}

void throwServerError(const std::string& sqlState, const std::string& primary, const std::string& detail,
                      const std::string& hint, const std::string& statement)
{
    // The first match decides the exception type: class 08, then 23505 (unique violation), then
    // the states isUserRaisedState accepts, and DatabaseError for the rest.
    if (sqlState.compare(0, 2, "08") == 0)
        throw ConnectionLost(sqlState, primary, detail, hint, statement);
    if (sqlState == "23505")
        throw UniqueViolation(sqlState, primary, detail, hint, statement);
    if (isUserRaisedState(sqlState))
        throw UserRaised(sqlState, primary, detail, hint, statement);
    throw DatabaseError(sqlState, primary, detail, hint, statement);
}

void throwResultError(const PGresult* result, PGconn* connection, const std::string& statement)
{
    std::string sqlState = field(result, PG_DIAG_SQLSTATE);
    std::string primary = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (primary.empty())
        primary = detail::trimmedMessage(result ? PQresultErrorMessage(result) : "");
    if (primary.empty() && connection)
        primary = detail::trimmedMessage(PQerrorMessage(connection));
    // Filling in 08006 makes throwServerError choose ConnectionLost. Unlike Database::raise, this
    // function changes no Database state and tells no client.
    if (sqlState.empty() && connection && PQstatus(connection) == CONNECTION_BAD)
        sqlState = "08006";
    throwServerError(sqlState, primary, field(result, PG_DIAG_MESSAGE_DETAIL), field(result, PG_DIAG_MESSAGE_HINT),
                     statement);
}

}

void Database::beginStream(DatabaseClient* stream)
{
    // A repeated call by the stream that already holds the connection is accepted.
    if (m_stream && m_stream != stream)
        throw UsageError("The connection is busy: another single-row stream is open on it");
    m_stream = stream;
}

void Database::endStream(DatabaseClient* stream)
{
    if (m_stream == stream)
        m_stream = nullptr;
}

void Database::runLater(std::string sql)
{
    // Queued first and then tried at once: on an idle connection the statement goes out
    // immediately, otherwise it waits for a later runDeferred.
    m_deferred.push_back(std::move(sql));
    runDeferred();
}

void Database::runDeferred()
{
    if (!m_conn || m_stream || m_deferred.empty())
        return;
    // Only outside a transaction: a cleanup that failed inside one would abort the caller's work.
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        return;
    // The queue is emptied before anything is sent, so each statement is tried once. PQexec is
    // called directly, which keeps cleanup from flushing held writes or raising errors.
    auto pending = std::move(m_deferred);
    m_deferred.clear();
    for (const auto& sql : pending)
        detail::ResultPtr(PQexec(m_conn, sql.c_str()));  // cleanup only: an error here changes nothing
}

}

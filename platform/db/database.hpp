#pragma once

// Database: one connection of the module to the ERP database, found by name.
//
// Ownership: attach(PGconn*) borrows the host's connection and never closes it (detach()
// and close() only let go of it); an own login (open(), or implicitly when a query opens
// while nothing is attached) connects with libpq from params() and owns that connection,
// which close() and the destructor end. While a handle is held, server NOTICEs are swallowed
// (at libpq's notice receiver, so a host's notice processor is untouched and hears them again
// after detach; a host that installed a receiver of its own keeps it).
//
// Parameters of an own login, as "NAME=VALUE" lines: SERVER NAME (a database name, or a
// full libpq conninfo when it contains '='), USER NAME, PASSWORD. The password never
// appears in an error text. After the login, afterConnect runs; when it throws, the login
// is ended and the error propagates.
//
// States: disconnected, connected (borrowed or own). Datasets (Query, Cursor, Statement)
// register with their database; close(), detach() and attach() close every open dataset
// first, and the destructor also unhooks them.
//
// Transactions: single statements outside a transaction run in autocommit. startTransaction
// throws UsageError when one is open; commit() and rollback() throw UsageError when none
// is. A COMMIT that the server answers with ROLLBACK throws TransactionAborted. A rollback,
// also a failed commit or a connection lost inside a transaction, tells the datasets, so
// cached changes applied in that transaction count as not applied again.
//
// One active result per connection: while a single-row stream (Cursor in SingleRow mode)
// is open, any other statement throws UsageError; server cursors and prepared statements
// leave the connection free between their fetches. rollback() and close() end such a
// stream first.
//
// The registry: every Database with a name is found by Database::find(name), ignoring case
// ("Data_Base", "data_base"). Everything runs on the host's user-interface thread.

#include "platform/db/date_time.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/text_lines.hpp"

#include <libpq-fe.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Cursor;
class Database;
class Params;
class Query;
class Statement;

// Base of the classes that work on a Database and must hear when it closes or a
// transaction ends.
class DatabaseClient {
public:
    virtual ~DatabaseClient() = default;

protected:
    friend class Database;
    // The database closes (or goes): release server-side state while the handle still
    // answers.
    virtual void databaseClosing() = 0;
    // The database object is destroyed; forget it.
    virtual void databaseDestroyed() = 0;
    // The transaction with this serial ended (committed or rolled back).
    virtual void transactionEnded(std::uint64_t serial, bool committed) { (void)serial; (void)committed; }
};

class Database {
public:
    explicit Database(std::string databaseName = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static Database* find(std::string_view databaseName);

    const std::string& databaseName() const { return m_name; }
    void setDatabaseName(std::string name);

    TextLines& params() { return m_params; }
    const TextLines& params() const { return m_params; }
    // One "NAME=VALUE" per line; replaces the whole list.
    void setParams(std::string_view text) { m_params.setText(text); }

    // Borrows `connection`, which must be open; closes what this database held first.
    void attach(PGconn* connection);
    // Closes the open datasets and lets go of the handle: a borrowed one stays open, an own
    // login is handed to the caller (who must PQfinish it). Returns the handle.
    PGconn* detach();
    bool connected() const { return m_conn != nullptr; }
    bool ownsConnection() const { return m_conn != nullptr && m_owned; }
    PGconn* handle() const { return m_conn; }

    // Own login from params(); a no-op when connected. Throws ConnectionLost (08001) when
    // the server refuses, and whatever afterConnect throws.
    void open();
    // Closes the open datasets, then ends an own login or detaches a borrowed handle.
    void close();
    void closeDatasets();
    std::function<void(Database&)> afterConnect;

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // The serial of the open transaction (one opened outside startTransaction is adopted
    // and numbered), or 0 in autocommit. Cached changes remember it when applied.
    std::uint64_t currentTransaction();

    // Runs one statement without parameters (SET, DDL, a fixed command); rows affected.
    std::int64_t execute(std::string_view sql);

    // Writes held back to send in one statement (the rows a pass adds to a scratch list one by one):
    // `flush` runs before the next statement, COMMIT included, so they keep their place among the
    // statements, but not before a dataset's cleanup (detail/cleanup.hpp), which reads nothing;
    // `discard` runs at a rollback and when the connection closes or is detached, where the
    // writes would have ended too. One holder at a time; clearDeferredWrites() removes it.
    void setDeferredWrites(std::function<void()> flush, std::function<void()> discard);
    void clearDeferredWrites();
    // LOCALTIMESTAMP(0) of the server.
    DateTime serverDateTime();
    std::string currentUser();

private:
    friend class Cursor;
    friend class Query;
    friend class Statement;

    void registerClient(DatabaseClient* client);
    void unregisterClient(DatabaseClient* client);
    // Connects when needed (own login) and checks that no stream holds the connection.
    PGconn* connectionForStatement();
    // Runs `sql` ($n form) with bound values and returns the result, or throws the typed
    // error; `statement` is the caller's text for the error.
    detail::ResultPtr run(const std::string& sql, const Params& params, const std::string& statement);
    detail::ResultPtr runPlain(const std::string& sql, const std::string& statement);
    // Throws the typed error of a failed result (null: the connection's last error).
    [[noreturn]] void raise(detail::ResultPtr result, const std::string& statement);
    // A single-row stream owns the connection until it ends.
    void beginStream(DatabaseClient* stream);
    void endStream(DatabaseClient* stream);
    bool streaming() const { return m_stream != nullptr; }
    // A cleanup statement (CLOSE, DEALLOCATE) that a failed transaction refused: it runs
    // when the connection is outside a transaction again.
    void runLater(std::string sql);
    // A unique suffix for cursor and prepared statement names.
    std::uint64_t nextObjectId() { return ++m_objectIds; }

    void transactionFinished(bool committed);
    void runDeferred();
    void flushDeferredWrites();
    void discardDeferredWrites();
    void takeHandle(PGconn* connection, bool owned);
    void dropHandle();
    void restoreNotices();

    std::string m_name;
    TextLines m_params;
    PGconn* m_conn = nullptr;
    bool m_owned = false;
    bool m_swallowing = false;
    std::vector<DatabaseClient*> m_clients;
    DatabaseClient* m_stream = nullptr;
    std::vector<std::string> m_deferred;
    std::function<void()> m_flushWrites;
    std::function<void()> m_discardWrites;
    bool m_flushingWrites = false;
    std::uint64_t m_serial = 0;
    bool m_serialOpen = false;
    std::uint64_t m_objectIds = 0;
};

}

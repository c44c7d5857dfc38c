#pragma once

// BackgroundCursor: a forward-only read of a big result on a connection of its own, which a
// thread of its own fetches ahead of the reader, so that the server computes the next rows
// while the caller works - on its own connection too. For the writers' longest queries.
//
// The connection is opened with the parameters of `like`'s (its server, database, user and
// password), in a read-only transaction of its own: it sees what is committed when the
// query starts (or, with setSnapshot(), the state that another transaction reads), nothing
// of what `like`'s open transaction wrote, and no session setting of `like` but those
// setSetting() gives. The thread keeps a few batches of batchSize() rows ahead of the reader and waits
// while they are not taken.
//
// open() hands the query to the thread and returns at once; the first look at a row waits
// for the first batch. Reading as Cursor: eof(), next(), row(), fields by index or name; the
// row views are valid until the next call of next(). close() (and the destructor) stops the
// thread, cancelling the query in the server, and ends the connection. Errors of the
// connection or the query (typed as errors.hpp says) reach the reader at the row they stand
// for; the password never appears in an error text.
// Everything but the fetching runs on the caller's thread.

#include "platform/db/database.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/param.hpp"
#include "platform/db/result_row.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace db {

// The snapshot of `database`'s open transaction, by which background cursors read the very
// state it reads (setSnapshot), as long as it is open; in a REPEATABLE READ transaction
// (transaction.hpp) that is the state of all its statements. UsageError outside a transaction.
std::string exportSnapshot(Database& database);

class BackgroundCursor {
public:
    static constexpr int DefaultBatchSize = 2000;
    // Batches fetched and not yet read, at most.
    static constexpr int BatchesAhead = 4;

    BackgroundCursor(const Database& like, std::string_view sql);
    ~BackgroundCursor();
    BackgroundCursor(const BackgroundCursor&) = delete;
    BackgroundCursor& operator=(const BackgroundCursor&) = delete;

    Params& params() { return m_params; }
    Param& paramByName(std::string_view name) { return m_params.byName(name); }
    int batchSize() const { return m_batchSize; }
    void setBatchSize(int rows);
    // A setting of the server for the query's transaction (SET LOCAL), taken at the next open().
    void setSetting(std::string name, std::string value);
    // The query reads, in a REPEATABLE READ transaction, the snapshot that an open transaction
    // exported (exportSnapshot), taken at the next open(): the rows that transaction sees, also
    // when others commit meanwhile. An empty id: what is committed at the query's start. The
    // exporting transaction must still be open when the thread connects.
    void setSnapshot(std::string id) { m_snapshot = std::move(id); }

    // Throws UsageError when `like` has no connection.
    void open();
    void close();
    bool active() const { return m_active; }

    bool eof();
    bool next();
    int fieldCount();
    int indexOf(std::string_view name);
    ResultRow row();
    std::string_view raw(int index);
    bool isNull(int index);
    // The batch in the reader's hands: the current row's place in it, its rows, any of them
    // (valid until the next batch), and the number of batches taken so far.
    int batchRow() const { return m_row; }
    int batchRows() const;
    ResultRow rowInBatch(int index) const;
    std::uint64_t batchNumber() const { return m_batches; }

private:
    struct Shared;

    void fetchLoop();
    // Waits for the batch after the current one; false at the end of the rows.
    bool takeBatch();
    void requireRow();
    void stopThread();

    const Database* m_like;
    std::string m_statement;
    std::string m_text;
    Params m_params;
    int m_batchSize = DefaultBatchSize;
    std::vector<std::pair<std::string, std::string>> m_settings;
    std::string m_snapshot;

    // What open() hands the thread: the connection's parameters and the bound values.
    std::vector<std::string> m_keywords;
    std::vector<std::string> m_values;
    std::vector<std::optional<std::string>> m_bound;
    std::vector<Oid> m_types;

    std::unique_ptr<Shared> m_shared;
    std::thread m_thread;

    bool m_active = false;
    bool m_started = false;  // the first batch was taken
    bool m_eof = true;
    detail::ResultPtr m_batch;
    int m_row = 0;
    std::uint64_t m_batches = 0;
    ResultColumns m_columns;
};

}

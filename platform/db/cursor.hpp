#pragma once

// Cursor: a forward-only read of a big result for the file writers, in constant memory.
//
// ServerCursor mode (the default): open() declares a server-side cursor
// (DECLARE ... NO SCROLL CURSOR; WITH HOLD when no transaction is open, so it survives the
// autocommit of the statements around it) and fetches it in batches of batchSize() rows
// (400 by default). The server keeps a hold cursor's whole result in its own temporary
// storage (the client still holds one batch); inside a transaction it computes rows as they
// are fetched. Between fetches the connection is free: any other statement of the
// same Database may run while the cursor is open - child queries per parent row, Statement
// executions, inserts into the scratch lists - and other cursors may be open at the same
// time. A cursor declared inside a transaction ends with it: reading on after that commit
// or rollback throws UsageError.
//
// SingleRow mode, for leaf queries that nothing runs beside: the rows stream from one
// statement in libpq's single-row mode. Until the last row is read or the cursor closes,
// the connection belongs to it: any other statement on the Database throws UsageError.
//
// Reading: open() is positioned on the first row (eof() when there is none); next() moves
// on and returns false at the end. Fields by index or name (the name lookup is cached;
// resolve indexOf() once for hot loops); raw() hands the server's text without a copy.
// The row views are valid until the next call of next().
// Owns its server cursor (CLOSE on close() or destruction). Throws DatabaseError from the
// server, UsageError as said, FieldNotFound for unknown names.

#include "platform/db/database.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/param.hpp"
#include "platform/db/result_row.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace db {

enum class CursorMode { ServerCursor, SingleRow };

class Cursor : private DatabaseClient {
public:
    // Small enough that a batch stays under the allocator's trim threshold: larger batches
    // hand their memory back to the kernel and fault it in again at every fetch.
    static constexpr int DefaultBatchSize = 400;

    Cursor(Database& database, std::string_view sql, CursorMode mode = CursorMode::ServerCursor);
    ~Cursor() override;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    Params& params() { return m_params; }
    Param& paramByName(std::string_view name) { return m_params.byName(name); }
    int batchSize() const { return m_batchSize; }
    void setBatchSize(int rows);

    void open();
    void close();
    bool active() const { return m_active; }
    bool eof() const { return m_eof; }
    bool next();
    // Rows read so far, the current one included.
    std::int64_t rowNumber() const { return m_rowNumber; }

    int fieldCount() const { return m_columns.count(); }
    int indexOf(std::string_view name) const { return m_columns.indexOf(name); }
    ResultRow row() const;
    ResultField field(int index) const;
    ResultField fieldByName(std::string_view name) const;
    std::string_view raw(int index) const;
    bool isNull(int index) const;
    const ResultColumns& columns() const { return m_columns; }
    // The batch in the client: the current row's index in it, its size, and a row of it
    // (valid until the next fetch), for work sent ahead for the rows still to come.
    int batchRow() const { return m_row; }
    int batchRows() const;
    ResultRow rowInBatch(int index) const;

private:
    void databaseClosing() override;
    void databaseDestroyed() override;
    void transactionEnded(std::uint64_t serial, bool committed) override;

    void fetch();
    void readSingleRow();
    void requireRow() const;
    void endStream();

    Database* m_database;
    std::string m_statement;
    std::string m_text;
    Params m_params;
    CursorMode m_mode;
    int m_batchSize = DefaultBatchSize;

    std::string m_cursorName;
    bool m_active = false;
    bool m_eof = true;
    bool m_exhausted = false;  // the server has no more rows
    bool m_withHold = false;
    std::uint64_t m_serial = 0;
    bool m_lost = false;  // the transaction of the cursor ended
    detail::ResultPtr m_batch;
    int m_row = 0;
    std::int64_t m_rowNumber = 0;
    ResultColumns m_columns;
};

}

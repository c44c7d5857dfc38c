#pragma once

// Statement: one SQL text prepared once per run (PQprepare under a unique name) and
// executed many times with new parameter values, typically once per parent row of a
// Cursor. Each execute() fetches its rows whole (children are small) and is positioned on
// the first row. The parameter types are fixed by the first execution (param.hpp rules);
// later values are sent as text for those types.
// A prepared statement is no part of a transaction: it outlives commit and rollback.
// executeAhead() sends many executions at once, in one round trip (libpq's pipeline mode),
// and keeps their results in order; useAhead() then makes one of them current as execute()
// would have. For children whose parameters are known for a whole batch of parent rows.
// Owns its prepared statement: DEALLOCATE on destruction (deferred by the Database when the
// transaction has failed and refuses it). Throws DatabaseError from the server, UsageError
// when the Database is streaming in single-row mode, FieldNotFound for unknown names.

#include "platform/db/database.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/param.hpp"
#include "platform/db/result_row.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

namespace detail {
struct BoundValues;
}

class Statement : private DatabaseClient {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement() override;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Params& params() { return m_params; }
    Param& paramByName(std::string_view name) { return m_params.byName(name); }

    // Runs with the current parameter values; returns the rows affected (or returned).
    std::int64_t execute();
    bool prepared() const { return !m_name.empty(); }

    // Runs the statement `count` times in one round trip: bind(i) sets the parameter values
    // of execution i before it is sent. The first failure is raised once every result is
    // in; the results of a batch that failed are dropped. An exception of bind ends the
    // batch the same way.
    void executeAhead(int count, const std::function<void(int)>& bind);
    int aheadCount() const { return int(m_ahead.size()); }
    // Makes the result of execution i of the last executeAhead() current, on its first row.
    // Each result is taken once.
    void useAhead(int i);

    int rowCount() const;
    // Index of the current row (rowCount() when past the end).
    int rowIndex() const { return m_row; }
    bool eof() const { return m_row >= rowCount(); }
    bool next();
    void first() { m_row = 0; }
    // Positions on row `index` (rowCount() or beyond: past the end).
    void seek(int index) { m_row = index < 0 ? 0 : index; }
    ResultRow row() const;
    ResultRow row(int index) const;
    int fieldCount() const { return m_columns.count(); }
    int indexOf(std::string_view name) const { return m_columns.indexOf(name); }
    ResultField field(int index) const;
    ResultField fieldByName(std::string_view name) const;
    std::string_view raw(int index) const;
    bool isNull(int index) const;

private:
    void databaseClosing() override;
    void databaseDestroyed() override;
    void deallocate();
    void requireRow() const;
    PGconn* startExecution();
    void prepare(PGconn* connection, const detail::BoundValues& bound);
    void takeResult(detail::ResultPtr result);

    Database* m_database;
    std::string m_statement;
    std::string m_text;
    Params m_params;
    std::string m_name;
    detail::ResultPtr m_result;
    std::vector<detail::ResultPtr> m_ahead;
    int m_row = 0;
    ResultColumns m_columns;
};

}

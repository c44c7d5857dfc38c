#pragma once

// What the run keeps per node of the tree: its cursor (top level) or its statement prepared
// once (child), whether it ran, a child's parameter links resolved to indexes and the
// parent rows whose results it fetched ahead or in one batch. Private to the run's two files.

#include "efd/engine/run.hpp"
#include "platform/db/background_cursor.hpp"
#include "platform/db/cursor.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/statement.hpp"
#include "shell/text/text_file_error.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace efd::engine {

// Between the texts of a parent's values in a batch key; no value of a key column holds it.
inline constexpr char BatchKeySeparator = '\x1f';

// The rows of a child fetched in batches that belong to the current parent row.
struct StatementRange {
    db::Statement& statement;
    int end;
    bool eof() const { return statement.rowIndex() >= end; }
    void next() { statement.next(); }
    db::ResultRow row() const { return statement.row(); }
};

// The rows of a streamed child: read beside the run on a connection of its own, or, in a
// transaction that someone else opened (whose writes only the run's connection sees), from a
// cursor of the run's connection, the same rows in the same order.
struct StreamRows {
    std::unique_ptr<db::BackgroundCursor> beside;
    std::unique_ptr<db::Cursor> inRun;

    db::Params& params() { return beside ? beside->params() : inRun->params(); }
    void open() { beside ? beside->open() : inRun->open(); }
    void close() { beside ? beside->close() : inRun->close(); }
    bool eof() { return beside ? beside->eof() : inRun->eof(); }
    void next() { beside ? (void)beside->next() : (void)inRun->next(); }
    db::ResultRow row() { return beside ? beside->row() : inRun->row(); }
    std::string_view raw(int index) { return beside ? beside->raw(index) : inRun->raw(index); }
    bool isNull(int index) { return beside ? beside->isNull(index) : inRun->isNull(index); }
    int indexOf(std::string_view name) { return beside ? beside->indexOf(name) : inRun->indexOf(name); }
    int fieldCount() { return beside ? beside->fieldCount() : inRun->fieldCount(); }
    // The batch in the client, for the children of a streamed node that fetch ahead or in
    // batches; batchNumber() changes with every batch.
    int batchRow() const { return beside ? beside->batchRow() : inRun->batchRow(); }
    int batchRows() const { return beside ? beside->batchRows() : inRun->batchRows(); }
    db::ResultRow rowInBatch(int index) const { return beside ? beside->rowInBatch(index) : inRun->rowInBatch(index); }
    std::uint64_t batchNumber() const
    {
        return beside ? beside->batchNumber() : std::uint64_t(inRun->rowNumber() - inRun->batchRow());
    }
};

struct Run::NodeState {
    std::unique_ptr<db::Cursor> cursor;
    // A child that streams its rows: the stream, and the columns that match its rows to the
    // parent row (the parent's column, the stream's).
    std::unique_ptr<StreamRows> stream;
    std::vector<std::pair<int, int>> streamKeys;
    std::unique_ptr<db::Statement> statement;
    bool ran = false;
    bool opened = false;  // the cursor was opened ahead, by the block's movement test
    bool kept = false;
    bool checked = false;  // the result's columns were checked against the node
    // The written columns the query also gives as computed (Run::computedColumns), and whether
    // its lines are analytical lines whose ICMS the run adds up; found on the first row.
    bool compared = false;
    std::vector<std::pair<int, int>> comparisons;
    bool analytical = false;
    // Parameters of a child: linked to a column of the parent row (parameter, column), and
    // the others, which take run values.
    std::vector<std::pair<int, int>> links;
    std::vector<int> fromRun;
    // Parameters that take the node's own values (parameter, index into ResolvedNode::own).
    std::vector<std::pair<int, int>> own;
    // A child: the results its statement has had (a new one per execution, none for moving
    // within a batch's result).
    std::uint64_t results = 0;
    // A child fetched ahead or in batches: the parent's batch rows [aheadFrom, aheadTo)
    // whose results its statement holds, taken from the parent's result `aheadOf`.
    int aheadFrom = -1;
    int aheadTo = -1;
    std::uint64_t aheadOf = 0;
    // A child fetched in batches: where each parent's values have their rows in the result
    // (the values' texts joined by BatchKeySeparator), and the end of the current parent
    // row's rows.
    std::unordered_map<std::string, std::pair<int, int>> batchRanges;
    int rangeTo = 0;

    // The rows of this node, as a parent, that are in the client: the batch of its cursor
    // at the top level, the batch of its stream for a streamed child, else its statement's
    // result (in batches: the rows of the whole batch, which stay while the parents of that
    // batch are handled).
    bool streams() const { return cursor && opened; }
    int batchRow() const
    {
        return stream ? stream->batchRow() : streams() ? cursor->batchRow() : statement->rowIndex();
    }
    int batchRows() const
    {
        return stream ? stream->batchRows() : streams() ? cursor->batchRows() : statement->rowCount();
    }
    // What a child that fetched ahead keeps to know the rows it fetched for (aheadOf).
    std::uint64_t rowsNow() const { return stream ? stream->batchNumber() : results; }
    // Whether the parent's rows in the client changed since a child of it fetched ahead: a
    // new fetch of the cursor (at its first row), a new batch of the stream (whose first rows
    // may belong to no parent row, and be passed over), a new result of the statement.
    bool rowsChangedFor(const NodeState& child) const
    {
        if (stream)
            return stream->batchNumber() != child.aheadOf;
        return streams() ? cursor->batchRow() == 0 : results != child.aheadOf;
    }
    db::ResultRow rowOfBatch(int index) const
    {
        return stream ? stream->rowInBatch(index) : streams() ? cursor->rowInBatch(index) : statement->row(index);
    }
};


// Errors that already say what failed pass as they are; any other is raised naming the
// register, its query and the parent row.
template <class Body>
inline void Run::nomeandoRegistro(int index, Body&& body)
{
    try {
        body();
    } catch (const db::SilentAbort&) {
        throw;
    } catch (const db::DatabaseError&) {
        throw;
    } catch (const RegisterError&) {
        throw;
    } catch (const shell::TextFileError&) {
        throw;
    } catch (const std::exception& error) {
        raiseFor(index, error);
    }
}

}

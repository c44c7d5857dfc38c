#pragma once

// What the run keeps per node of the tree: its cursor (top level) or its statement prepared
// once (child), whether it ran, a child's parameter links resolved to indexes and the
// parent rows whose results it fetched ahead. Private
// to the run's two files.

#include "efd/engine/run.hpp"
#include "platform/db/cursor.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/statement.hpp"
#include "shell/text/text_file_error.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace efd::engine {

struct Run::NodeState {
    std::unique_ptr<db::Cursor> cursor;
    std::unique_ptr<db::Statement> statement;
    bool ran = false;
    bool opened = false;  // the cursor was opened ahead, by the block's movement test
    bool kept = false;
    bool checked = false;  // the result's columns were checked against the node
    // Parameters of a child: linked to a column of the parent row (parameter, column), and
    // the others, which take run values.
    std::vector<std::pair<int, int>> links;
    std::vector<int> fromRun;
    // Parameters that take the node's own values (parameter, index into ResolvedNode::own).
    std::vector<std::pair<int, int>> own;
    // A child fetched ahead: the parent's batch rows [aheadFrom, aheadTo) whose results
    // its statement holds.
    int aheadFrom = -1;
    int aheadTo = -1;

    // The rows of this node, as a parent, that are in the client: the batch of its cursor
    // at the top level, else its statement's result.
    bool streams() const { return cursor && opened; }
    int batchRow() const { return streams() ? cursor->batchRow() : statement->rowIndex(); }
    int batchRows() const { return streams() ? cursor->batchRows() : statement->rowCount(); }
    db::ResultRow rowOfBatch(int index) const { return streams() ? cursor->rowInBatch(index) : statement->row(index); }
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

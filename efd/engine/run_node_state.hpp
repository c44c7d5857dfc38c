#pragma once

// What the run keeps per node of the tree: its cursor (top level) or its statement prepared
// once (child), whether it ran, and a child's parameter links resolved to indexes. Private
// to the run's two files.

#include "efd/engine/run.hpp"
#include "platform/db/cursor.hpp"
#include "platform/db/statement.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace efd::engine {

struct Run::NodeState {
    std::unique_ptr<db::Cursor> cursor;
    std::unique_ptr<db::Statement> statement;
    bool ran = false;
    bool opened = false;  // the cursor was opened ahead, by the block's movement test
    bool kept = false;
    // Links of a child: the statement's parameter and the parent row's column.
    std::vector<std::pair<int, int>> links;
    std::vector<std::string> linkNames;
};

}

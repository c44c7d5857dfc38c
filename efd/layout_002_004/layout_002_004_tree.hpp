#pragma once

// The register trees of layouts 002, 003 and 004: their blocks in file order and one node per
// register, each with its query (resources under ":/efd/layout_002_004"; a text a layout has of
// its own is "<name>_<layout code>", layout_002_004_run.hpp), plus the checks and passes of the
// run in their places. Every line is written field by field, as the query returns it. Layouts
// 002 and 003 have no block G, nor the pass over ECF sales without a fiscal printer.

#include "efd/engine/register_tree.hpp"

#include <string_view>

namespace efd::layout002_004 {

// "002", "003" or "004"; any other code is a programming error (std::invalid_argument).
const engine::Layout& layout(std::string_view leiaute);

// Where the layouts' .sql files are.
inline constexpr char SqlPrefix[] = ":/efd/layout_002_004";

}

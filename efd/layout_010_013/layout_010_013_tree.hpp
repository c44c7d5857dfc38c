#pragma once

// The register trees of layouts 010 to 013: one table of blocks and registers for the four
// codes, the registers a code lacks left out by their first and last code, each query in sql/
// (resources under ":/efd/layout_010_013"). Every block is written, with its opening and
// closing lines; a register without its query yet is not in the table.

#include "efd/engine/register_tree.hpp"
#include "efd/engine/sql_source.hpp"

#include <string_view>

namespace efd::layout010_013 {

// The tree of layout "010", "011", "012" or "013"; throws std::invalid_argument for any other.
const engine::Layout& layout(std::string_view codigo);

// Where the layouts' .sql files are.
inline constexpr char SqlPrefix[] = ":/efd/layout_010_013";

// The queries of a run: the layouts' own, then those they share word for word with layout 014
// or 018.
engine::SqlSource consultas();

}

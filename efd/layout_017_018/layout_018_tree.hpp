#pragma once

// The register tree of layout 018 (guide 3.1.6 without 1600 and 0210): its blocks in file
// order and one node per register, each with its query in sql/ (resources under
// ":/efd/layout_017_018"), plus the checks and passes of the run in their places. Registers
// whose queries are still to come return no rows, so the file is always a complete frame.

#include "efd/engine/register_tree.hpp"

namespace efd::layout018 {

const engine::Layout& layout();

// Where the layout's .sql files are.
inline constexpr char SqlPrefix[] = ":/efd/layout_017_018";

}

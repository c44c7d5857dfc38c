#pragma once

// The register trees of layouts 005 to 007: one table of blocks and registers for the three
// codes (no block B and no block K), the registers a code lacks left out by their first and
// last code, each query found by consultas() (layout_005_007_run.hpp).

#include "efd/engine/register_tree.hpp"

#include <string_view>

namespace efd::layout005_007 {

// The tree of layout "005", "006" or "007"; throws std::invalid_argument for any other.
const engine::Layout& layout(std::string_view codigo);

}

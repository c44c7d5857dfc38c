#pragma once

// The register tree of layout 017 (guide 3.1.3): the tree of layout 018 register for register,
// with the same queries by the same names, and the gates of block C that layout 017 does not
// have. Where a query of 017 selects otherwise, it reads the run value "leiaute" ("017" or
// "018": the code of the tree the run writes).

#include "efd/engine/register_tree.hpp"

namespace efd::layout017 {

const engine::Layout& layout();

}

#pragma once

// The register tree of layout 009: its blocks in file order and one node per register, each
// with its query (resources under ":/efd/layout_005_009", or the later layouts' text where
// the two are the same: layout_009_run.hpp), plus the checks and passes of the run in their
// places. Block K is written only for a settlement with block K.

#include "efd/engine/register_tree.hpp"

namespace efd::layout009 {

const engine::Layout& layout();
// Layout 008: the same blocks and tree without 0210 and block K, and the scratch-list keys of
// the owners and of block K left alone.
const engine::Layout& layout008();

// Where the layout's .sql files are.
inline constexpr char SqlPrefix[] = ":/efd/layout_005_009";

}

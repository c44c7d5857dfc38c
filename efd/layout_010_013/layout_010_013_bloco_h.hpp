#pragma once

// Block H of layouts 010 to 013: the physical inventory at the base date, computed from the
// stock at the run or as stored by the window's inventory editor. The pass before 0000 lists
// its participants, items and units for block 0 and adds up its total, which opens the block.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_h.hpp"

namespace efd::layout010_013 {

// The block's row, the pass and the registers are those of layouts 014 to 016.
inline constexpr auto AberturaBlocoH = layout014_016::AberturaBlocoH;
inline constexpr auto PasseInventario = layout014_016::PasseInventario;
inline constexpr auto BlocoH = layout014_016::BlocoH;

void addHooksBlocoH(engine::Hooks& hooks);

}

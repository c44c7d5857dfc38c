#pragma once

// Block H of layouts 005 to 007: the physical inventory at the base date, computed from the
// stock at the run or as stored by the window's inventory editor, every item the company's own
// on account 246. H005 is dated at the period's end; layout 005's has no reason of inventory.
// The pass before 0000 lists the inventory's items and units for block 0 and adds up its total,
// which opens the block. The layout's tree places these nodes in file order; the hooks join the
// layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_h.hpp"

#include <array>

namespace efd::layout005_007 {

// The pass over the inventory before 0000 lists its items and units for block 0.
inline constexpr auto PasseInventario = layout010_013::PasseInventario;
inline constexpr auto AberturaBlocoH = layout010_013::AberturaBlocoH;

inline constexpr auto BlocoH = std::to_array<engine::Node>({
    {.code = "H005", .hook = "H005Leiaute005_007"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 10, .parent = "H005"},
});

void addHooksBlocoH(engine::Hooks& hooks);

}

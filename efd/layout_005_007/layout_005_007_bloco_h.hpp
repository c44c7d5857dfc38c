#pragma once

// Block H of layouts 005 to 007: the physical inventory, as layout 010 writes it.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_h.hpp"

#include <array>

namespace efd::layout005_007 {

// The pass over the inventory before 0000 lists its items, units and participants for block 0.
inline constexpr auto PasseInventario = layout010_013::PasseInventario;
inline constexpr auto AberturaBlocoH = layout010_013::AberturaBlocoH;
inline constexpr auto BlocoH = layout010_013::BlocoH;

void addHooksBlocoH(engine::Hooks& hooks);

}

#pragma once

// Block H of layouts 014 to 016: the physical inventory.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoH{.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor",
                                                 .body = engine::Body::WithMovement};

// Pass over the inventory before 0000: its items, units and participants for block 0.
inline constexpr std::array<engine::Node, 0> PasseInventario{};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoH{};

void addHooksBlocoH(engine::Hooks& hooks);

}

#pragma once

// Block H of layouts 014 to 016: the physical inventory.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: it has data when the inventory has a value.
inline constexpr engine::Block AberturaBlocoH{.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor",
                                                 .body = engine::Body::WithMovement};

// Pass over the inventory before 0000, when the window asks for block H: its total, and its
// items, units and participants for block 0 (an inventory without value names none).
inline constexpr auto PasseInventario = std::to_array<engine::Node>({
    {.code = "Inventario", .query = "Q_RegistroH005_H010", .gate = "BlocoH", .output = engine::Output::None,
     .hook = "InventarioItem"},
});

// The registers of the block, after its opening line: the date and total, then the items.
inline constexpr auto BlocoH = std::to_array<engine::Node>({
    {.code = "H005", .columns = 4, .hook = "H005"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 11, .parent = "H005"},
});

void addHooksBlocoH(engine::Hooks& hooks);

}

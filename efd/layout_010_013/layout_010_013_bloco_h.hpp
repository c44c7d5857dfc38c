#pragma once

// Block H of layouts 010 to 013: the physical inventory at the base date, computed from the
// stock at the run or as stored by the window's inventory editor. The pass before 0000 lists
// its participants, items and units for block 0 and adds up its total, which opens the block.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoH{.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor",
                                                 .body = engine::Body::WithMovement};

// Pass over the inventory before 0000: its items, units and participants for block 0.
inline constexpr auto PasseInventario = std::to_array<engine::Node>({
    {.code = "Inventario", .query = "Q_RegistroH005_H010", .gate = "BlocoH", .output = engine::Output::None,
     .hook = "InventarioItem"},
});

// The registers of the block, after its opening line: the date and total by hand, then the items.
inline constexpr auto BlocoH = std::to_array<engine::Node>({
    {.code = "H005", .columns = 4, .hook = "H005"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 11, .parent = "H005"},
});

void addHooksBlocoH(engine::Hooks& hooks);

}

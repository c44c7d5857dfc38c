#pragma once

// Block K of layouts 010 to 013: production and stock.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoK{.letter = 'K', .openingQuery = "Q_RegistroK001", .movementGate = "SemDados",
                                                 .body = engine::Body::WithMovement,
                                                 .closing = engine::Closing::Query, .closingQuery = "Q_RegistroK990"};

// Block 0 pass: the items, units and participants of block K, before the participants are staged.
inline constexpr std::array<engine::Node, 0> PasseBlocoK{};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoK{};

void addHooksBlocoK(engine::Hooks& hooks);

}

#pragma once

// Block G of layouts 010 to 013: the CIAP credits.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoG{.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "SemDados",
                                                 .body = engine::Body::WithMovement};

// Block 0, after the item registers: the assets (0300, 0305) of the CIAP.
inline constexpr std::array<engine::Node, 0> Registros0300{};

// Block 0, after 0460: the accounts and cost centres (0500, 0600) of the CIAP.
inline constexpr std::array<engine::Node, 0> Registros0500{};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoG{};

void addHooksBlocoG(engine::Hooks& hooks);

}

#pragma once

// Block D of layouts 010 to 013: transport and communication documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoD{.letter = 'D', .openingQuery = "Q_RegistroD001", .movementGate = "SemDados",
                                                 .body = engine::Body::WithMovement};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoD{};

void addHooksBlocoD(engine::Hooks& hooks);

}

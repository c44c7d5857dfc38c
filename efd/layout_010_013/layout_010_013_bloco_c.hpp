#pragma once

// Block C of layouts 010 to 013: goods documents, coupons, utility bills and electronic coupons.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoC{.letter = 'C', .openingQuery = "Q_RegistroC001", .movementGate = "SemDados",
                                                 .body = engine::Body::WithMovement};

// Checks before anything is written: the C400 series without equipment (key 12), then the entry
// notes with DIFAL and no adjustment code (key 16).
inline constexpr std::array<engine::Node, 0> ValidacoesC{};

// Block 0 pass after the 1600 pass: the participants of the C160 lines.
inline constexpr std::array<engine::Node, 0> PasseC160{};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoC{};

void addHooksBlocoC(engine::Hooks& hooks);

}

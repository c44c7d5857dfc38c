#pragma once

// Block C of layouts 014 to 016: goods, cash-register, utility and electronic-receipt documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoC{.letter = 'C', .openingQuery = "Q_RegistroC001", .movementGate = "SemDados",
                                                 .body = engine::Body::WithMovement};

// Block 0 pass: the participants of the C160 lines, before the participants are staged.
inline constexpr std::array<engine::Node, 0> PasseC160{};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoC{};

void addHooksBlocoC(engine::Hooks& hooks);

}

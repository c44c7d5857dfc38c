#pragma once

// Block E of layouts 010 to 013: the settlement of ICMS, ICMS-ST, DIFAL/FCP and IPI.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoE{.letter = 'E', .openingQuery = "Q_RegistroE001"};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> BlocoE{};

void addHooksBlocoE(engine::Hooks& hooks);

}

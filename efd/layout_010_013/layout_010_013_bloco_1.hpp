#pragma once

// Block 1 of layouts 010 to 013: other information.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBloco1{.letter = '1', .openingQuery = "Q_Registro1001"};

// Pass right after 0000: the units of the 1400 lines.
inline constexpr std::array<engine::Node, 0> Passe1400{};

// Block 0 pass after the block K pass: the participants of 1600.
inline constexpr std::array<engine::Node, 0> PassesBloco1{};

// The registers of the block, after its opening line.
inline constexpr std::array<engine::Node, 0> Bloco1{};

void addHooksBloco1(engine::Hooks& hooks);

}

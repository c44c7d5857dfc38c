#pragma once

// Block C of layouts 005 to 007: the goods, coupon and utility documents, as layout 010 writes them.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_c.hpp"

#include <array>

namespace efd::layout005_007 {

// The check of the ECF sales before the file, the block's row of the block table and its registers.
inline constexpr auto ValidacoesC = layout010_013::ValidacoesC;
inline constexpr auto AberturaBlocoC = layout010_013::AberturaBlocoC;
inline constexpr auto BlocoC = layout010_013::BlocoC;

void addHooksBlocoC(engine::Hooks& hooks);

}

#pragma once

// Block G of layouts 005 to 007: the CIAP credits, as layout 010 writes them.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto AberturaBlocoG = layout010_013::AberturaBlocoG;
inline constexpr auto BlocoG = layout010_013::BlocoG;

void addHooksBlocoG(engine::Hooks& hooks);

}

#pragma once

// Block D of layouts 005 to 007: transport and communication documents, as layout 010 writes them.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto AberturaBlocoD = layout010_013::AberturaBlocoD;
inline constexpr auto BlocoD = layout010_013::BlocoD;

void addHooksBlocoD(engine::Hooks& hooks);

}

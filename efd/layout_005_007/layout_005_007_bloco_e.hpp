#pragma once

// Block E of layouts 005 to 007: the ICMS and IPI settlements. They have no rate differential
// (E300 to E316) and write the IPI settlement whatever the informant's activity. Own ICMS is
// layout 009's (entries by their stored code, else their history's kind), and so is the IPI
// settlement with the E530 lines that E520 sums; the ST adjustments are named by the history's
// kind, as the state's totals sum them.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_e.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto AberturaBlocoE = layout010_013::AberturaBlocoE;

// Own ICMS and ST as layouts 010 to 013 write them, then IPI.
inline constexpr auto BlocoE = engine::joinNodes(layout010_013::IcmsEIcmsSt, std::to_array<engine::Node>({
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4},
    {.code = "E510", .query = "Q_RegistroE510", .columns = 6, .parent = "E500", .count = engine::Count::Always},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .parent = "E500", .rows = engine::Rows::First,
     .count = engine::Count::Always},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
}));

void addHooksBlocoE(engine::Hooks& hooks);

}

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

inline constexpr auto BlocoE = std::to_array<engine::Node>({
    {.code = "E100", .query = "Q_RegistroE100", .columns = 3},
    {.code = "E110", .query = "Q_RegistroE110", .columns = 15, .parent = "E100", .rows = engine::Rows::First},
    {.code = "E111", .query = "Q_RegistroE111", .columns = 4, .parent = "E110"},
    {.code = "E116", .query = "Q_RegistroE116", .columns = 10, .parent = "E110"},
    // The ST registers count also when no state has them.
    {.code = "E200", .query = "Q_RegistroE200", .columns = 4},
    {.code = "E210", .query = "Q_RegistroE210", .columns = 15, .parent = "E200", .fromParent = "id_apuracao_icms_st",
     .count = engine::Count::Always},
    {.code = "E220", .query = "Q_RegistroE220", .columns = 4, .parent = "E210", .fromParent = "id_apuracao_icms_st",
     .count = engine::Count::Always},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 10, .parent = "E200", .fromParent = "id_apuracao_icms_st",
     .count = engine::Count::Always},
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4},
    {.code = "E510", .query = "Q_RegistroE510", .columns = 6, .parent = "E500", .count = engine::Count::Always},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .parent = "E500", .rows = engine::Rows::First,
     .count = engine::Count::Always},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
});

void addHooksBlocoE(engine::Hooks& hooks);

}

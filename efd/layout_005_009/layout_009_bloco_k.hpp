#pragma once

// Block K of layout 009 (a settlement with block K only): the stock at the end of the period
// and the production orders of the period with the inputs they withdrew. The pass runs inside
// block 0, before the participants are staged, so that 0150, 0190 and 0200 list what block K
// names; block K writes from the same queries.

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout009 {

// The order's production table and product select what it consumed.
inline constexpr char DaOrdemK230[] = "id_tabela_pcp,codigo_produto";

inline constexpr auto PasseBlocoK = std::to_array<engine::Node>({
    {.code = "PasseK200", .query = "Q_RegistroK200", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "PasseBlocoK", .since = "009"},
    {.code = "PasseK230", .query = "Q_RegistroK230", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK235", .query = "Q_RegistroK235_Insumos", .parent = "PasseK230", .fromParent = DaOrdemK230,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
});

inline constexpr auto BlocoK = std::to_array<engine::Node>({
    {.code = "K100", .query = "Q_RegistroK100", .columns = 3},
    {.code = "K200", .query = "Q_RegistroK200", .columns = 6},
    {.code = "K230", .query = "Q_RegistroK230", .columns = 6},
    {.code = "K235", .query = "Q_RegistroK235_Insumos", .columns = 5, .parent = "K230", .fromParent = DaOrdemK230,
     .count = engine::Count::Always},
});

}

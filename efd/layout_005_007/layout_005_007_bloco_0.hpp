#pragma once

// Block 0 of layouts 005 to 007: the registers of layout 010 without the bill of materials
// (0210) and the unit conversions (0220), and without the passes of the registers these
// layouts do not have (1400, block K, 1600, C160). The layout's tree places these nodes in
// file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto Exercicio = layout018::Exercicio;

inline constexpr auto Registro0000 = std::to_array<engine::Node>({
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .keep = engine::Keep::FirstRow,
     .keepColumns = "ind_ativ"},
});

inline constexpr auto Bloco0AteParticipantes = std::to_array<engine::Node>({
    {.code = "0001", .query = "Q_Registro0001", .columns = 2},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10},
    {.code = "Staging0015", .output = engine::Output::None, .hook = "Staging0015"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .rows = engine::Rows::First},
    {.code = "LimpaStaging0150", .output = engine::Output::None, .hook = "LimpaStaging0150"},
});

inline constexpr auto Bloco0DosParticipantes = std::to_array<engine::Node>({
    {.code = "Staging0150", .output = engine::Output::None, .hook = "Staging0150"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3},
    {.code = "0200", .query = "Q_Registro0200", .columns = 12, .hook = "NcmAusente"},
});

// The goods of CIAP with their accounts and cost centres, as in layout 010.
inline constexpr auto Registros0300 = layout010_013::Registros0300;
// The CIAP accounts, the inventory's account 246 that every H010 line names, the cost centres
// (layout 010's first and last nodes: its accounts of the other registers are not these layouts').
inline constexpr auto Registros0500 = std::to_array<engine::Node>({
    layout010_013::Registros0500.front(),
    {.code = "0500", .query = "Q_Registro0500Inventario", .columns = 7, .gate = "InventarioComValor"},
    layout010_013::Registros0500.back(),
});

inline constexpr auto Bloco0Tabelas = std::to_array<engine::Node>({
    {.code = "0400", .query = "Q_Registro0400", .columns = 3},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3},
    {.code = "0460", .query = "Q_Registro0460", .columns = 3},
});

void addHooksBloco0(engine::Hooks& hooks);

}

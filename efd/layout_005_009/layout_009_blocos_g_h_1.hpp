#pragma once

// Blocks G, H and 1 of layout 009. Block G: the CIAP appropriation (G110, built by the run from
// its query and the first movement) with the movements of the goods and their acquisition
// documents. Block H: the inventory the run's pass summed (H005 built by the run, H010 from the
// same query; layout 008's H010 has no VL_ITEM_IR). Block 1: the obligations indicator (1010),
// exports, values added and contingency ranges.

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout009 {

inline constexpr auto BlocoG = std::to_array<engine::Node>({
    {.code = "G110", .columns = 10, .gate = "G009ComCiap", .count = engine::Count::Always, .hook = "G009G110"},
    {.code = "G125", .query = "Q_RegistroG125", .columns = 10, .parent = "G110", .count = engine::Count::Always},
    {.code = "G130", .query = "Q_RegistroG130", .columns = 8, .parent = "G125", .fromParent = "tipo_mov,id_bem",
     .count = engine::Count::Always},
    {.code = "G140", .query = "Q_RegistroG140", .columns = 3, .parent = "G130",
     .fromParent = "id_nota_fiscal,id_item_nota", .count = engine::Count::Always},
});

inline constexpr auto BlocoH = std::to_array<engine::Node>({
    {.code = "H005", .columns = 4, .hook = "H009H005"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 11, .parent = "H005", .since = "009"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 10, .parent = "H005", .until = "008"},
});

inline constexpr auto Bloco1 = std::to_array<engine::Node>({
    {.code = "Indicadores1010", .output = engine::Output::None, .hook = "Indicadores1010_009", .block = '1'},
    {.code = "1010", .query = "Q_Registro1010", .columns = 10},
    {.code = "1100", .query = "Q_Registro1100", .columns = 12},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice",
     .count = engine::Count::Always},
    {.code = "1400", .query = "Q_Registro1400", .columns = 4},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim", .count = engine::Count::Always},
});

}

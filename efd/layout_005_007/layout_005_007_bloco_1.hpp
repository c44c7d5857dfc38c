#pragma once

// Block 1 of layouts 005 to 007: the other information, as layout 010 writes it.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_1.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto AberturaBloco1 = layout010_013::AberturaBloco1;
// Layout 010's registers without 1600; the indicators of 1010 came with layout 007.
inline constexpr auto Bloco1 = std::to_array<engine::Node>({
    {.code = "Indicadores1010", .output = engine::Output::None, .hook = "Indicadores1010Leiaute010_013", .block = '1'},
    {.code = "1010", .query = "Q_Registro1010", .columns = 10, .since = "007"},
    {.code = "1100", .query = "Q_Registro1100", .columns = 12},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice"},
    {.code = "1400", .query = "Q_Registro1400", .columns = 4, .params = "lista_unidade_medida=N"},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim"},
});

void addHooksBloco1(engine::Hooks& hooks);

}

#pragma once

// Block 1 of layouts 010 to 013: other information - the indicators of 1010, exports, values
// for the municipal share, card payments and contingency documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: 1010 is written in every run, so the block always has movement.
inline constexpr engine::Block AberturaBloco1{.letter = '1', .openingQuery = "Q_Registro1001"};

// Block 0 pass after the block K pass: the card operators of 1600.
inline constexpr auto PassesBloco1 = std::to_array<engine::Node>({
    {.code = "Passe1600", .query = "Q_Registro1600", .output = engine::Output::None, .hook = "Participantes1600"},
});

// The registers of the block, after its opening line.
inline constexpr auto Bloco1 = std::to_array<engine::Node>({
    {.code = "Indicadores1010", .output = engine::Output::None, .hook = "Indicadores1010Leiaute010_013", .block = '1'},
    // Layout 013 has the indicators of 2019; the earlier ones ten fields.
    {.code = "1010", .query = "Q_Registro1010", .columns = 13, .since = "013"},
    {.code = "1010", .query = "Q_Registro1010", .columns = 10, .until = "012"},
    {.code = "1100", .query = "Q_Registro1100", .columns = 12},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice"},
    {.code = "1400", .query = "Q_Registro1400", .columns = 4, .params = "lista_unidade_medida=N"},
    {.code = "1600", .query = "Q_Registro1600", .columns = 4},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim"},
});

void addHooksBloco1(engine::Hooks& hooks);

}

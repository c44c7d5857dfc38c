#pragma once

// Block 1 of layouts 014 to 016: other information - the indicators of 1010, exports, the values
// added per municipality, card sales and the documents issued in contingency.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: 1010 is always written, so the block always has data.
inline constexpr engine::Block AberturaBloco1{.letter = '1', .openingQuery = "Q_Registro1001"};

// Block 0 passes after the block K pass: the participants and units of the card sales and of
// 1100 to 1110 (in 014 the entry documents of every export, later only of indirect ones).
inline constexpr auto PassesBloco1 = std::to_array<engine::Node>({
    {.code = "Passe1601", .query = "Q_Registro1601", .output = engine::Output::None, .hook = "Participantes1600_1601",
     .since = "016"},
    {.code = "Passe1600", .query = "Q_Registro1600", .output = engine::Output::None, .hook = "Participantes1600_1601",
     .until = "015"},
    {.code = "Passe1100", .query = "Q_Registro1100", .output = engine::Output::None},
    {.code = "Passe1105", .query = "Q_Registro1105", .parent = "Passe1100", .fromParent = "id_invoice",
     .output = engine::Output::None},
    {.code = "Passe1110", .query = "Q_Registro1110", .parent = "Passe1105", .gate = "PasseExportacao014_016",
     .fromParent = "id_container,cod_item", .output = engine::Output::None, .hook = "Participantes1110_014_016"},
});

// The registers of the block, after its opening line.
inline constexpr auto Bloco1 = std::to_array<engine::Node>({
    {.code = "Indicadores1010", .output = engine::Output::None, .hook = "Indicadores1010_014_016", .block = '1'},
    {.code = "1010", .query = "Q_Registro1010", .columns = 14},
    {.code = "1100", .query = "Q_Registro1100", .columns = 12},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice"},
    {.code = "1110", .query = "Q_Registro1110", .columns = 10, .parent = "1105", .gate = "Exportacao1100",
     .fromParent = "id_container,cod_item"},
    {.code = "1400", .query = "Q_Registro1400", .columns = 4, .params = "lista_unidade_medida=N"},
    {.code = "1601", .query = "Q_Registro1601", .columns = 6, .since = "016"},
    {.code = "1600", .query = "Q_Registro1600", .columns = 4, .until = "015"},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim"},
});

void addHooksBloco1(engine::Hooks& hooks);

}

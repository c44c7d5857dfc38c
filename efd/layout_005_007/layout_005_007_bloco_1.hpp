#pragma once

// Block 1 of layouts 005 to 007: exports, values added in the municipalities of MT and the
// documents issued in contingency; layout 007 also the indicators of 1010 (no card register).
// Layout 007's block always has movement, since 1010 is always written; those of 005 and 006
// when one of 1100, 1700 and 1400 has a row.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr engine::Block AberturaBloco1{.letter = '1', .openingQuery = "Q_Registro1001",
                                              .movementGate = "Movimento1001Leiaute005_007"};

inline constexpr auto Bloco1 = std::to_array<engine::Node>({
    {.code = "Indicadores1010", .output = engine::Output::None, .hook = "Indicadores1010Leiaute005_007", .block = '1',
     .since = "007"},
    {.code = "1010", .query = "Q_Registro1010", .columns = 10, .since = "007"},
    {.code = "1100", .query = "Q_Registro1100", .columns = 12},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice"},
    {.code = "1400", .query = "Q_Registro1400", .columns = 4},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim"},
});

void addHooksBloco1(engine::Hooks& hooks);

}

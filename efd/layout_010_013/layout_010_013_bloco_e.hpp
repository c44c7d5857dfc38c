#pragma once

// Block E of layouts 010 to 013: the settlement of ICMS, ICMS-ST, DIFAL/FCP and IPI.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoE{.letter = 'E', .openingQuery = "Q_RegistroE001"};

// Own ICMS and one ICMS-ST group per state, as layouts 005 to 007 have them too; the ST
// registers count also when no state has them.
inline constexpr auto IcmsEIcmsSt = std::to_array<engine::Node>({
    {.code = "E100", .query = "Q_RegistroE100", .columns = 3},
    {.code = "E110", .query = "Q_RegistroE110", .columns = 15, .parent = "E100", .rows = engine::Rows::First},
    {.code = "E111", .query = "Q_RegistroE111", .columns = 4, .parent = "E110"},
    {.code = "E116", .query = "Q_RegistroE116", .columns = 10, .parent = "E110"},
    {.code = "E200", .query = "Q_RegistroE200", .columns = 4},
    {.code = "E210", .query = "Q_RegistroE210", .columns = 15, .parent = "E200", .fromParent = "id_apuracao_icms_st",
     .count = engine::Count::Always},
    {.code = "E220", .query = "Q_RegistroE220", .columns = 4, .parent = "E210", .fromParent = "id_apuracao_icms_st",
     .count = engine::Count::Always},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 10, .parent = "E200", .fromParent = "id_apuracao_icms_st",
     .count = engine::Count::Always},
});

// The registers of the block, after its opening line. The queries tell the layouts apart by
// :leiaute where only a condition differs; layout 010 reports DIFAL and FCP of a state together,
// with its own E300 to E316. The DIFAL registers count also when no state has them.
// IPI only for an industrial (or equivalent) informant: IND_ATIV of 0000 kept by the tree; its
// adjustments are those layout 018 settles (E520 is its query), each listed by E530.
inline constexpr auto BlocoE = engine::joinNodes(IcmsEIcmsSt, std::to_array<engine::Node>({
    {.code = "E300", .query = "Q_RegistroE300", .columns = 4, .since = "011"},
    {.code = "E310", .query = "Q_RegistroE310", .columns = 22, .parent = "E300", .fromParent = "uf",
     .since = "011"},
    {.code = "E311", .query = "Q_RegistroE311", .columns = 4, .parent = "E310", .fromParent = "uf", .since = "011"},
    {.code = "E316", .query = "Q_RegistroE316", .columns = 10, .parent = "E310", .fromParent = "uf", .since = "011"},
    {.code = "E300", .query = "Q_RegistroE300_010", .columns = 4, .until = "010"},
    {.code = "E310", .query = "Q_RegistroE310_010", .columns = 14, .parent = "E300",
     .fromParent = "uf", .until = "010"},
    {.code = "E311", .query = "Q_RegistroE311_010", .columns = 4, .parent = "E310",
     .fromParent = "uf", .until = "010"},
    {.code = "E316", .query = "Q_RegistroE316_010", .columns = 10, .parent = "E310",
     .fromParent = "uf", .until = "010"},
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4, .gate = "IPI"},
    {.code = "E510", .query = "Q_RegistroE510", .columns = 6, .parent = "E500"},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .parent = "E500", .rows = engine::Rows::First},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
}));

void addHooksBlocoE(engine::Hooks& hooks);

}

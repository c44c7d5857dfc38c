#pragma once

// Block E of layouts 014 to 016: the settlement of ICMS, ICMS-ST, DIFAL/FCP and IPI.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.
// The totals and balances come from the settlement tables as the closing left them; E110 sums
// the adjustment entries that E111 lists and the documents' adjustment lines the run wrote.
// The queries tell the layouts apart by :leiaute.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: E001 always says the block has data.
inline constexpr engine::Block AberturaBlocoE{.letter = 'E', .openingQuery = "Q_RegistroE001"};

// The registers of the block, after its opening line: the own-ICMS settlement as layout 018
// writes it (E112 and E113 under the E111 item they describe), then ST, DIFAL/FCP and IPI.
inline constexpr auto BlocoE = engine::joinNodes(layout018::IcmsProprio, std::to_array<engine::Node>({
    {.code = "E200", .query = "Q_RegistroE200", .columns = 4},
    {.code = "E210", .query = "Q_RegistroE210", .columns = 15, .parent = "E200", .fromParent = "id_apuracao_icms_st"},
    {.code = "E220", .query = "Q_RegistroE220", .columns = 4, .parent = "E210", .fromParent = "id_apuracao_icms_st"},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 10, .parent = "E200", .fromParent = "id_apuracao_icms_st"},
    {.code = "E300", .query = "Q_RegistroE300", .columns = 4},
    {.code = "E310", .query = "Q_RegistroE310", .columns = 22, .parent = "E300", .fromParent = "uf"},
    {.code = "E311", .query = "Q_RegistroE311", .columns = 4, .parent = "E310", .fromParent = "uf"},
    {.code = "E316", .query = "Q_RegistroE316", .columns = 10, .parent = "E310", .fromParent = "uf"},
    // The IPI settlement only for an industrial informant; otherwise none of its registers
    // is written nor counted.
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4, .gate = "IPI014_016"},
    {.code = "E510", .query = "Q_RegistroE510", .columns = 6, .parent = "E500"},
    // E520 sums the adjustments that E530 lists, in every layout (the queries of 018).
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .parent = "E500", .rows = engine::Rows::First},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
}));

void addHooksBlocoE(engine::Hooks& hooks);

}

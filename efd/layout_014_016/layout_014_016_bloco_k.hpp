#pragma once

// Block K of layouts 014 to 016: production and stock.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.
//
// The block has registers only when the settlement asks for it (gera_bloco_k 1) and the stock
// at the end of the period has a balance; behind that, the complete form (bloco_k_completo 0)
// adds the movements between items and the production. Block 0 lists what the block names
// through a pass over the same queries before its participants are staged. Layout 016 alone
// has the reprocessing registers (K260, K265); 014 has no joint production (K290 to K302).

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoK{.letter = 'K', .openingQuery = "Q_RegistroK001",
                                              .movementGate = "BlocoKComK200", .body = engine::Body::WithMovement,
                                              .closing = engine::Closing::Query, .closingQuery = "Q_RegistroK990"};

// Block 0 pass: the items, units, participants and production documents of block K, before the
// participants are staged.
inline constexpr auto PasseBlocoK = std::to_array<engine::Node>({
    {.code = "PasseK200", .query = "Q_RegistroK200", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "ItensK200"},
    {.code = "PasseK220", .query = "Q_RegistroK220", .gate = "PasseBlocoKCompleto", .output = engine::Output::None,
     .hook = "ItensK220"},
});

// The registers of the block, after its opening line.
inline constexpr auto BlocoK = std::to_array<engine::Node>({
    {.code = "K100", .query = "Q_RegistroK100", .columns = 3},
    {.code = "K200", .query = "Q_RegistroK200", .columns = 6},
    {.code = "K220", .query = "Q_RegistroK220", .columns = 6, .gate = "BlocoKCompleto"},
});

void addHooksBlocoK(engine::Hooks& hooks);

}

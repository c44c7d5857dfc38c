#pragma once

// Block G of layouts 010 to 013: the CIAP credits, and the goods, accounts and cost centres of
// block 0 that its movements name. Both open only when the period has CIAP instalments (the
// G110 query has its row).
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/engine/run_context.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoG{.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "CIAP",
                                                 .body = engine::Body::WithMovement};

// Block 0, after the item registers: the assets (0300, 0305) of the CIAP. Block 0 asks whether
// the period has instalments without the totals of its exits that G110 sums.
inline constexpr auto Registros0300 = std::to_array<engine::Node>({
    {.code = "0300", .query = "Q_Registro0300", .columns = 7, .gate = "CIAPDoPeriodo"},
    {.code = "0305", .query = "Q_Registro0305", .columns = 4, .parent = "0300", .fromParent = "id_bem"},
});

// Block 0, after 0460: the accounts and cost centres (0500, 0600) of the CIAP, then the other
// accounts the file names; the cost centres only when a good was listed, since 0305 names them.
inline constexpr auto Registros0500 = std::to_array<engine::Node>({
    {.code = "0500", .query = "Q_Registro0500", .columns = 7, .gate = "CIAPDoPeriodo"},
    {.code = "0500", .query = "Q_Registro0500Contas", .columns = 7, .gate = "ContasDoArquivo"},
    {.code = "0600", .query = "Q_Registro0600", .columns = 4, .gate = "CIAPDoPeriodoCom0300"},
});

// The registers of the block, after its opening line: G110 built by hand from its query and the
// first movement, then the movements with their entry documents and items.
inline constexpr auto BlocoG = std::to_array<engine::Node>({
    {.code = "G110", .columns = 10, .hook = "G110Leiaute010_013"},
    {.code = "G125", .query = "Q_RegistroG125", .columns = 10, .parent = "G110"},
    {.code = "G130", .query = "Q_RegistroG130", .columns = 8, .parent = "G125", .fromParent = "tipo_mov,id_bem"},
    {.code = "G140", .query = "Q_RegistroG140", .columns = 3, .parent = "G130",
     .fromParent = "id_nota_fiscal,id_item_nota"},
});

void addHooksBlocoG(engine::Hooks& hooks);

}

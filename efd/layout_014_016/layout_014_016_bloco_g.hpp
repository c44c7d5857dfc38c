#pragma once

// Block G of layouts 014 to 016: the CIAP credits.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/engine/run_context.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: it has data when the period has CIAP instalments (the
// G110 row that also opened the CIAP registers of block 0).
inline constexpr engine::Block AberturaBlocoG{.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "CIAP",
                                              .body = engine::Body::WithMovement};

// The registers of the block, after its opening line.
inline constexpr auto BlocoG = std::to_array<engine::Node>({
    {.code = "G110", .columns = 10, .hook = "G110_014_016"},
    {.code = "G125", .query = "Q_RegistroG125", .columns = 10, .parent = "G110"},
    {.code = "G130", .query = "Q_RegistroG130", .columns = 9, .parent = "G125",
     .fromParent = "tipo_mov,id_bem,vl_imob_icms_op,vl_imob_icms_st,vl_imob_icms_frt,vl_imob_icms_dif"},
    {.code = "G140", .query = "Q_RegistroG140", .columns = 9, .parent = "G130",
     .fromParent = "id_nota_fiscal,id_item_nota,id_bem,vl_imob_icms_op,vl_imob_icms_st,vl_imob_icms_frt,"
                   "vl_imob_icms_dif"},
});

void addHooksBlocoG(engine::Hooks& hooks);

// Where the sum of the instalments of G110 comes from: the first movement of G125, or the G110
// row itself (layout 010 and the layouts before it).
enum class ParcelasG110 { DoMovimento, DoG110 };
// The initial balance and the sum without a qualifying movement: empty here, zero in the layouts
// before 014, where both fields are required.
enum class SemMovimentoG110 { Vazio, Zero };

// The G110 line by hand, from the G110 row and the first movement of G125 (the initial balance
// always from the movement).
void escreveG110(engine::RunContext& run, ParcelasG110 origem, SemMovimentoG110 semMovimento);

}

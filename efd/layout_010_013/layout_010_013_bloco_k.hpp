#pragma once

// Block K of layouts 010 to 013: production and stock. Generated only when the settlement asks
// for it (GERA_BLOCO_K 1) and there is stock at the end of the period; the complete form
// (BLOCO_K_COMPLETO 0) adds the reclassifications, the own production with what it consumed and
// the production by third parties. Block 0 lists the items, units and participants first.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: how its opening line says whether it has movement.
inline constexpr engine::Block AberturaBlocoK{.letter = 'K', .openingQuery = "Q_RegistroK001", .movementGate = "BlocoKComK200",
                                                 .body = engine::Body::WithMovement,
                                                 .closing = engine::Closing::Query, .closingQuery = "Q_RegistroK990"};

// What the consumption of a production line takes from it: its range (no end for an order still
// open, which then consumed nothing yet), its product and its quantity.
inline constexpr char DaProducaoK230[] =
    "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item,peso_produzido";
inline constexpr char DaProducaoK230SemPeso[] = "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item";
inline constexpr char DoDiaK250[] = "data_consumo=data_encerramento,codigo_produto";
// Layout 010: what the processor consumed for a K250 line is read from what was sent to it under
// the line's order, up to the line's quantity.
inline constexpr char DaOrdemK250[] = "quantidade,id_tabela_pcp,codigo_produto=cod_item";

// Block 0 pass: the items, units and participants of block K, before the participants are staged.
// The production registers are listed when the block is complete and written (with stock).
inline constexpr auto PasseBlocoK = std::to_array<engine::Node>({
    {.code = "PasseK200", .query = "Q_RegistroK200", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "PasseBlocoK"},
    {.code = "PasseK220", .query = "Q_RegistroK220", .gate = "BlocoKCompletoPedido", .output = engine::Output::None,
     .hook = "ItensK220"},
    {.code = "PasseK230", .query = "Q_RegistroK230", .gate = "BlocoKCompletoPedido", .output = engine::Output::None,
     .hook = "ItemBlocoK", .sql = "Q_RegistroK230BeforeOpen"},
    {.code = "PasseK235", .query = "Q_RegistroK235_DESOSSA", .parent = "PasseK230", .fromParent = DaProducaoK230,
     .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_TENDAL", .parent = "PasseK230", .fromParent = DaProducaoK230SemPeso,
     .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_MIUDOS", .parent = "PasseK230", .fromParent = DaProducaoK230,
     .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_Insumos", .parent = "PasseK230", .fromParent = DaProducaoK230SemPeso,
     .output = engine::Output::None, .hook = "ItemBlocoK"},
    // Layout 010 lists no item of the production by third parties.
    {.code = "PasseK250", .query = "Q_RegistroK250", .gate = "BlocoKCompletoPedido", .output = engine::Output::None,
     .hook = "ItemBlocoK", .since = "011"},
    {.code = "PasseK255", .query = "Q_RegistroK255", .parent = "PasseK250", .fromParent = DoDiaK250,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "011"},
});

// The registers of the block, after its opening line.
inline constexpr auto BlocoK = std::to_array<engine::Node>({
    {.code = "K100", .query = "Q_RegistroK100", .columns = 3},
    {.code = "K200", .query = "Q_RegistroK200", .columns = 6, .parent = "K100"},
    // Up to layout 011 a reclassification has one quantity.
    {.code = "K220", .query = "Q_RegistroK220", .columns = 6, .parent = "K100", .gate = "BlocoKCompleto",
     .since = "012"},
    {.code = "K220", .query = "Q_RegistroK220", .columns = 5, .parent = "K100", .gate = "BlocoKCompleto",
     .until = "011"},
    {.code = "K230", .query = "Q_RegistroK230", .columns = 6, .parent = "K100", .gate = "BlocoKCompleto",
     .sql = "Q_RegistroK230BeforeOpen"},
    {.code = "K235", .query = "Q_RegistroK235_DESOSSA", .columns = 5, .parent = "K230", .fromParent = DaProducaoK230},
    {.code = "K235", .query = "Q_RegistroK235_TENDAL", .columns = 5, .parent = "K230",
     .fromParent = DaProducaoK230SemPeso},
    {.code = "K235", .query = "Q_RegistroK235_MIUDOS", .columns = 5, .parent = "K230", .fromParent = DaProducaoK230},
    {.code = "K235", .query = "Q_RegistroK235_Insumos", .columns = 5, .parent = "K230",
     .fromParent = DaProducaoK230SemPeso},
    {.code = "K250", .query = "Q_RegistroK250", .columns = 4, .parent = "K100", .gate = "BlocoKCompleto",
     .since = "011"},
    {.code = "K255", .query = "Q_RegistroK255", .columns = 5, .parent = "K250", .fromParent = DoDiaK250,
     .since = "011"},
    {.code = "K250", .query = "Q_RegistroK250_010", .columns = 4, .parent = "K100", .gate = "BlocoKCompleto",
     .until = "010"},
    {.code = "K255", .query = "Q_RegistroK255_010", .columns = 5, .parent = "K250", .fromParent = DaOrdemK250,
     .until = "010"},
});

void addHooksBlocoK(engine::Hooks& hooks);

}

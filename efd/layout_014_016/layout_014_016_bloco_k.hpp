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

namespace parametros_k {
// What a consumption register takes from its production row: the row's range (for a group still
// open, up to the period's end), its product and its produced quantity.
inline constexpr char DoGrupoK230[] =
    "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item,peso_produzido=qtde_enc";
inline constexpr char DoGrupoK230SemPeso[] = "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item";
inline constexpr char DoDiaK250[] = "data_consumo=data_encerramento,codigo_produto";
}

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
    {.code = "PasseK230", .query = "Q_RegistroK230", .gate = "PasseBlocoKCompleto", .output = engine::Output::None,
     .hook = "ItemBlocoK", .sql = "Q_RegistroK230BeforeOpen"},
    {.code = "PasseK235", .query = "Q_RegistroK235_DESOSSA", .parent = "PasseK230",
     .fromParent = parametros_k::DoGrupoK230, .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_TENDAL", .parent = "PasseK230",
     .fromParent = parametros_k::DoGrupoK230SemPeso, .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_MIUDOS", .parent = "PasseK230",
     .fromParent = parametros_k::DoGrupoK230, .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_Insumos", .parent = "PasseK230",
     .fromParent = parametros_k::DoGrupoK230SemPeso, .output = engine::Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK250", .query = "Q_RegistroK250", .gate = "PasseBlocoKCompleto", .output = engine::Output::None,
     .hook = "ItemBlocoK"},
    {.code = "PasseK255", .query = "Q_RegistroK255", .parent = "PasseK250", .fromParent = parametros_k::DoDiaK250,
     .output = engine::Output::None, .hook = "ItemBlocoK"},
});

// The registers of the block, after its opening line.
inline constexpr auto BlocoK = std::to_array<engine::Node>({
    {.code = "K100", .query = "Q_RegistroK100", .columns = 3},
    {.code = "K200", .query = "Q_RegistroK200", .columns = 6},
    {.code = "K220", .query = "Q_RegistroK220", .columns = 6, .gate = "BlocoKCompleto"},
    // Own production, each group followed by what it consumed: deboning, hanging carcasses,
    // offal, inputs.
    {.code = "K230", .query = "Q_RegistroK230", .columns = 6, .gate = "BlocoKCompleto",
     .sql = "Q_RegistroK230BeforeOpen"},
    {.code = "K235", .query = "Q_RegistroK235_DESOSSA", .columns = 5, .parent = "K230",
     .fromParent = parametros_k::DoGrupoK230},
    {.code = "K235", .query = "Q_RegistroK235_TENDAL", .columns = 5, .parent = "K230",
     .fromParent = parametros_k::DoGrupoK230SemPeso},
    {.code = "K235", .query = "Q_RegistroK235_MIUDOS", .columns = 5, .parent = "K230",
     .fromParent = parametros_k::DoGrupoK230},
    {.code = "K235", .query = "Q_RegistroK235_Insumos", .columns = 5, .parent = "K230",
     .fromParent = parametros_k::DoGrupoK230SemPeso},
    // Production by others, each day and product followed by what was consumed for it.
    {.code = "K250", .query = "Q_RegistroK250", .columns = 4, .gate = "BlocoKCompleto"},
    {.code = "K255", .query = "Q_RegistroK255", .columns = 5, .parent = "K250", .fromParent = parametros_k::DoDiaK250},
});

void addHooksBlocoK(engine::Hooks& hooks);

}

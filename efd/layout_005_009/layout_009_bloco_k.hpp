#pragma once

// Block K of layout 009 (a settlement with block K only): the stock at the end of the period,
// the transformations of items, the production orders of the period with what they consumed
// (the offal orders first) and the production by third parties with its consumption. The pass
// runs inside block 0, before the participants are staged, so that 0150, 0190 and 0200 list
// what block K names; on the way it has the production planning record the settlement's orders
// (telva_fis.bloco_k230), through which every consumption query reaches them. Block K writes
// from the same queries.

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout009 {

// An order's number and product select what it consumed.
inline constexpr char DaOrdemK230[] = "numero_op=cod_doc_op,codigo_produto";
// The production by third parties: its production table, item and quantity.
inline constexpr char DaProducaoK250[] = "id_tabela_pcp,codigo_produto=cod_item,quantidade=qtd";

// The pass lists the items of every line the block writes, the offal orders included.
inline constexpr auto PasseBlocoK = std::to_array<engine::Node>({
    {.code = "PasseK200", .query = "Q_RegistroK200", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "PasseBlocoK", .since = "009"},
    {.code = "GravaTabelaPcp", .gate = "BlocoK", .output = engine::Output::None, .hook = "GravaTabelaPcp009",
     .since = "009"},
    {.code = "PasseK220", .query = "Q_RegistroK220", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "ItensK220", .since = "009"},
    {.code = "PasseK230", .query = "Q_RegistroK230_miudos", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK235", .query = "Q_RegistroK235_MIUDOS", .parent = "PasseK230", .fromParent = DaOrdemK230,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK235", .query = "Q_RegistroK235_Insumos", .parent = "PasseK230", .fromParent = DaOrdemK230,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK230", .query = "Q_RegistroK230", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK235", .query = "Q_RegistroK235_DESOSSA", .parent = "PasseK230", .fromParent = DaOrdemK230,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK235", .query = "Q_RegistroK235_TENDAL", .parent = "PasseK230", .fromParent = DaOrdemK230,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK235", .query = "Q_RegistroK235_Insumos", .parent = "PasseK230", .fromParent = DaOrdemK230,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK250", .query = "Q_RegistroK250", .gate = "BlocoK", .output = engine::Output::None,
     .hook = "ItemBlocoK", .since = "009"},
    {.code = "PasseK255", .query = "Q_RegistroK255", .parent = "PasseK250", .fromParent = DaProducaoK250,
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "009"},
});

// Each offal order with its offal and inputs, then each other order with its deboning, carcass
// and inputs lines; all counted as K230 and K235.
inline constexpr auto BlocoK = std::to_array<engine::Node>({
    {.code = "K100", .query = "Q_RegistroK100", .columns = 3},
    {.code = "K200", .query = "Q_RegistroK200", .columns = 6},
    {.code = "K220", .query = "Q_RegistroK220", .columns = 5},
    {.code = "K230", .query = "Q_RegistroK230_miudos", .columns = 6},
    {.code = "K235", .query = "Q_RegistroK235_MIUDOS", .columns = 5, .parent = "K230", .fromParent = DaOrdemK230,
     .count = engine::Count::Always},
    {.code = "K235", .query = "Q_RegistroK235_Insumos", .columns = 5, .parent = "K230", .fromParent = DaOrdemK230,
     .count = engine::Count::Always},
    {.code = "K230", .query = "Q_RegistroK230", .columns = 6},
    {.code = "K235", .query = "Q_RegistroK235_DESOSSA", .columns = 5, .parent = "K230", .fromParent = DaOrdemK230,
     .count = engine::Count::Always},
    {.code = "K235", .query = "Q_RegistroK235_TENDAL", .columns = 5, .parent = "K230", .fromParent = DaOrdemK230,
     .count = engine::Count::Always},
    {.code = "K235", .query = "Q_RegistroK235_Insumos", .columns = 5, .parent = "K230", .fromParent = DaOrdemK230,
     .count = engine::Count::Always},
    {.code = "K250", .query = "Q_RegistroK250", .columns = 4},
    {.code = "K255", .query = "Q_RegistroK255", .columns = 5, .parent = "K250", .fromParent = DaProducaoK250,
     .count = engine::Count::Always},
});

}

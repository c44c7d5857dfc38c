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
inline constexpr char DaOrdemK260[] =
    "data_inicial=dt_inicio,data_final=dt_final,id_tabela_pcp,codigo_produto=cod_item,peso_produzido=qtde_enc";
inline constexpr char DaOrdemK260SemPeso[] =
    "data_inicial=dt_inicio,data_final=dt_final,id_tabela_pcp,codigo_produto=cod_item";
inline constexpr char DoGrupoK290[] = "data_inicial=dt_inicio,data_final=dt_final";
// A joint document's products read for the whole period; they carry the document's range on.
inline constexpr char DoDocumentoK290[] = "cod_doc_op,inicio_op=dt_inicio,final_op=dt_final";
inline constexpr char DoProdutoK291[] =
    "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item,peso_produzido=qtde_enc";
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
    {.code = "PasseK260", .query = "Q_RegistroK260", .gate = "PasseBlocoKCompleto", .output = engine::Output::None,
     .hook = "ItemBlocoK", .sql = "Q_RegistroK260BeforeOpen", .since = "016"},
    {.code = "PasseK265", .query = "Q_RegistroK265_DESOSSA", .parent = "PasseK260",
     .fromParent = parametros_k::DaOrdemK260, .output = engine::Output::None, .hook = "ItemBlocoK", .since = "016"},
    {.code = "PasseK265", .query = "Q_RegistroK265_TENDAL", .parent = "PasseK260",
     .fromParent = parametros_k::DaOrdemK260SemPeso, .output = engine::Output::None, .hook = "ItemBlocoK",
     .since = "016"},
    {.code = "PasseK265", .query = "Q_RegistroK265_Insumos", .parent = "PasseK260",
     .fromParent = parametros_k::DaOrdemK260SemPeso, .output = engine::Output::None, .hook = "ItemBlocoK",
     .since = "016"},
    // The products of the joint production go to key 92 before any K292 source reads it: the
    // offal per product right away, the other sources in a second pass over the documents.
    {.code = "PasseK290", .query = "Q_RegistroK290", .gate = "PasseBlocoKCompleto", .output = engine::Output::None,
     .sql = "Q_RegistroK290BeforeOpen", .since = "015"},
    {.code = "PasseK291", .query = "Q_RegistroK291", .parent = "PasseK290", .fromParent = parametros_k::DoDocumentoK290,
     .output = engine::Output::None, .hook = "ItemK291", .sql = "Q_RegistroK291BeforeOpen", .since = "015"},
    {.code = "PasseK292", .query = "Q_RegistroK292_MIUDOS", .parent = "PasseK291",
     .fromParent = parametros_k::DoProdutoK291, .output = engine::Output::None, .hook = "ItemBlocoK", .since = "015"},
    {.code = "PasseK290Consumo", .query = "Q_RegistroK290", .gate = "PasseBlocoKCompleto",
     .output = engine::Output::None, .sql = "Q_RegistroK290BeforeOpen", .since = "015"},
    {.code = "PasseK292", .query = "Q_RegistroK292_DESOSSA", .parent = "PasseK290Consumo",
     .fromParent = parametros_k::DoGrupoK290, .output = engine::Output::None, .hook = "ItemBlocoK", .since = "015"},
    {.code = "PasseK292", .query = "Q_RegistroK292_TENDAL", .parent = "PasseK290Consumo",
     .fromParent = parametros_k::DoGrupoK290, .output = engine::Output::None, .hook = "ItemBlocoK", .since = "015"},
    {.code = "PasseK292", .query = "Q_RegistroK292_Insumos", .parent = "PasseK290Consumo",
     .fromParent = parametros_k::DoGrupoK290, .output = engine::Output::None, .hook = "ItemBlocoK", .since = "015"},
    {.code = "PasseK300", .query = "Q_RegistroK300", .gate = "PasseBlocoKCompleto", .output = engine::Output::None,
     .since = "015"},
    {.code = "PasseK301", .query = "Q_RegistroK301", .parent = "PasseK300", .fromParent = "data_producao=data_encerramento",
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "015"},
    {.code = "PasseK302", .query = "Q_RegistroK302", .parent = "PasseK300", .fromParent = "data_consumo=data_encerramento",
     .output = engine::Output::None, .hook = "ItemBlocoK", .since = "015"},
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
    // Reprocessing and repair, each order followed by what went back into it.
    {.code = "K260", .query = "Q_RegistroK260", .columns = 7, .gate = "BlocoKCompleto",
     .sql = "Q_RegistroK260BeforeOpen", .since = "016"},
    {.code = "K265", .query = "Q_RegistroK265_DESOSSA", .columns = 4, .parent = "K260",
     .fromParent = parametros_k::DaOrdemK260, .since = "016"},
    {.code = "K265", .query = "Q_RegistroK265_TENDAL", .columns = 4, .parent = "K260",
     .fromParent = parametros_k::DaOrdemK260SemPeso, .since = "016"},
    {.code = "K265", .query = "Q_RegistroK265_Insumos", .columns = 4, .parent = "K260",
     .fromParent = parametros_k::DaOrdemK260SemPeso, .since = "016"},
    // Joint production: each document, its products, what the joint production consumed, and
    // then the offal of each of its products.
    {.code = "K290", .query = "Q_RegistroK290", .columns = 4, .gate = "BlocoKCompleto",
     .sql = "Q_RegistroK290BeforeOpen", .since = "015"},
    {.code = "K291", .query = "Q_RegistroK291", .columns = 3, .parent = "K290",
     .fromParent = parametros_k::DoDocumentoK290, .sql = "Q_RegistroK291BeforeOpen", .since = "015"},
    {.code = "K292", .query = "Q_RegistroK292_DESOSSA", .columns = 3, .parent = "K290",
     .fromParent = parametros_k::DoGrupoK290, .since = "015"},
    {.code = "K292", .query = "Q_RegistroK292_TENDAL", .columns = 3, .parent = "K290",
     .fromParent = parametros_k::DoGrupoK290, .since = "015"},
    {.code = "K292", .query = "Q_RegistroK292_Insumos", .columns = 3, .parent = "K290",
     .fromParent = parametros_k::DoGrupoK290, .since = "015"},
    {.code = "K291Miudos", .query = "Q_RegistroK291", .parent = "K290", .fromParent = parametros_k::DoDocumentoK290,
     .output = engine::Output::None, .sql = "Q_RegistroK291BeforeOpen", .since = "015"},
    {.code = "K292", .query = "Q_RegistroK292_MIUDOS", .columns = 3, .parent = "K291Miudos",
     .fromParent = parametros_k::DoProdutoK291, .since = "015"},
    // Joint production by others, each day followed by what was produced and consumed.
    {.code = "K300", .query = "Q_RegistroK300", .columns = 2, .gate = "BlocoKCompleto", .since = "015"},
    {.code = "K301", .query = "Q_RegistroK301", .columns = 3, .parent = "K300",
     .fromParent = "data_producao=data_encerramento", .since = "015"},
    {.code = "K302", .query = "Q_RegistroK302", .columns = 3, .parent = "K300",
     .fromParent = "data_consumo=data_encerramento", .since = "015"},
});

void addHooksBlocoK(engine::Hooks& hooks);

}

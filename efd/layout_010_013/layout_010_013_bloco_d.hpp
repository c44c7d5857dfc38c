#pragma once

// Block D of layouts 010 to 013: transport and communication documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_d.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: it has movement when D100 or D500 has a document.
inline constexpr engine::Block AberturaBlocoD{.letter = 'D', .openingQuery = "Q_RegistroD001",
                                                 .movementRows = "D100 D500 D600"};

// D500 and its children count also in a period without service documents.
inline constexpr auto ComunicacaoD500 = std::to_array<engine::Node>({
    {.code = "D500", .query = "Q_RegistroD500", .columns = 24, .count = engine::Count::Always},
    {.code = "D510", .query = "Q_RegistroD510", .columns = 20, .parent = "D500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
    {.code = "D590", .query = "Q_RegistroD590", .columns = 11, .parent = "D500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
});

// The registers of the block, after its opening line. Each child of a D100 line runs for the
// models that can have it (the gates test the COD_MOD of the line); every child reads the
// document by its key, so a voided CT-e number (no key) has none. Layouts 010 and 011 write
// D100 without the municipalities; the queries tell the layouts apart by :leiaute.
inline constexpr auto BlocoD = engine::joinNodes(
    std::to_array<engine::Node>({
        // Without a transport document the D100 family has no count at all.
        {.code = "D100", .query = "Q_RegistroD100", .columns = 25, .count = engine::Count::WhenWritten,
         .since = "012"},
        {.code = "D100", .query = "Q_RegistroD100", .columns = 23, .count = engine::Count::WhenWritten,
         .until = "011"},
        {.code = "D101", .query = "Q_RegistroD101", .columns = 4, .parent = "D100", .fromParent = "id_nota_fiscal"},
    }),
    layout014_016::D100Modelo07ou57, layout014_016::D100Modelo08EDeCarga,
    std::to_array<engine::Node>({
        {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "D190Modelos010_013",
         .fromParent = "id_nota_fiscal"},
        {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
    }),
    ComunicacaoD500, layout018::ComunicacaoPorDia);

void addHooksBlocoD(engine::Hooks& hooks);

}

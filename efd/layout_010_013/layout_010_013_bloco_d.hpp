#pragma once

// Block D of layouts 010 to 013: transport and communication documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: it has movement when D100 or D500 has a document.
inline constexpr engine::Block AberturaBlocoD{.letter = 'D', .openingQuery = "Q_RegistroD001",
                                                 .movementRows = "D100 D500 D600"};

// The registers of the block, after its opening line. Each child of a D100 line runs for the
// models that can have it (the gates test the COD_MOD of the line); every child reads the
// document by its key, so a voided CT-e number (no key) has none. Layouts 010 and 011 write
// D100 without the municipalities; the queries tell the layouts apart by :leiaute.
inline constexpr auto BlocoD = std::to_array<engine::Node>({
    // Without a transport document the D100 family has no count at all.
    {.code = "D100", .query = "Q_RegistroD100", .columns = 25, .count = engine::Count::WhenWritten, .since = "012"},
    {.code = "D100", .query = "Q_RegistroD100", .columns = 23, .count = engine::Count::WhenWritten, .until = "011"},
    {.code = "D101", .query = "Q_RegistroD101", .columns = 4, .parent = "D100", .fromParent = "id_nota_fiscal"},
    {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "TransporteModelo07ou57",
     .fromParent = "id_nota_fiscal"},
    {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D100", .gate = "TransporteModelo07ou57",
     .fromParent = "id_nota_fiscal"},
    {.code = "D130", .query = "Q_RegistroD130", .columns = 14, .parent = "D100", .gate = "TransporteModelo08",
     .fromParent = "id_nota_fiscal"},
    {.code = "D160", .query = "Q_RegistroD160", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D162", .query = "Q_RegistroD162", .columns = 10, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "D190Modelos010_013",
     .fromParent = "id_nota_fiscal"},
    {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
    // D500 and its children count also in a period without service documents.
    {.code = "D500", .query = "Q_RegistroD500", .columns = 24, .count = engine::Count::Always},
    {.code = "D510", .query = "Q_RegistroD510", .columns = 20, .parent = "D500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
    {.code = "D590", .query = "Q_RegistroD590", .columns = 11, .parent = "D500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
    // The exit communication invoices of a profile-B company, which D500 leaves out, per day.
    {.code = "D600", .query = "Q_RegistroD600", .columns = 18},
    {.code = "D610", .query = "Q_RegistroD610", .columns = 18, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "D690", .query = "Q_RegistroD690", .columns = 11, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser"},
});

void addHooksBlocoD(engine::Hooks& hooks);

}

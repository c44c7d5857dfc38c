#pragma once

// Block D of layouts 005 to 007: transport and communication documents, as layout 010 writes
// them, without the interstate values of D101 and with the route and items of D110 and D120 for
// model 07 only. Layouts 005 and 006 build the CT-e key of an issued document from each of its
// freight records, take the voided numbers from the older list and keep the participants' numbers
// of D160 whole; 005 has no observations (D195). The layout's tree places these nodes in file order; the hooks join the layout's
// hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto AberturaBlocoD = layout010_013::AberturaBlocoD;

inline constexpr auto BlocoD = std::to_array<engine::Node>({
    // Without a transport document the D100 family has no count at all.
    {.code = "D100", .query = "Q_RegistroD100_005_006", .columns = 23, .count = engine::Count::WhenWritten,
     .until = "006"},
    {.code = "D100", .query = "Q_RegistroD100", .columns = 23, .count = engine::Count::WhenWritten, .since = "007"},
    {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "TransporteModelo07_005_007",
     .fromParent = "id_nota_fiscal"},
    {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D100", .gate = "TransporteModelo07_005_007",
     .fromParent = "id_nota_fiscal"},
    {.code = "D130", .query = "Q_RegistroD130", .columns = 14, .parent = "D100", .gate = "TransporteModelo08",
     .fromParent = "id_nota_fiscal"},
    {.code = "D160", .query = "Q_RegistroD160_005_006", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal", .until = "006"},
    {.code = "D160", .query = "Q_RegistroD160", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal", .since = "007"},
    {.code = "D162", .query = "Q_RegistroD162", .columns = 10, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "D190Modelos010_013",
     .fromParent = "id_nota_fiscal"},
    // The observations of a transport document came with layout 006: the guide of 005 has no D195.
    {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal",
     .since = "006"},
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

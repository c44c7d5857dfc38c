#pragma once

// Blocks D and E of layouts 002 to 004. Block D: the transport documents (D100 with the
// registers its model calls for) and the communication invoices (D500 to D590, the exits of a
// file of profile B consolidated in D600 to D690). Block E: the own-ICMS settlement (E100 to
// E116), one ICMS-ST group per state of the period's invoices with ICMS-ST (E200 to E250) and the
// IPI settlement (E500 to E530), zeros where the period has none. The registers whose query is layout 009's trim their lines (layout_002_004_bloco_c.hpp).

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout002_004 {

inline constexpr auto BlocoD = std::to_array<engine::Node>({
    {.code = "D100", .query = "Q_RegistroD100", .columns = 23},
    {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "TransporteModelo07",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed},
    {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D100", .gate = "TransporteModelo07",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed},
    {.code = "D130", .query = "Q_RegistroD130", .columns = 14, .parent = "D100", .gate = "TransporteModelo08",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed},
    {.code = "D160", .query = "Q_RegistroD160", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed},
    {.code = "D162", .query = "Q_RegistroD162", .columns = 10, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed},
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "TransporteAnalitico",
     .fromParent = "id_nota_fiscal"},
    // The communication invoices' group counts also in a period without them.
    // Layout 002 has no TP_ASSINANTE.
    {.code = "D500", .query = "Q_RegistroD500", .columns = 24, .count = engine::Count::Always,
     .line = engine::Line::Trimmed, .since = "003"},
    {.code = "D500", .query = "Q_RegistroD500", .columns = 23, .count = engine::Count::Always,
     .line = engine::Line::Trimmed, .until = "002"},
    {.code = "D510", .query = "Q_RegistroD510", .columns = 20, .parent = "D500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always, .line = engine::Line::Trimmed},
    {.code = "D590", .query = "Q_RegistroD590", .columns = 11, .parent = "D500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always, .line = engine::Line::Trimmed},
    // The exit communication invoices of a file of profile B (always in layout 002), which D500
    // leaves out, consolidated per day.
    {.code = "D600", .query = "Q_RegistroD600", .columns = 18, .line = engine::Line::Trimmed},
    {.code = "D610", .query = "Q_RegistroD610", .columns = 18, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser",
     .line = engine::Line::Trimmed},
    {.code = "D690", .query = "Q_RegistroD690", .columns = 11, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser",
     .line = engine::Line::Trimmed},
});

inline constexpr auto BlocoE = std::to_array<engine::Node>({
    {.code = "E100", .query = "Q_RegistroE100", .columns = 3},
    {.code = "E110", .query = "Q_RegistroE110", .columns = 15, .rows = engine::Rows::First},
    {.code = "E111", .query = "Q_RegistroE111", .columns = 4},
    // The amount to pay; layouts 002 and 003 have no MES_REF.
    {.code = "E116", .query = "Q_RegistroE116", .columns = 10, .since = "004"},
    {.code = "E116", .query = "Q_RegistroE116", .columns = 9, .until = "003"},
    {.code = "E200", .query = "Q_RegistroE200", .columns = 4},
    {.code = "E210", .query = "Q_RegistroE210", .columns = 15, .parent = "E200", .fromParent = "uf"},
    {.code = "E220", .query = "Q_RegistroE220", .columns = 4, .parent = "E210", .fromParent = "uf"},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 10, .parent = "E210", .fromParent = "uf", .since = "004"},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 9, .parent = "E210", .fromParent = "uf", .until = "003"},
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4},
    {.code = "E510", .query = "Q_RegistroE510", .columns = 6},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .rows = engine::Rows::First},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
});

}

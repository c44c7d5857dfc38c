#pragma once

// Blocks D and E of layout 009. Block D: the transport documents (D100 with the registers its
// model calls for, the voided CT-e numbers) and the communication invoices (D500 to D590, a
// profile-B company's exits per day in D600 to D690).
// Block E: the own-ICMS settlement (E100 to E116), one ICMS-ST group per state (E200 to E250)
// and, for an industrial informant, the IPI settlement (E500 to E530).

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout009 {

inline constexpr auto BlocoD = std::to_array<engine::Node>({
    {.code = "D100", .query = "Q_RegistroD100", .columns = 23, .count = engine::Count::WhenWritten},
    {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "D009Modelo07",
     .fromParent = "id_nota_fiscal"},
    {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D100", .gate = "D009Modelo07",
     .fromParent = "id_nota_fiscal"},
    {.code = "D130", .query = "Q_RegistroD130", .columns = 14, .parent = "D100", .gate = "TransporteModelo08",
     .fromParent = "id_nota_fiscal"},
    {.code = "D160", .query = "Q_RegistroD160", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D162", .query = "Q_RegistroD162", .columns = 10, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "D009Analitico",
     .fromParent = "id_nota_fiscal"},
    {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
    // The communication invoices' group counts also in a period without them.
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

inline constexpr auto BlocoE = std::to_array<engine::Node>({
    {.code = "E100", .query = "Q_RegistroE100", .columns = 3},
    {.code = "E110", .query = "Q_RegistroE110", .columns = 15, .parent = "E100"},
    {.code = "E111", .query = "Q_RegistroE111", .columns = 4, .parent = "E110"},
    {.code = "E116", .query = "Q_RegistroE116", .columns = 10, .parent = "E110"},
    {.code = "E200", .query = "Q_RegistroE200", .columns = 4},
    {.code = "E210", .query = "Q_RegistroE210", .columns = 15, .parent = "E200", .fromParent = "id_apuracao_icms_st"},
    {.code = "E220", .query = "Q_RegistroE220", .columns = 4, .parent = "E210", .fromParent = "id_apuracao_icms_st"},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 10, .parent = "E200", .fromParent = "id_apuracao_icms_st"},
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4, .gate = "IPI"},
    {.code = "E510", .query = "Q_RegistroE510", .columns = 6, .parent = "E500"},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .parent = "E500", .rows = engine::Rows::First},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
});

}

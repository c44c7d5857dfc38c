#pragma once

// Blocks D and E of layout 009. Block D: the transport documents (D100 with the registers its
// model calls for, the voided CT-e numbers) and the communication invoices (D500 to D590, a
// profile-B company's exits per day in D600 to D690).
// Block E: the own-ICMS settlement (E100 to E116), one ICMS-ST group per state (E200 to E250)
// and, for an industrial informant, the IPI settlement (E500 to E530).

#include "efd/engine/register_tree.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"

#include <array>

namespace efd::layout009 {

// D100 with the children of layouts 010 to 013, but the vehicles of model 07 alone and the
// analytical lines of this layout's models.
inline constexpr auto BlocoD = engine::joinNodes(
    std::to_array<engine::Node>({
        {.code = "D100", .query = "Q_RegistroD100", .columns = 23, .count = engine::Count::WhenWritten},
        {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "D009Modelo07",
         .fromParent = "id_nota_fiscal"},
        {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D100", .gate = "D009Modelo07",
         .fromParent = "id_nota_fiscal"},
    }),
    layout014_016::D100Modelo08EDeCarga,
    std::to_array<engine::Node>({
        {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "D009Analitico",
         .fromParent = "id_nota_fiscal"},
        {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
    }),
    layout010_013::ComunicacaoD500, layout018::ComunicacaoPorDia);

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

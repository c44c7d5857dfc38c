#pragma once

// The groups of registers and checks that older layouts run as layout 018 does; the tree of 018
// places them in file order.

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout018 {

// Checks for the inconsistency report, before anything is written: the ECF sales whose series no
// fiscal printer carries (key 12).
inline constexpr auto ValidaC400 = std::to_array<engine::Node>({
    {.code = "ValidaC400", .query = "Q_ValidaRegistroC400", .output = engine::Output::None, .intoKey = 12,
     .keyColumn = "SEQUENCIAL_NOTA_SAIDA"},
});

// The entry notes with DIFAL and no adjustment code, of goods and of transport (key 16).
inline constexpr auto ValidacoesDosAjustes = std::to_array<engine::Node>({
    {.code = "ValidaC197", .query = "Q_ValidaRegistroC197", .output = engine::Output::None, .intoKey = 16,
     .keyColumn = "SEQUENCIAL_NOTA_ENTRADA"},
    {.code = "ValidaD197", .query = "Q_ValidaRegistroD197", .output = engine::Output::None, .intoKey = 16,
     .keyColumn = "SEQUENCIAL_NOTA_ENTRADA"},
});

inline constexpr char SemExercicio[] =
    "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ";

// The exercise configuration: without the 0100 row nothing is written.
inline constexpr auto Exercicio = std::to_array<engine::Node>({
    {.code = "Exercicio", .query = "Q_Registro0100", .rows = engine::Rows::First, .output = engine::Output::None,
     .ifEmpty = engine::IfEmpty::Stop, .message = SemExercicio},
});

// The exit communication invoices of a profile-B company, consolidated per day.
inline constexpr auto ComunicacaoPorDia = std::to_array<engine::Node>({
    {.code = "D600", .query = "Q_RegistroD600", .columns = 18},
    {.code = "D610", .query = "Q_RegistroD610", .columns = 18, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "D690", .query = "Q_RegistroD690", .columns = 11, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser"},
});

// The own-ICMS settlement with its adjustments; E112 and E113 hang from the E111 item they
// describe.
inline constexpr auto IcmsProprio = std::to_array<engine::Node>({
    {.code = "E100", .query = "Q_RegistroE100", .columns = 3},
    {.code = "E110", .query = "Q_RegistroE110", .columns = 15, .parent = "E100"},
    {.code = "E111", .query = "Q_RegistroE111", .columns = 4, .parent = "E110"},
    {.code = "E112", .query = "Q_RegistroE112", .columns = 6, .parent = "E111", .fromParent = "id_apuracao_icms_item"},
    {.code = "E113", .query = "Q_RegistroE113", .columns = 10, .parent = "E111", .fromParent = "id_apuracao_icms_item"},
    {.code = "E115", .query = "Q_RegistroE115", .columns = 4, .parent = "E110"},
    {.code = "E116", .query = "Q_RegistroE116", .columns = 10, .parent = "E110"},
});

}

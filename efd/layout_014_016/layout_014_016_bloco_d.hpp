#pragma once

// Block D of layouts 014 to 016: transport and communication documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.
// The children of a transport document depend on its model (the gates read COD_MOD of D100).

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: it has data when there is a transport or a
// communication document.
inline constexpr engine::Block AberturaBlocoD{.letter = 'D', .openingQuery = "Q_RegistroD001",
                                              .movementRows = "D100 D500 D600"};

// The children of a D100 line for the models 07 and 57, as layouts 010 to 013 have them too.
inline constexpr auto D100Modelo07ou57 = std::to_array<engine::Node>({
    {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "TransporteModelo07ou57",
     .fromParent = "id_nota_fiscal"},
    {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D100", .gate = "TransporteModelo07ou57",
     .fromParent = "id_nota_fiscal"},
});

// The children of a D100 line for model 08 and for freight, as layouts 009 to 013 have them too.
inline constexpr auto D100Modelo08EDeCarga = std::to_array<engine::Node>({
    {.code = "D130", .query = "Q_RegistroD130", .columns = 14, .parent = "D100", .gate = "TransporteModelo08",
     .fromParent = "id_nota_fiscal"},
    {.code = "D160", .query = "Q_RegistroD160", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D162", .query = "Q_RegistroD162", .columns = 10, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
});

// The registers of the block, after its opening line.
inline constexpr auto BlocoD = engine::joinNodes(
    std::to_array<engine::Node>({
        {.code = "D100", .query = "Q_RegistroD100", .columns = 25},
        {.code = "D101", .query = "Q_RegistroD101", .columns = 4, .parent = "D100", .fromParent = "id_nota_fiscal"},
    }),
    D100Modelo07ou57, D100Modelo08EDeCarga,
    std::to_array<engine::Node>({
        {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100",
         .gate = "TransporteAnalitico014_016", .fromParent = "id_nota_fiscal"},
        {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
        // The document's adjustments once, under its first observation.
        {.code = "D197", .query = "Q_RegistroD197", .columns = 8, .parent = "D195",
         .fromParent = "ID_NOTA_FISCAL=id_nota_fiscal,primeira", .hook = "AjusteDocumento"},
        {.code = "D500", .query = "Q_RegistroD500", .columns = 24},
        {.code = "D510", .query = "Q_RegistroD510", .columns = 20, .parent = "D500",
         .fromParent = "ID_NOTA_FISCAL=id_nota_fiscal"},
        {.code = "D590", .query = "Q_RegistroD590", .columns = 11, .parent = "D500",
         .fromParent = "ID_NOTA_FISCAL=id_nota_fiscal"},
    }),
    layout018::ComunicacaoPorDia);

void addHooksBlocoD(engine::Hooks& hooks);

}

#pragma once

// Block D of layouts 014 to 016: transport and communication documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.
// The children of a transport document depend on its model (the gates read COD_MOD of D100).

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: it has data when there is a transport or a
// communication document.
inline constexpr engine::Block AberturaBlocoD{.letter = 'D', .openingQuery = "Q_RegistroD001",
                                              .movementRows = "D100 D500 D600"};

// The registers of the block, after its opening line.
inline constexpr auto BlocoD = std::to_array<engine::Node>({
    {.code = "D100", .query = "Q_RegistroD100", .columns = 25},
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
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "TransporteAnalitico014_016",
     .fromParent = "id_nota_fiscal"},
    {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
    // The document's adjustments once, under its first observation.
    {.code = "D197", .query = "Q_RegistroD197", .columns = 8, .parent = "D195",
     .fromParent = "ID_NOTA_FISCAL=id_nota_fiscal,primeira", .hook = "AjusteDocumento"},
    {.code = "D500", .query = "Q_RegistroD500", .columns = 24},
    {.code = "D510", .query = "Q_RegistroD510", .columns = 20, .parent = "D500", .fromParent = "ID_NOTA_FISCAL=id_nota_fiscal"},
    {.code = "D590", .query = "Q_RegistroD590", .columns = 11, .parent = "D500", .fromParent = "ID_NOTA_FISCAL=id_nota_fiscal"},
    // The exit communication invoices of a profile-B company, which D500 leaves out, per day.
    {.code = "D600", .query = "Q_RegistroD600", .columns = 18},
    {.code = "D610", .query = "Q_RegistroD610", .columns = 18, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "D690", .query = "Q_RegistroD690", .columns = 11, .parent = "D600", .fromParent = "dia,cod_mod,cod_mun,ser"},
});

void addHooksBlocoD(engine::Hooks& hooks);

}

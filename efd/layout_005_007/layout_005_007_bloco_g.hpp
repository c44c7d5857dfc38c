#pragma once

// Block G of layouts 005 to 007: the CIAP credits as layout 010 writes them, the instalments
// taken as stored and their sum in G110 itself. Layouts 005 and 006 take the instalments of
// every good of the company whatever its write-off, and list each entry document once with
// every item of it that brought a good.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"

#include <array>

namespace efd::layout005_007 {

inline constexpr auto AberturaBlocoG = layout010_013::AberturaBlocoG;

inline constexpr auto BlocoG = std::to_array<engine::Node>({
    {.code = "G110", .columns = 10, .hook = "G110Leiaute005_007"},
    {.code = "G125", .query = "Q_RegistroG125", .columns = 10, .parent = "G110"},
    // Layout 007: the document of the good's entry item, and that item.
    {.code = "G130", .query = "Q_RegistroG130", .columns = 8, .parent = "G125", .fromParent = "tipo_mov,id_bem",
     .since = "007"},
    {.code = "G140", .query = "Q_RegistroG140", .columns = 3, .parent = "G130",
     .fromParent = "id_nota_fiscal,id_item_nota", .since = "007"},
    // Layouts 005 and 006: the document once, and every item of it that brought a good.
    {.code = "G130", .query = "Q_RegistroG130_005", .columns = 8, .parent = "G125", .fromParent = "tipo_mov,id_bem",
     .until = "006"},
    {.code = "G140", .query = "Q_RegistroG140_005", .columns = 3, .parent = "G130", .fromParent = "id_nota_fiscal",
     .until = "006"},
});

void addHooksBlocoG(engine::Hooks& hooks);

}

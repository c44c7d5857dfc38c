#pragma once

// The hooks of blocks E and G of the layout 018 tree: the IPI gate, the pass that hands block 0
// the participants, items and units that blocks E and G name, and the hand-built G110 line.

#include "efd/engine/hooks.hpp"
#include "platform/db/currency.hpp"

namespace efd::layout018 {

void addBlocosEG(engine::Hooks& hooks);

// ICMS_APROP of G110: the period's instalments times the exit share as G110 writes it (four
// places), rounded half away from zero to the cent from the exact product.
db::Currency icmsApropriado(db::Currency somaParcelas, db::Currency indiceSaidas);

}

#pragma once

// The gates of block D's transport documents: which children a D100 line has, by the
// document's model (the COD_MOD of the current D100 row).

#include "efd/engine/hooks.hpp"

namespace efd::layout018 {

void addGatesBlocoD(engine::Hooks& hooks);

}

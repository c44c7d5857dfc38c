#pragma once

// The gates of block D's transport documents: which children a D100 line has, by the
// document's model (the COD_MOD of the current D100 row).

#include "efd/engine/hooks.hpp"

#include <initializer_list>

namespace efd::layout018 {

void addGatesBlocoD(engine::Hooks& hooks);

// A gate open when the COD_MOD of the current D100 row is one of the models (exact text).
engine::Gate modelosDoTransporte(std::initializer_list<const char*> codigos);

}

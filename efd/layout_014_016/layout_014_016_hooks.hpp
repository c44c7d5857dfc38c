#pragma once

// The named hooks of the layout 014 to 016 trees: those of the layout 018 tree (gates, passes,
// stagings, the window's before-open handlers), and the 0015 staging that checks the
// registration of each state as the 0150 staging does. Borrows the window.

#include "efd/engine/hooks.hpp"

namespace efd {
class TF_ExportacaoEFDOpcoes;
}

namespace efd::layout014_016 {

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window);

// The same without the window's before-open handlers.
engine::Hooks hooksSemJanela();

}

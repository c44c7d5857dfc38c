#pragma once

// The named hooks of the trees of layouts 010 to 013 (layout_010_013_tree.cpp): those of
// layout 018 that work alike (the staging of 0015 and 0150 with the registration check, the
// NCM check of 0200, the gates of the inventory), and the gates and pass of 0210 that these
// layouts have of their own. Borrows the window, which outlives the run.

#include "efd/engine/hooks.hpp"

namespace efd {
class TF_ExportacaoEFDOpcoes;
}

namespace efd::layout010_013 {

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window);

// The same without the window's before-open handlers.
engine::Hooks hooksSemJanela();

}

#pragma once

// The named hooks of the trees of layouts 005 to 007: those of layout 010 (which these layouts
// write alike), then each block's own. Borrows the window, which outlives the run.

#include "efd/engine/hooks.hpp"

namespace efd {
class TF_ExportacaoEFDOpcoes;
}

namespace efd::layout005_007 {

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window);

}

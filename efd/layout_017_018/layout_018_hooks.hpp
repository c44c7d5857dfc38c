#pragma once

// The named hooks of the layout 018 tree (layout_018_tree.cpp): the gates of its registers
// and blocks, the passes that put participants, items and units into the scratch lists,
// the hand-built lines, and the window's before-open handlers. Borrows the window, which
// outlives the run.

#include "efd/engine/hooks.hpp"

namespace efd {
class TF_ExportacaoEFDOpcoes;
}

namespace efd::layout018 {

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window);

// The hooks that need no window: every gate, pass and hand-built line (the before-open
// handlers of 1110, D197 and block K are the window's).
engine::Hooks hooksSemJanela();

// The same with the hooks an older family sets over them (its own and its blocks').
using AcrescentaHooks = void (*)(engine::Hooks& hooks);
engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window, AcrescentaHooks acrescenta);
engine::Hooks hooksSemJanela(AcrescentaHooks acrescenta);

}

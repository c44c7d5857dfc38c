#include "shell/grid_pack.hpp"

namespace shell {

// Nothing to set up yet: the grids of the framework keep no process-wide state.
void IniciaPacoteGrid() {}

void FinalizaPacoteGrid() {}

}

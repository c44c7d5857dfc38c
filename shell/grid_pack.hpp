#pragma once

// The start and the end of the grid layer's units, which the start-up and LibExit call at
// their places in the order. The grid layer hooks its set-up and tear-down in here.

namespace shell {

void IniciaPacoteGrid();
void FinalizaPacoteGrid();

}

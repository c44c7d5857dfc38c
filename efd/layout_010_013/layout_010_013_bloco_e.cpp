/*
 * Adds no hook for block E, not even E500's "IPI" gate.
 */
#include "efd/layout_010_013/layout_010_013_bloco_e.hpp"

namespace efd::layout010_013 {

// addHooks calls this for every layout run, so the definition must stay.
void addHooksBlocoE(engine::Hooks&)
{
}

}

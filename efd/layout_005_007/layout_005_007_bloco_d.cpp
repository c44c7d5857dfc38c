#include "efd/layout_005_007/layout_005_007_bloco_d.hpp"

#include "efd/layout_017_018/layout_018_hooks_bloco_d.hpp"

namespace efd::layout005_007 {

void addHooksBlocoD(engine::Hooks& hooks)
{
    // Only a model 07 document has items and a route of its own in these layouts.
    hooks.gates["TransporteModelo07_005_007"] = layout018::modelosDoTransporte({"07"});
}

}

#include "efd/layout_005_007/layout_005_007_hooks.hpp"

#include "efd/layout_005_007/layout_005_007_bloco_0.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_1.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_c.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_d.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_e.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_g.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_h.hpp"
#include "efd/layout_010_013/layout_010_013_hooks.hpp"

namespace efd::layout005_007 {

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window)
{
    engine::Hooks hooks = layout010_013::hooks(window);
    addHooksBloco0(hooks);
    addHooksBlocoC(hooks);
    addHooksBlocoD(hooks);
    addHooksBlocoE(hooks);
    addHooksBlocoG(hooks);
    addHooksBlocoH(hooks);
    addHooksBloco1(hooks);
    return hooks;
}

}

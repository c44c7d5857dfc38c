#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"

#include "efd/layout_017_018/layout_018_hooks_bloco_d.hpp"

namespace efd::layout010_013 {

void addHooksBlocoD(engine::Hooks& hooks)
{
    // The analytical summary of the transport documents of these layouts: model 67 has none.
    hooks.gates["D190Modelos010_013"] =
        layout018::modelosDoTransporte({"07", "08", "8B", "09", "10", "11", "26", "27", "57"});
}

}

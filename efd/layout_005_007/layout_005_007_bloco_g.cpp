#include "efd/layout_005_007/layout_005_007_bloco_g.hpp"

#include "efd/layout_014_016/layout_014_016_bloco_g.hpp"

namespace efd::layout005_007 {

void addHooksBlocoG(engine::Hooks& hooks)
{
    // As layout 010: the sum of the instalments from the G110 row, the initial balance from the
    // first movement.
    hooks.steps["G110Leiaute005_007"] = [](engine::RunContext& run) {
        using namespace layout014_016;
        escreveG110(run, ParcelasG110::DoG110, SemMovimentoG110::Zero);
    };
}

}

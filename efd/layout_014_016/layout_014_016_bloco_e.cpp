#include "efd/layout_014_016/layout_014_016_bloco_e.hpp"

#include "efd/engine/run_context.hpp"

namespace efd::layout014_016 {

void addHooksBlocoE(engine::Hooks& hooks)
{
    // IND_ATIV of 0000 is 0: the settlement's main activity is industrial.
    hooks.gates["IPI014_016"] = [](engine::RunContext& run) { return run.hasRows("Q_RegistroE500_Atividade"); };
}

}

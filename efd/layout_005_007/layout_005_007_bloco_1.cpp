#include "efd/layout_005_007/layout_005_007_bloco_1.hpp"

#include "efd/engine/run_context.hpp"

#include <utility>

namespace efd::layout005_007 {

using engine::RunContext;

namespace {

// The registers whose rows give the indicators of 1010 and the movement of the block.
constexpr std::pair<const char*, const char*> Indicadores[] = {
    {"ind_exp", "Q_Registro1100"}, {"ind_va", "Q_Registro1400"}, {"ind_form", "Q_Registro1700"}};

}

void addHooksBloco1(engine::Hooks& hooks)
{
    hooks.gates["Movimento1001Leiaute005_007"] = [](RunContext& run) {
        if (run.layoutCode() >= "007")
            return true;
        for (const auto& [indicador, consulta] : Indicadores)
            if (run.hasRows(consulta))
                return true;
        return false;
    };
    // Layout 007's indicators: "S" for each of its registers with rows in the period.
    hooks.steps["Indicadores1010Leiaute005_007"] = [](RunContext& run) {
        for (const auto& [indicador, consulta] : Indicadores)
            run.values().set(indicador, db::Variant(run.hasRows(consulta) ? "S" : "N"));
    };
}

}

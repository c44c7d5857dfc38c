// The named hooks of the layout 009 tree: those of the later layouts where they do the same
// (gates, the inventory pass, the 0015 staging, the 0150 staging with its registration
// check), and the ones of this layout's own.

#include "efd/layout_005_009/layout_009_run.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"

namespace efd::layout009 {

using engine::RunContext;

namespace {

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

int flag(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? 0 : value.toInt();
}

}

engine::Hooks hooks()
{
    engine::Hooks hooks = layout018::hooksSemJanela();
    hooks.gates["CiapDoPeriodo"] = [](RunContext& run) { return run.hasRows("Q_CiapDoPeriodo"); };
    hooks.gates["CiapCom0300"] = [](RunContext& run) {
        return run.hasRows("Q_CiapDoPeriodo") && run.count("0300") > 0;
    };
    // The bill of materials of a produced item, only in a file with block K.
    hooks.gates["Componentes0210"] = [](RunContext& run) {
        const db::ResultRow* item = run.row("0200");
        if (!item || flag(run, "gera_bloco_k") != 1)
            return false;
        const std::string tipo = text(*item, "tipo_item");
        return tipo == "03" || tipo == "04";
    };
    return hooks;
}

}

#include "efd/layout_010_013/layout_010_013_bloco_k.hpp"

#include "efd/engine/run_context.hpp"

namespace efd::layout010_013 {

using engine::RunContext;

namespace {

int flag(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? 0 : value.toInt();
}

}

// The passes over the stock and production rows ("PasseBlocoK", "ItensK220", "ItemBlocoK"), the
// gates of the block ("BlocoK", "BlocoKComK200", "BlocoKCompleto") and the optional blocks of
// K230 ("Q_RegistroK230BeforeOpen") are layout 018's: they do here what this block asks.
void addHooksBlocoK(engine::Hooks& hooks)
{
    // Block 0 lists the items of the production registers of a complete block K only when the
    // block writes them: without stock at the end of the period it is its opening and closing
    // lines alone.
    hooks.gates["BlocoKCompletoPedido"] = [](RunContext& run) {
        return flag(run, "gera_bloco_k") == 1 && flag(run, "bloco_k_completo") == 0 && run.hasRows("Q_RegistroK200");
    };
}

}

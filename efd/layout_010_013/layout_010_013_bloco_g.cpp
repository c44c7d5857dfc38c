#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_g.hpp"
#include "platform/db/currency.hpp"

namespace efd::layout010_013 {

using engine::RunContext;

void addHooksBlocoG(engine::Hooks& hooks)
{
    // The block runs only with the G110 row. Its initial balance and the sum of the instalments
    // are those of the movements (layout 010 sums the instalments in G110 itself): zero when
    // no movement qualifies.
    hooks.steps["G110Leiaute010_013"] = [](RunContext& run) {
        using namespace layout014_016;
        escreveG110(run, run.layoutCode() == "010" ? ParcelasG110::DoG110 : ParcelasG110::DoMovimento,
                    SemMovimentoG110::Zero);
    };
    // The accounts H010, C170, D100 and D500 name: the inventory's when block H has one, and none
    // the CIAP accounts already list.
    hooks.gates["ContasDoArquivo"] = [](RunContext& run) {
        const db::Variant total = run.value("ValorTotalInventario");
        const bool inventario = !total.isNull() && total.toCurrency() > db::Currency();
        run.values().set("tem_inventario", db::Variant(inventario ? 1 : 0));
        run.values().set("tem_ciap", db::Variant(run.hasRows("Q_CiapDoPeriodo") ? 1 : 0));
        return true;
    };
}

}

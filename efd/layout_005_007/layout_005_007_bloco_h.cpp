#include "efd/layout_005_007/layout_005_007_bloco_h.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/format.hpp"

#include <string>

namespace efd::layout005_007 {

void addHooksBlocoH(engine::Hooks& hooks)
{
    // The period's end, whatever the base date, and the total of the H010 values as written
    // (each truncated to the cent); layouts 006 and 007 end it with the reason "01".
    hooks.steps["H005Leiaute005_007"] = [](engine::RunContext& run) {
        const db::Variant valor = run.value("ValorTotalInventario");
        const std::string data = db::formatDateTime("ddmmyyyy", run.value("data_final").toDateTime());
        const std::string total = db::formatFloat("0.00", valor.isNull() ? db::Currency() : valor.toCurrency());
        if (run.layoutCode() == "005")
            run.writeLine("H005", {data, total});
        else
            run.writeLine("H005", {data, total, "01"});
    };
}

}

#include "efd/layout_005_007/layout_005_007_bloco_c.hpp"

#include "efd/engine/run_context.hpp"

#include <string>

namespace efd::layout005_007 {

// The C120 gate (Modelo01) is layout 018's: it reads the same column of these layouts' C100.
void addHooksBlocoC(engine::Hooks& hooks)
{
    // The registers that these layouts write as layout 010 does run layout 010's query text,
    // which tells the later layouts apart by :leiaute: bound as "010", it takes 010's branch.
    hooks.params["ComoLeiaute010_005_007"] = [](const db::ResultRow&, db::Params& params) {
        if (db::Param* leiaute = params.find("leiaute"))
            leiaute->setValue(db::Variant(std::string("010")));
    };
    // An NFC-e has only its analytic lines and book observations under it, as the guide asks of
    // the model (C100 writes model 65 from layout 006 on).
    hooks.gates["ForaDeNfce"] = [](engine::RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        if (!nota)
            return true;
        const db::ResultField modelo = nota->fieldByName("cod_mod");
        return modelo.isNull() || modelo.asString() != "65";
    };
}

}

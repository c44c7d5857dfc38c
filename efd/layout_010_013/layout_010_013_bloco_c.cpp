#include "efd/layout_010_013/layout_010_013_bloco_c.hpp"

#include "efd/engine/run_context.hpp"

namespace efd::layout010_013 {

// The participants of C160 (ParticipantesC160), the C101 gate (ParticipanteDeOutroEstado, on the
// C100 column gera_c101) and the C120 gate (Modelo01) are layout 018's: they read the same
// columns of these layouts' queries.
void addHooksBlocoC(engine::Hooks& hooks)
{
    // The guide writes no C170 under a C100 of model 65, whatever the items ask for.
    hooks.gates["ItensForaDeNfce"] = [](engine::RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        return !nota || nota->fieldByName("cod_mod").asString() != "65";
    };
    // The adjustments of a document follow its first book observation only (the C195 query marks
    // it), so that they are read once per document, in one execution for a batch of them.
    hooks.gates["C197PrimeiraObservacao"] = [](engine::RunContext& run) {
        const db::ResultRow* observacao = run.row("C195");
        if (!observacao || observacao->fieldByName("id_nota_fiscal").isNull())
            return false;
        const db::ResultField primeira = observacao->fieldByName("primeira");
        return !primeira.isNull() && primeira.asString() == "1";
    };
}

}

#include "efd/layout_010_013/layout_010_013_bloco_1.hpp"

#include "efd/engine/run_context.hpp"

#include <utility>

namespace efd::layout010_013 {

using engine::RunContext;

namespace {

constexpr int ChaveParticipantes = 13;

}

void addHooksBloco1(engine::Hooks& hooks)
{
    // The card operator's entity, by the key that the participants of 0150 are matched on.
    hooks.rows["Participantes1600"] = [](RunContext& run, const db::ResultRow& row) {
        const db::ResultField entidade = row.fieldByName("id_entidade");
        if (!entidade.isNull() && entidade.asLargeInt() > 0)
            run.gravaNumeroClausulaIn(ChaveParticipantes, entidade.asLargeInt());
    };
    // The indicators of 1010: "S" for each of its registers with rows in the period.
    hooks.steps["Indicadores1010Leiaute010_013"] = [](RunContext& run) {
        run.values().set("lista_unidade_medida", db::Variant("N"));
        for (const auto& [indicador, consulta] : {std::pair{"ind_exp", "Q_Registro1100"}, {"ind_va", "Q_Registro1400"},
                                                  {"ind_cart", "Q_Registro1600"}, {"ind_form", "Q_Registro1700"}})
            run.values().set(indicador, db::Variant(run.hasRows(consulta) ? "S" : "N"));
    };
}

}

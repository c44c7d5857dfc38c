#include "efd/layout_014_016/layout_014_016_bloco_1.hpp"

#include "efd/engine/run_context.hpp"

#include <string>
#include <utility>

namespace efd::layout014_016 {

namespace {

constexpr int ChaveUnidades = 11;
constexpr int ChaveParticipantes = 13;

std::string texto(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

// A participant key of a row (an entity key, as 0150 lists it), when it has one.
void participante(engine::RunContext& run, const std::string& codigo)
{
    if (codigo.empty() || codigo.find_first_not_of("0123456789") != std::string::npos)
        return;
    const long long id = std::stoll(codigo);
    if (id > 0)
        run.gravaNumeroClausulaIn(ChaveParticipantes, id);
}

}

void addHooksBloco1(engine::Hooks& hooks)
{
    hooks.rows["Participantes1600_1601"] = [](engine::RunContext& run, const db::ResultRow& row) {
        participante(run, texto(row, "cod_part_numero"));
        if (run.layoutCode() >= "016")
            participante(run, texto(row, "cod_part2_numero"));
    };
    hooks.rows["Participantes1110_014_016"] = [](engine::RunContext& run, const db::ResultRow& row) {
        participante(run, texto(row, "COD_PART"));
        if (const std::string unidade = texto(row, "UNID"); !unidade.empty())
            run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    };
    // Layout 014 lists the entry documents of every export in block 0, the later ones only
    // those of indirect exports (NAT_EXP 1), as 1110 writes them.
    hooks.gates["PasseExportacao014_016"] = [](engine::RunContext& run) {
        if (run.layoutCode() < "015")
            return true;
        const db::ResultRow* exportacao = run.row("Passe1100");
        return exportacao && texto(*exportacao, "NAT_EXP") == "1";
    };
    // The indicators of 1010: "S" for each of its registers with rows in the period; the card
    // register is 1601 from 016 on, 1600 before.
    hooks.steps["Indicadores1010_014_016"] = [](engine::RunContext& run) {
        run.values().set("lista_unidade_medida", db::Variant("N"));
        const char* cartoes = run.layoutCode() >= "016" ? "Q_Registro1601" : "Q_Registro1600";
        for (const auto& [indicador, consulta] : {std::pair{"ind_exp", "Q_Registro1100"}, {"ind_va", "Q_Registro1400"},
                                                  {"ind_cart", cartoes}, {"ind_form", "Q_Registro1700"}})
            run.values().set(indicador, db::Variant(run.hasRows(consulta) ? "S" : "N"));
    };
}

}

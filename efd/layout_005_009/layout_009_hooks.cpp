// The named hooks of the layout 009 tree: those of the later layouts where they do the same
// (gates, the inventory pass, the 0015 staging, the 0150 staging with its registration
// check), and the ones of this layout's own.

#include "efd/layout_005_009/layout_009_run.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/format.hpp"
#include "platform/db/statement.hpp"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

namespace efd::layout009 {

using engine::RunContext;

namespace {

constexpr int ChaveMateriais = 6;
constexpr int ChaveUnidades = 11;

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

bool fichaDoItem(const RunContext& run, std::string_view item)
{
    const db::ResultRow* row = run.row(item);
    if (!row || flag(run, "gera_bloco_k") != 1)
        return false;
    const std::string tipo = text(*row, "tipo_item");
    return tipo == "03" || tipo == "04";
}

// A unit for 0190, put into its key once per run (a run value remembers it).
void listaUnidade(RunContext& run, const std::string& unidade)
{
    if (unidade.find_first_not_of(' ') == std::string::npos)
        return;
    const std::string listada = "unidade listada " + unidade;
    if (run.values().has(listada))
        return;
    run.values().set(listada, db::Variant(1));
    run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
}

}

engine::Hooks hooks()
{
    engine::Hooks hooks = layout018::hooksSemJanela();
    // Block 0's items and documents, staged once for its passes.
    hooks.steps["PreparaBloco0"] = [](RunContext& run) { run.open("Q_PreparaBloco0"); };
    hooks.gates["CiapDoPeriodo"] = [](RunContext& run) { return run.hasRows("Q_CiapDoPeriodo"); };
    hooks.gates["CiapCom0300"] = [](RunContext& run) {
        return run.hasRows("Q_CiapDoPeriodo") && run.count("0300") > 0;
    };
    // The bill of materials of a produced item, only in a file with block K: under its 0200 line,
    // and in the pass before 0190 that lists its components.
    hooks.gates["Componentes0210"] = [](RunContext& run) { return fichaDoItem(run, "0200"); };
    hooks.gates["ComponentesDoPasse"] = [](RunContext& run) { return fichaDoItem(run, "Passe0200"); };
    // The pass before 0190 over the items of 0200: each unit goes to 0190 (key 11) once, and
    // each component that 0210 names joins the materials of 0200 (key 6) with its unit.
    hooks.rows["UnidadeDoItem"] = [](RunContext& run, const db::ResultRow& row) {
        listaUnidade(run, text(row, "unid_inv"));
    };
    hooks.rows["ComponenteDaFicha"] = [](RunContext& run, const db::ResultRow& row) {
        const db::ResultField material = row.fieldByName("codigo_material");
        if (!material.isNull())
            run.incluirClausulaIn(ChaveMateriais, material.asString(), material.asLargeInt());
        listaUnidade(run, text(row, "unid"));
    };
    // The registers of a transport document follow its model as the document stores it.
    const auto modeloD100 = [](std::initializer_list<std::string_view> modelos) {
        return [lista = std::vector<std::string>(modelos.begin(), modelos.end())](RunContext& run) {
            const db::ResultRow* documento = run.row("D100");
            return documento && std::find(lista.begin(), lista.end(), text(*documento, "cod_mod")) != lista.end();
        };
    };
    hooks.gates["D009Modelo07"] = modeloD100({"07"});
    hooks.gates["D009Analitico"] = modeloD100({"07", "08", "8B", "09", "10", "11", "26", "27", "57"});
    // The production planning records the settlement's production orders before any
    // consumption query of block K reads them; part of the run's work, undone with it.
    hooks.steps["GravaTabelaPcp009"] = [](RunContext& run) { run.open("Q_GravaTabelaPcp"); };
    hooks.gates["G009ComCiap"] = [](RunContext& run) { return run.hasRows("Q_RegistroG110"); };
    // The appropriation of the period with the ICMS of the initial balance of its first
    // movement (empty without movements), each value as the queries give it.
    hooks.steps["G009G110"] = [](RunContext& run) {
        db::Statement& ciap = run.open("Q_RegistroG110");
        if (ciap.eof())
            throw std::runtime_error("G110: os créditos do CIAP do período mudaram durante a geração do arquivo");
        const db::ResultRow g110 = ciap.row();
        db::Statement& movimentos = run.open("Q_RegistroG125");
        const std::string saldo = movimentos.eof() ? std::string() : text(movimentos.row(), "saldo_in_icms");
        run.writeLine("G110", {text(g110, "dt_ini"), text(g110, "dt_fin"), saldo, text(g110, "som_parc"),
                               text(g110, "vl_trib_exp"), text(g110, "vl_total"), text(g110, "ind_per_sai"),
                               text(g110, "icms_aprop"), text(g110, "som_icms_oc")});
    };
    // The inventory's date (layout 008: the period's last day; quantities stay those of the base
    // date) and the total that the run's pass summed, with a decimal comma.
    hooks.steps["H009H005"] = [](RunContext& run) {
        const db::Variant data = run.value(run.layoutCode() == "008" ? "data_final" : "data_base");
        const db::Variant total = run.value("ValorTotalInventario");
        run.writeLine("H005", {db::formatDateTime("ddmmyyyy", data.toDateTime()),
                               db::formatFloat("0.00", total.isNull() ? db::Currency() : total.toCurrency()), "01"});
    };
    hooks.steps["Indicadores1010_009"] = [](RunContext& run) {
        run.values().set("lista_unidade_medida", db::Variant("N"));
        for (const auto& [indicador, consulta] : {std::pair{"ind_exp", "Q_Registro1100"}, {"ind_va", "Q_Registro1400"},
                                                  {"ind_form", "Q_Registro1700"}})
            run.values().set(indicador, db::Variant(run.hasRows(consulta) ? "S" : "N"));
    };
    return hooks;
}

}

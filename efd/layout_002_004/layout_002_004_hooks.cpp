// The named hooks of the trees of layouts 002 to 004: those of the later layouts where they do
// the same (the block gates, the 0015 and 0150 staging), and the ones of these layouts' own.

#include "efd/layout_002_004/layout_002_004_run.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_hooks_bloco_d.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/format.hpp"

namespace efd::layout002_004 {

using engine::RunContext;

namespace {

constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

db::Currency money(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? db::Currency() : field.asCurrency();
}

db::Currency money(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? db::Currency() : value.toCurrency();
}

}

engine::Hooks hooks()
{
    engine::Hooks hooks = layout018::hooksSemJanela();
    // An inventory with a value lists its items (0200) and units (0190) and sums its total
    // for H005; one without leaves both keys empty.
    hooks.rows["Inventario002_004"] = [](RunContext& run, const db::ResultRow& row) {
        if (money(row, "valor_total") <= db::Currency())
            return;
        run.gravaClausulaIn(ChaveProdutos, db::Variant(text(row, "cod_item")));
        run.gravaClausulaIn(ChaveUnidades, db::Variant(text(row, "unid")));
        run.values().set("TotalInventario", db::Variant(money(run, "TotalInventario") + money(row, "valor_item")));
    };
    // The inventory of the system, unless layout 002's window hands a selection of its items
    // to the run (inventario_selecionado_002.hpp).
    hooks.gates["InventarioDoSistema002_004"] = hooks.gates.at("BlocoH");
    hooks.gates["InventarioSelecionado002"] = [](RunContext&) { return false; };
    hooks.steps["InventarioSelecionado002"] = [](RunContext&) {};
    hooks.steps["H010Selecionado002"] = [](RunContext&) {};
    hooks.steps["PreparaBloco0"] = [](RunContext& run) { run.open("Q_PreparaBloco0"); };
    // The file's companies (key 1) as one array: the queries read beside the run bind it, their
    // connections having no scratch list of the run's. The window sets it with the run's values,
    // so that those queries start with the run; a caller that only filled the key has it here,
    // before block C.
    hooks.steps["EmpresasDoArquivo002_004"] = [](RunContext& run) {
        if (!run.values().has("empresas"))
            run.values().set("empresas", db::Variant(run.open("Q_EmpresasDoArquivo").fieldByName("empresas").asString()));
    };
    // Registers 0015 to 0600 need the fiscal-year configuration (layouts 003 and 004 stop without
    // it; layout 002 leaves them out).
    hooks.gates["ComExercicio"] = [](RunContext& run) { return run.hasRows("Q_Registro0100"); };
    hooks.rows["NcmAusente002_004"] = [ncm = hooks.rows.at("NcmAusente")](RunContext& run, const db::ResultRow& row) {
        if (run.layoutCode() != "002")
            ncm(run, row);
    };
    // C170: the items of the paper models and of the NF-e of third parties.
    hooks.gates["ItensDaNota002_004"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        if (!nota || text(*nota, "geraregistroitem") != "1")
            return false;
        const std::string modelo = text(*nota, "cod_mod");
        return modelo == "01" || modelo == "1B" || modelo == "04" || (modelo == "55" && text(*nota, "ind_emit") == "1");
    };
    // A row of C100's list without key is a voided number.
    hooks.gates["NumeroInutilizado002_004"] = [](RunContext& run) {
        const db::ResultRow* documento = run.row("NotasC100");
        return documento && documento->fieldByName("id_nota_fiscal").isNull();
    };
    hooks.gates["ObservacaoDaNota002_004"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        return nota && (run.layoutCode() >= "004" || text(*nota, "ind_emit") == "1");
    };
    // The items of a printer's sale unless it was cancelled; those of a utility invoice only
    // for an exit.
    hooks.gates["VendaNaoCancelada"] = [](RunContext& run) {
        const db::ResultRow* venda = run.row("C460");
        return venda && text(*venda, "cod_sit") != "02";
    };
    hooks.gates["SaidaC500"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C500");
        return nota && text(*nota, "ind_oper") == "1";
    };
    hooks.gates["TransporteModelo07"] = layout018::modelosDoTransporte({"07"});
    // The goods of CIAP and the appropriation of block G as layout 009 decides and builds them,
    // on these layouts' own queries.
    const engine::Hooks leiaute009 = layout009::hooks();
    for (const char* gate : {"CiapDoPeriodo", "CiapCom0300", "G009ComCiap"})
        hooks.gates[gate] = leiaute009.gates.at(gate);
    hooks.steps["G009G110"] = leiaute009.steps.at("G009G110");
    // Block H: the inventory of the pre-pass, when it has a value.
    hooks.gates["InventarioComValor002_004"] = [](RunContext& run) { return money(run, "TotalInventario") > db::Currency(); };
    // The inventory is dated at the period's end, whatever its base date.
    hooks.steps["H005_002_004"] = [](RunContext& run) {
        run.writeLine("H005", {db::formatDateTime("ddmmyyyy", run.value("data_final").toDateTime()),
                               db::formatFloat("0.00", money(run, "TotalInventario"))});
    };
    return hooks;
}

}

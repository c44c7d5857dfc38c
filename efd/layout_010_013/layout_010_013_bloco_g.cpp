#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/currency.hpp"

#include <stdexcept>
#include <string>

namespace efd::layout010_013 {

using engine::RunContext;

namespace {

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

}

void escreveG110(RunContext& run, bool somaDoG110)
{
    db::Statement& ciap = run.open("Q_RegistroG110");
    if (ciap.eof())
        throw std::runtime_error("G110: os créditos do CIAP do período mudaram durante a geração do arquivo");
    const db::ResultRow g110 = ciap.row();
    std::string saldo;
    std::string parcelas;
    db::Statement& movimentos = run.open("Q_RegistroG125");
    if (!movimentos.eof()) {
        const db::ResultRow primeiro = movimentos.row();
        saldo = text(primeiro, "saldo_in_icms");
        if (!somaDoG110)
            parcelas = text(primeiro, "som_parc");
    }
    if (somaDoG110)
        parcelas = text(g110, "som_parc");
    // Both fields are required: without a qualifying movement they are zero, never empty.
    if (saldo.empty())
        saldo = "0,00";
    if (parcelas.empty())
        parcelas = "0,00";
    run.writeLine("G110", {text(g110, "dt_ini"), text(g110, "dt_fin"), saldo, parcelas, text(g110, "vl_trib_exp"),
                           text(g110, "vl_total"), text(g110, "ind_per_sai"), text(g110, "icms_aprop"),
                           text(g110, "som_icms_oc")});
}

void addHooksBlocoG(engine::Hooks& hooks)
{
    // The block runs only with the G110 row. Its initial balance and the sum of the instalments
    // are those of the movements (layout 010 sums the instalments in G110 itself): zero when
    // no movement qualifies.
    hooks.steps["G110Leiaute010_013"] = [](RunContext& run) { escreveG110(run, run.layoutCode() == "010"); };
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

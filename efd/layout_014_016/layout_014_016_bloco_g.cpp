/*
 * Builds the G110 line by hand because its fields come from two queries: the CIAP row and the
 * first G125 row. The two enum arguments let layouts share this writer while differing in where
 * the instalment sum comes from and how absent amounts print. The hook registered at the end binds
 * it to the G110 node.
 */
#include "efd/layout_014_016/layout_014_016_bloco_g.hpp"

#include "efd/engine/run_context.hpp"

#include <stdexcept>
#include <string>

namespace efd::layout014_016 {

namespace {

std::string texto(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

}

void escreveG110(engine::RunContext& run, ParcelasG110 origem, SemMovimentoG110 semMovimento)
{
    db::Statement& ciap = run.open("Q_RegistroG110");
    // The block opens only when the period has CIAP instalments, so an empty result stops the run.
    if (ciap.eof())
        throw std::runtime_error("G110: os créditos do CIAP do período mudaram durante a geração do arquivo");
    const db::ResultRow g110 = ciap.row();
    std::string saldo;
    std::string parcelas;
    db::Statement& movimentos = run.open("Q_RegistroG125");
    if (!movimentos.eof()) {
        const db::ResultRow primeiro = movimentos.row();
        saldo = texto(primeiro, "saldo_in_icms");
        if (origem == ParcelasG110::DoMovimento)
            parcelas = texto(primeiro, "som_parc");
    }
    // Kept outside the G125 test, so this sum is filled even without movements.
    if (origem == ParcelasG110::DoG110)
        parcelas = texto(g110, "som_parc");
    // Null columns also arrive as empty text, so Zero covers them as well as a missing G125 row.
    if (semMovimento == SemMovimentoG110::Zero) {
        if (saldo.empty())
            saldo = "0,00";
        if (parcelas.empty())
            parcelas = "0,00";
    }
    run.writeLine("G110", {texto(g110, "dt_ini"), texto(g110, "dt_fin"), saldo, parcelas, texto(g110, "vl_trib_exp"),
                           texto(g110, "vl_total"), texto(g110, "ind_per_sai"), texto(g110, "icms_aprop"),
                           texto(g110, "som_icms_oc")});
}

void addHooksBlocoG(engine::Hooks& hooks)
{
    // G110 is the CIAP row that opened the block, with the balance and the instalments of the
    // first G125 row (empty when there is none); the appropriation is the row's own.
    hooks.steps["G110_014_016"] = [](engine::RunContext& run) {
        escreveG110(run, ParcelasG110::DoMovimento, SemMovimentoG110::Vazio);
    };
}

}

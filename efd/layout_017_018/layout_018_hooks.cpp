#include "efd/layout_017_018/layout_018_hooks.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/format.hpp"

namespace efd::layout018 {

using engine::RunContext;

namespace {

// Chaves of the scratch lists that the passes fill.
constexpr int ChaveMateriais = 6;
constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;
constexpr int ChaveParticipantes = 13;

int flag(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? 0 : value.toInt();
}

double number(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? 0 : field.asFloat();
}

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

void participante(RunContext& run, double entidade)
{
    if (entidade > 0)
        run.gravaClausulaIn(ChaveParticipantes, db::Variant(entidade));
}

void addGates(engine::Hooks& hooks)
{
    hooks.gates["SemDados"] = [](RunContext&) { return false; };
    hooks.gates["CIAP"] = [](RunContext& run) { return run.hasRows("Q_RegistroG110"); };
    hooks.gates["CIAPCom0300"] = [](RunContext& run) { return run.hasRows("Q_RegistroG110") && run.count("0300") > 0; };
    hooks.gates["BlocoH"] = [](RunContext& run) { return flag(run, "gera_bloco_h") == 1; };
    hooks.gates["InventarioComValor"] = [](RunContext& run) {
        const db::Variant total = run.value("ValorTotalInventario");
        return !total.isNull() && total.toDouble() > 0;
    };
    hooks.gates["BlocoK"] = [](RunContext& run) { return flag(run, "gera_bloco_k") == 1; };
    hooks.gates["BlocoKComK200"] = [](RunContext& run) {
        return flag(run, "gera_bloco_k") == 1 && run.hasRows("Q_RegistroK200");
    };
    hooks.gates["BlocoKCompleto"] = [](RunContext& run) { return flag(run, "bloco_k_completo") == 0; };
    // The gates of the invoice loop of block C, on the current C100 row (and C195 row).
    const auto modelo = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        return nota ? text(*nota, "COD_MOD") : std::string();
    };
    // The C100 query tells which of C101, C130 and C195 have rows (C101: a participant of
    // another state and the items it sums).
    const auto marcada = [](std::string_view coluna) {
        return [coluna](RunContext& run) {
            const db::ResultRow* nota = run.row("C100");
            return nota && text(*nota, coluna) == "1";
        };
    };
    hooks.gates["ParticipanteDeOutroEstado"] = marcada("gera_c101");
    hooks.gates["ComRetencao"] = marcada("gera_c130");
    hooks.gates["ComObservacaoLivro"] = marcada("gera_c195");
    hooks.gates["ComObservacao"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        return nota && text(*nota, "OBSERVACOES").find_first_not_of(' ') != std::string::npos;
    };
    hooks.gates["Modelo01"] = [modelo](RunContext& run) { return modelo(run) == "01"; };
    hooks.gates["Modelo01ou04"] = [modelo](RunContext& run) {
        const std::string codigo = modelo(run);
        return codigo == "01" || codigo == "04";
    };
    // Items are listed for the models of goods invoices, when the invoice asks for them.
    hooks.gates["ItensDaNota"] = [modelo](RunContext& run) {
        const std::string codigo = modelo(run);
        const db::ResultRow* nota = run.row("C100");
        return (codigo == "01" || codigo == "1B" || codigo == "04" || codigo == "55") &&
               text(*nota, "GERAREGISTROITEM") == "1";
    };
    hooks.gates["AnaliticoDaNota"] = [modelo](RunContext& run) {
        const std::string codigo = modelo(run);
        return codigo == "01" || codigo == "1B" || codigo == "04" || codigo == "55" || codigo == "65";
    };
    hooks.gates["NotaComFCP"] = [](RunContext& run) {
        const db::ResultRow* nota = run.row("C100");
        if (!nota)
            return false;
        const db::ResultField fcp = nota->fieldByName("total_fundo_combate_pobreza");
        return !fcp.isNull() && fcp.asCurrency() > db::Currency(0);
    };
    // The adjustments follow the first observation of the invoice and each CAT 66 observation
    // that a settlement took (the C195 query marks them).
    hooks.gates["GrupoC197"] = [](RunContext& run) {
        const db::ResultRow* observacao = run.row("C195");
        return observacao && text(*observacao, "gera_c197") == "1";
    };
    // 1110 is read only for the exports of a 1100 with NAT_EXP 1.
    hooks.gates["Exportacao"] = [](RunContext& run) {
        const db::ResultRow* exportacao = run.row("Passe1100");
        return exportacao && text(*exportacao, "NAT_EXP") == "1";
    };
}

void addPasses(engine::Hooks& hooks)
{
    // The inventory rows: only an inventory with a value names participants, items and units.
    hooks.rows["InventarioItem"] = [](RunContext& run, const db::ResultRow& row) {
        if (number(row, "valor_total") <= 0)
            return;
        const std::string parte = text(row, "COD_PART");
        if (parte.find_first_not_of(' ') != std::string::npos)
            participante(run, db::parseFloat(parte));
        if (text(row, "tipo_material") == "M")
            run.incluirClausulaIn(ChaveMateriais, text(row, "codigo_material"), number(row, "codigo_material"));
        else
            run.gravaClausulaIn(ChaveProdutos, db::Variant(text(row, "cod_item")));
        run.gravaClausulaIn(ChaveUnidades, db::Variant(text(row, "unid")));
        const db::Variant total = run.value("ValorTotalInventario");
        run.values().set("ValorTotalInventario",
                         db::Variant((total.isNull() ? 0.0 : total.toDouble()) + number(row, "valor_item")));
    };
    hooks.rows["Participantes1601"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "COD_PART"));
        participante(run, number(row, "COD_PART2"));
    };
    hooks.rows["Participantes1110"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "COD_PART"));
        const std::string unidade = text(row, "UNID");
        if (!unidade.empty())
            run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    };
    hooks.rows["ParticipantesC160"] = [](RunContext& run, const db::ResultRow& row) {
        participante(run, number(row, "CODIGO_PARTICIPANTE"));
    };
    // FIXME: the block K pass (items, units, documents, keys 6, 10, 11, 13, 14, 15, 92) comes
    // with block K.
    hooks.rows["PasseBlocoK"] = [](RunContext&, const db::ResultRow&) {};
}

void addSteps(engine::Hooks& hooks)
{
    // FIXME: the 0015 and 0150 staging with the state-registration check comes with block 0;
    // its staging tables are still to be added to the database, per session.
    hooks.steps["Staging0015"] = [](RunContext&) {};
    hooks.steps["LimpaStaging0150"] = [](RunContext&) {};
    hooks.steps["Staging0150"] = [](RunContext&) {};
    // FIXME: the hand-built G110 line comes with block G (the block runs only with CIAP rows).
    hooks.steps["G110"] = [](RunContext&) {};
    // The inventory's date and total, written by hand before its items.
    hooks.steps["H005"] = [](RunContext& run) {
        const db::Variant total = run.value("ValorTotalInventario");
        run.writeLine("H005", {db::formatDateTime("ddmmyyyy", run.value("data_base").toDateTime()),
                               db::formatFloat("0.00", total.isNull() ? 0.0 : total.toDouble()), "01"});
    };
}

}

engine::Hooks hooksSemJanela()
{
    engine::Hooks hooks;
    addGates(hooks);
    addPasses(hooks);
    addSteps(hooks);
    return hooks;
}

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window)
{
    engine::Hooks hooks = hooksSemJanela();
    hooks.params["Q_Registro1110BeforeOpen"] = [&window](const db::ResultRow& parent, db::Params& child) {
        window.Q_Registro1110BeforeOpen(parent, child);
    };
    hooks.params["Q_RegistroD197BeforeOpen"] = [&window](const db::ResultRow& parent, db::Params& child) {
        window.Q_RegistroD197BeforeOpen(parent, child);
    };
    hooks.sql["Q_RegistroK230BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK230BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    hooks.sql["Q_RegistroK260BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK260BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    hooks.sql["Q_RegistroK290BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK290BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    hooks.sql["Q_RegistroK291BeforeOpen"] = [&window](std::string sql, RunContext& run) {
        return window.Q_RegistroK291BeforeOpen(std::move(sql), run.value("tipo_doc_bloco_k"));
    };
    // FIXME: the inconsistency report comes with its own issue.
    return hooks;
}

}

#include "efd/layout_010_013/layout_010_013_hooks.hpp"

#include "efd/layout_010_013/layout_010_013_bloco_1.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_c.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_e.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_h.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_k.hpp"

#include "efd/engine/run_context.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"

#include <string>

namespace efd::layout010_013 {

using engine::RunContext;

namespace {

constexpr int ChaveMateriais = 6;
constexpr int ChaveUnidades = 11;

int flag(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? 0 : value.toInt();
}

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

// Bills of materials go to the file only with a complete block K.
bool comFichas(const RunContext& run)
{
    return flag(run, "gera_bloco_k") == 1 && flag(run, "bloco_k_completo") == 0;
}

// The bill of materials of an item goes to the file only for the products of a complete
// block K: types 03 and 04.
bool fichaDoItem(RunContext& run, std::string_view item)
{
    if (!comFichas(run))
        return false;
    const db::ResultRow* row = run.row(item);
    if (!row)
        return false;
    const std::string tipo = text(*row, "tipo_item");
    return tipo == "03" || tipo == "04";
}

void addHooks(engine::Hooks& hooks)
{
    // The pass reads every item of 0200 for the components alone: without bills of materials
    // it has nothing to gather.
    hooks.gates["PasseDasFichas"] = [](RunContext& run) { return comFichas(run); };
    hooks.gates["FichaDoPasse"] = [](RunContext& run) { return fichaDoItem(run, "PasseFicha"); };
    hooks.gates["Ficha0210"] = [](RunContext& run) { return fichaDoItem(run, "0200"); };
    // A component that is a material joins the items of 0200 (layout 010 names every component
    // by its material, and its query says so); its unit joins 0190.
    hooks.rows["ComponenteDaFicha"] = [](RunContext& run, const db::ResultRow& row) {
        if (text(row, "tipo_material") == "M") {
            const db::ResultField material = row.fieldByName("codigo_material");
            if (!material.isNull())
                run.incluirClausulaIn(ChaveMateriais, material.asString(), material.asLargeInt());
        }
        if (const std::string unidade = text(row, "codigo_unidade_medida"); !unidade.empty())
            run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
    };
    addHooksBlocoC(hooks);
    addHooksBlocoD(hooks);
    addHooksBlocoE(hooks);
    addHooksBlocoG(hooks);
    addHooksBlocoH(hooks);
    addHooksBlocoK(hooks);
    addHooksBloco1(hooks);
}

}

engine::Hooks hooksSemJanela()
{
    return layout018::hooksSemJanela(addHooks);
}

engine::Hooks hooks(const TF_ExportacaoEFDOpcoes& window)
{
    return layout018::hooks(window, addHooks);
}

}

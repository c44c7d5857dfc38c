#include "efd/layout_014_016/layout_014_016_hooks.hpp"

#include "efd/layout_014_016/layout_014_016_bloco_1.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_c.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_d.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_e.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_g.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_h.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_k.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/currency.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_inscricao.hpp"
#include "shell/lookup.hpp"
#include "shell/state_registration.hpp"

#include <optional>

namespace efd::layout014_016 {

using engine::RunContext;

namespace {

constexpr int ChaveMateriais = 6;
constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;

std::string text(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? std::string() : field.asString();
}

std::int64_t number(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? 0 : field.asLargeInt();
}

bool validarInscricoes()
{
    const db::Variant configuracao = shell::LeConfiguracao("validar_inscricao_estadual");
    return !configuracao.isNull() && configuracao.toInt() == 1;
}

// One registration per state in which the informant acts as tax substitute, chosen by the
// same check as the participants' (a registration that fails is replaced by the one kept with
// the document's participant, which is reported when it fails too).
void staging0015(RunContext& run)
{
    const bool validar = validarInscricoes();
    std::optional<shell::BibliotecaInscricaoMantida> biblioteca;
    if (validar)
        biblioteca.emplace();
    run.open("Q_DeleteTable0015");
    db::Statement& fonte = run.open("Q_inscricao_estadual_0015");
    for (; !fonte.eof(); fonte.next()) {
        const db::ResultRow row = fonte.row();
        const layout018::Candidato candidato{text(row, "id_st"), text(row, "id_st_verificar"), text(row, "uf_st"),
                                             number(row, "id_entidade_dest"), text(row, "tipo_dest"),
                                             text(row, "origem")};
        const std::string inscricao = layout018::inscricaoParaGravar(run, candidato, validar);
        run.open("Q_Incluir_inscricao_estadual_0015", [&](db::Params& params) {
            params.byName("uf_dest").setValue(db::Variant(text(row, "uf_st")));
            params.byName("inscricao_estadual_dest").setValue(db::Variant(inscricao));
        });
    }
}

int flag(const RunContext& run, std::string_view name)
{
    const db::Variant value = run.value(name);
    return value.isNull() ? 0 : value.toInt();
}

// The bill of materials of a produced item (type 03 or 04) goes to the file with block K when
// the block is complete.
bool componentesNoArquivo(const RunContext& run, const db::ResultRow& item)
{
    const std::string tipo = text(item, "tipo_item");
    return flag(run, "gera_bloco_k") == 1 && flag(run, "bloco_k_completo") == 0 && (tipo == "03" || tipo == "04");
}

// Each component of a bill of materials that 0210 writes: its item (a material by its code in
// key 6, any other by its item code in key 10, so that 0200 finds it) and its unit.
void componente0210(RunContext& run, const db::ResultRow& row)
{
    const db::ResultRow* item = run.row("Passe0200");
    if (!item || !componentesNoArquivo(run, *item))
        return;
    const std::int64_t material = number(row, "codigo_material");
    if (text(row, "tipo_material") == "M")
        run.incluirClausulaIn(ChaveMateriais, std::to_string(material), material);
    else
        run.gravaClausulaIn(ChaveProdutos, db::Variant(text(row, "cod_item_comp")));
    if (const std::string unidade = text(row, "codigo_unidade_medida"); !unidade.empty())
        run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
}

void addHooks(engine::Hooks& hooks)
{
    hooks.steps["Staging0015Verificada"] = staging0015;
    hooks.rows["Componente0210"] = componente0210;
    // The pass reads the sheets of the items that may be produced (types 00 to 05 and 10).
    hooks.gates["ComponentesDoItem"] = [](RunContext& run) {
        const db::ResultRow* item = run.row("Passe0200");
        if (!item || flag(run, "bloco_k_completo") != 0)
            return false;
        const std::string tipo = text(*item, "tipo_item");
        if (tipo.empty() || tipo.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int codigo = std::stoi(tipo);
        return codigo < 6 || codigo == 10;
    };
    hooks.gates["Registro0210"] = [](RunContext& run) {
        const db::ResultRow* item = run.row("0200");
        return item && componentesNoArquivo(run, *item);
    };
    hooks.gates["CIAPCom0305"] = [](RunContext& run) {
        return run.hasRows("Q_CiapDoPeriodo") && run.count("0305") > 0;
    };
    // The accounts H010, C170, D100 and D500 name: the inventory's when block H has one, and none
    // the CIAP list already carries.
    hooks.gates["ContasDosDocumentos"] = [](RunContext& run) {
        const db::Variant total = run.value("ValorTotalInventario");
        const bool inventario = !total.isNull() && total.toCurrency() > db::Currency();
        run.values().set("tem_inventario", db::Variant(inventario ? 1 : 0));
        run.values().set("tem_ciap", db::Variant(run.hasRows("Q_CiapDoPeriodo") ? 1 : 0));
        return true;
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

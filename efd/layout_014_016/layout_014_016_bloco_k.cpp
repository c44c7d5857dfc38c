#include "efd/layout_014_016/layout_014_016_bloco_k.hpp"

#include "efd/engine/run_context.hpp"

namespace efd::layout014_016 {

using engine::RunContext;

namespace {

constexpr int ChaveMateriais = 6;
constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;
constexpr int ChaveParticipantes = 13;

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

std::int64_t number(const db::ResultRow& row, std::string_view column)
{
    const db::ResultField field = row.fieldByName(column);
    return field.isNull() ? 0 : field.asLargeInt();
}

// A stock position of K200 for block 0: the warehouse's participant, the item (a material by
// its code, a product by its item code) and the item's unit.
void itensK200(RunContext& run, const db::ResultRow& row)
{
    if (const std::int64_t entidade = number(row, "id_entidade"); entidade > 0)
        run.gravaNumeroClausulaIn(ChaveParticipantes, entidade);
    const std::string item = text(row, "cod_item");
    if (text(row, "tipo_material") == "M")
        run.incluirClausulaIn(ChaveMateriais, item, number(row, "codigo_material"));
    else
        run.gravaClausulaIn(ChaveProdutos, db::Variant(item));
    if (const std::string unidade = text(row, "unid"); !unidade.empty())
        run.gravaClausulaIn(ChaveUnidades, db::Variant(unidade));
}

}

void addHooksBlocoK(engine::Hooks& hooks)
{
    hooks.rows["ItensK200"] = itensK200;
    // The movements and the production reach block 0 only when the block writes them: the
    // complete block asked for and a stock with a balance at the period's end (without one the
    // block is its opening and closing lines alone).
    hooks.gates["PasseBlocoKCompleto"] = [](RunContext& run) {
        return flag(run, "gera_bloco_k") == 1 && flag(run, "bloco_k_completo") == 0 && run.hasRows("Q_RegistroK200");
    };
}

}

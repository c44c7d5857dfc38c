#include "efd/layout_002_004/inventario_selecionado_002.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/field.hpp"
#include "platform/db/query.hpp"

#include <memory>
#include <string_view>

namespace efd::layout002_004 {

namespace {

constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;

// H010 after REG, in the order of its line.
constexpr std::string_view CamposH010[] = {"cod_item", "unid",      "qtd",       "vl_unit", "vl_item",
                                           "ind_prop", "cod_part",  "txt_compl", "cod_cta"};

std::string texto(db::Query& q, std::string_view campo)
{
    const db::Field& field = q.fieldByName(campo);
    return field.isNull() ? std::string() : field.asString();
}

db::Currency dinheiro(db::Query& q, std::string_view campo)
{
    const db::Field& field = q.fieldByName(campo);
    return field.isNull() ? db::Currency() : field.asCurrency();
}

db::Currency dinheiro(const engine::RunContext& run, std::string_view nome)
{
    const db::Variant value = run.value(nome);
    return value.isNull() ? db::Currency() : value.toCurrency();
}

}

InventarioSelecionado inventarioSelecionado(db::Query& q)
{
    InventarioSelecionado selecao;
    if (!q.active() || q.isEmpty())
        return selecao;
    q.checkBrowseMode();
    selecao.valorTotal = dinheiro(q, "valor_total");
    const db::Bookmark atual = q.bookmark();
    q.disableControls();
    for (q.first(); !q.eof(); q.next()) {
        if (q.fieldByName("seleciona").isNull() || q.fieldByName("seleciona").asInteger() != 1)
            continue;
        ItemSelecionado item;
        for (std::string_view campo : CamposH010)
            item.campos.push_back(texto(q, campo));
        item.codItem = texto(q, "cod_item");
        item.unid = texto(q, "unid");
        item.valorItem = dinheiro(q, "valor_item");
        selecao.itens.push_back(std::move(item));
    }
    q.gotoBookmark(atual);
    q.enableControls();
    return selecao;
}

void usaInventarioSelecionado(engine::Hooks& hooks, InventarioSelecionado selecao)
{
    const auto itens = std::make_shared<const InventarioSelecionado>(std::move(selecao));
    const engine::Gate blocoH = hooks.gates.at("BlocoH");
    hooks.gates["InventarioDoSistema002_004"] = [](engine::RunContext&) { return false; };
    hooks.gates["InventarioSelecionado002"] = blocoH;
    hooks.steps["InventarioSelecionado002"] = [itens](engine::RunContext& run) {
        if (itens->valorTotal <= db::Currency())
            return;
        for (const ItemSelecionado& item : itens->itens) {
            run.gravaClausulaIn(ChaveProdutos, db::Variant(item.codItem));
            run.gravaClausulaIn(ChaveUnidades, db::Variant(item.unid));
            run.values().set("TotalInventario",
                             db::Variant(dinheiro(run, "TotalInventario") + item.valorItem));
        }
    };
    // Written only when the pre-pass gave the inventory a value, as block H's movement says.
    hooks.steps["H010Selecionado002"] = [itens](engine::RunContext& run) {
        for (const ItemSelecionado& item : itens->itens) {
            const std::vector<std::string>& c = item.campos;
            run.writeLine("H010", {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]});
        }
    };
}

}

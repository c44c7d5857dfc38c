/*
 * Swaps the run's system inventory for the rows ticked in a query. The two replaced steps share
 * one cursor, which each opens, reads to its end and closes: the first fills the item and unit
 * keys and the total, the second writes the H010 lines. Call it on hooks that already hold the
 * "BlocoH" gate and before the run uses them, since it overwrites entries by name.
 */
#include "efd/layout_002_004/inventario_selecionado_002.hpp"

#include "efd/engine/run_context.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/cursor.hpp"
#include "platform/db/query.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace efd::layout002_004 {

namespace {

// The same key numbers as the system inventory's row hook in layout_002_004_hooks.cpp; change them
// together.
constexpr int ChaveProdutos = 10;
constexpr int ChaveUnidades = 11;

// H010 after REG, in the order of its line.
constexpr std::array<std::string_view, 9> CamposH010 = {"cod_item", "unid",     "qtd",       "vl_unit", "vl_item",
                                                        "ind_prop", "cod_part", "txt_compl", "cod_cta"};

// A total not yet set reads as zero, so the first item can be added to it.
db::Currency dinheiro(const engine::RunContext& run, std::string_view nome)
{
    const db::Variant value = run.value(nome);
    return value.isNull() ? db::Currency() : value.toCurrency();
}

}

void usaInventarioSelecionado(engine::Hooks& hooks, db::Query& q)
{
    std::shared_ptr<db::Cursor> itens;
    // With a closed or empty query the cursor stays null and both steps do nothing; the system
    // inventory is still switched off below, so it does not step in.
    if (q.active() && !q.isEmpty()) {
        q.checkBrowseMode();
        itens = q.markedRows("q.*");
    }
    const engine::Gate blocoH = hooks.gates.at("BlocoH");
    hooks.gates["InventarioDoSistema002_004"] = [](engine::RunContext&) { return false; };
    hooks.gates["InventarioSelecionado002"] = blocoH;
    hooks.steps["InventarioSelecionado002"] = [itens](engine::RunContext& run) {
        if (!itens)
            return;
        itens->open();
        // The value of the whole loaded inventory, on every row: without one no item counts.
        if (!itens->eof() && itens->fieldByName("valor_total").asCurrency() > db::Currency()) {
            const int codItem = itens->indexOf("cod_item");
            const int unid = itens->indexOf("unid");
            const int valorItem = itens->indexOf("valor_item");
            for (; !itens->eof(); itens->next()) {
                run.gravaClausulaIn(ChaveProdutos, db::Variant(itens->field(codItem).asString()));
                run.gravaClausulaIn(ChaveUnidades, db::Variant(itens->field(unid).asString()));
                // Items of 10.50 and 4.50 take the total from null to 10.50, then 15.00.
                run.values().set("TotalInventario", db::Variant(dinheiro(run, "TotalInventario") +
                                                                itens->field(valorItem).asCurrency()));
            }
        }
        itens->close();
    };
    // Written only when the pre-pass gave the inventory a value, as block H's movement says.
    hooks.steps["H010Selecionado002"] = [itens](engine::RunContext& run) {
        if (!itens)
            return;
        itens->open();
        // Positions are looked up once per opening, not per row.
        std::array<int, CamposH010.size()> coluna{};
        for (std::size_t i = 0; i < CamposH010.size(); ++i)
            coluna[i] = itens->indexOf(CamposH010[i]);
        std::array<std::string, CamposH010.size()> c;
        for (; !itens->eof(); itens->next()) {
            for (std::size_t i = 0; i < c.size(); ++i)
                c[i] = itens->field(coluna[i]).asString();
            run.writeLine("H010", {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]});
        }
        itens->close();
    };
}

}

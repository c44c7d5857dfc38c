#pragma once

// Layout 002's block H from the item selection of its window: the rows of the loaded
// inventory that the user left selected, taken as they were loaded (the stock is not read
// again), feed the pre-pass (the items of 0200 and the units of 0190, the total of H005) and
// are the lines of H010.

#include "efd/engine/hooks.hpp"
#include "platform/db/currency.hpp"

#include <string>
#include <vector>

namespace db {
class Query;
}

namespace efd::layout002_004 {

struct ItemSelecionado {
    // The fields of H010 after its register code, as the inventory query returns them.
    std::vector<std::string> campos;
    std::string codItem;
    std::string unid;
    db::Currency valorItem;
};

struct InventarioSelecionado {
    // The value of the whole loaded inventory, selected or not: without one no item counts.
    db::Currency valorTotal;
    std::vector<ItemSelecionado> itens;
};

// The rows of the open inventory whose SELECIONA is 1, in the query's order; none when it is
// not open. The query's current row stays where it was.
InventarioSelecionado inventarioSelecionado(db::Query& Q_RegistroH005_H010);

// The run's block H on `selecao` in place of the inventory of the system.
void usaInventarioSelecionado(engine::Hooks& hooks, InventarioSelecionado selecao);

}

#pragma once

// Layout 002's block H from the item selection of its window: the rows of the loaded
// inventory that the user left ticked, read on the server over the whole query (fetched by the
// grid or not, whatever its title filters show) in the query's order, feed the pre-pass (the
// items of 0200 and the units of 0190, the total of H005) and are the lines of H010.

#include "efd/engine/hooks.hpp"

namespace db {
class Query;
}

namespace efd::layout002_004 {

// The run's block H on the rows of the open selection ticked now, in place of the inventory of
// the system; none when it is not open. The selection's current row stays where it was.
void usaInventarioSelecionado(engine::Hooks& hooks, db::Query& Q_RegistroH005_H010);

}

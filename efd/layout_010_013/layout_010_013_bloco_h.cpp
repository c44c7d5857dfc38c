#include "efd/layout_010_013/layout_010_013_bloco_h.hpp"

namespace efd::layout010_013 {

// The inventory pass ("InventarioItem"), its gates ("BlocoH", "InventarioComValor") and the
// hand-built H005 line are layout 018's: they do here what this block asks.
void addHooksBlocoH(engine::Hooks&)
{
}

}

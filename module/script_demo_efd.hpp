#pragma once

// The EFD writer window of the demo road: block H ticked with the inventory at the period's
// end, valued by the product cost, on the stock account of the demo company.

class QWidget;

namespace shell::script {

// Sets the options of the writer window `escritor` (layout 018 or 017) before its run; a
// window of another writer is left as it is.
void PreparaEscritorEfdDemo(QWidget& escritor);

}

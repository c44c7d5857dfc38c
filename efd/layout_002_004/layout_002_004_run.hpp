#pragma once

// The run of the writers of layouts 002 to 004: the checks of the window's inputs (the period
// the layout serves, the companies of the memo into scratch-list key 1, the path), then the
// layout's tree, hooks and queries on the run of the later layouts' window
// (layout_018_run.hpp). A refused input tells the user and ends silently before anything is
// written. Returns when the file is complete at the path; a failure leaves no file there, rolls
// back the run's rows and still offers the inconsistency report (layouts 003 and 004) before it
// is raised.

#include "efd/engine/hooks.hpp"
#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"

#include <string_view>

namespace efd {
class TF_ExportacaoEFD002_004;
}

namespace efd::layout002_004 {

void executa(TF_ExportacaoEFD002_004& janela);

// What the window hands the queries: the later layouts' values, with the window's period, the
// connection's current company as the informant and the layout code (`leiaute`).
engine::RunValues valores(const TF_ExportacaoEFD002_004& janela);

// The queries of a layout: "<name>_<layout>" where the layout has a text of its own, else the
// text the three share, else the later layouts' text for the few these layouts write alike; the
// inventory is the later layouts' text.
engine::SqlSource consultas(std::string_view leiaute);

// Every gate, pass and hand-built line of the trees.
engine::Hooks hooks();

}

#pragma once

// Where the writers of layouts 005 to 007 find their queries: the own-ICMS settlement (E110,
// E111, E116) as layout 009 writes it; otherwise a text of the one layout (sql/<leiaute>/), then
// one of the three (sql/), then layout 010's (as layouts 010 to 013 find it), which these
// layouts write alike unless their own text says otherwise. And what the window hands those
// queries.

#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"

#include <string_view>

namespace efd {
class TF_ExportacaoEFDOpcoes;
}

namespace efd::layout005_007 {

inline constexpr char SqlPrefix[] = ":/efd/layout_005_007";

// The queries of layout "005", "006" or "007".
engine::SqlSource consultas(std::string_view leiaute);

// The run's values of layout "005", "006" or "007": those of layout 009 (an inventory not edited
// by hand is the connection's current company's), without an account or a situation filter;
// 005 and 006 value the inventory without options (no cost choice, no price table). These
// layouts have no block K nor register 1400 options: the queries shared with layout 010 read
// them as off.
engine::RunValues valores(const TF_ExportacaoEFDOpcoes& janela, std::string_view leiaute);

}

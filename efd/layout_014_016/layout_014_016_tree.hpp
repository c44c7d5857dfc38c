#pragma once

// The register trees of layouts 014 (guide 3.0.3), 015 (3.0.6) and 016 (3.0.8): one table of
// nodes, each register in the layouts that have it (since/until), each with its query in sql/
// (resources under ":/efd/layout_014_016"). The queries read the run value "leiaute" where
// the layouts select otherwise: 016 takes the companies of the settlement company's CNPJ, 015
// and 014 the company alone. Blocks C, D, E, G, H, K and 1 are their opening and closing
// lines until their registers come.

#include "efd/engine/register_tree.hpp"
#include "efd/engine/sql_source.hpp"

#include <string_view>

namespace efd::layout014_016 {

// The layout of code "014", "015" or "016"; any other code throws std::invalid_argument.
const engine::Layout& layout(std::string_view codigo);

inline constexpr char SqlPrefix[] = ":/efd/layout_014_016";

// The queries of a run: the layouts' own, then those of layout 018 they share word for word.
engine::SqlSource consultas();

}

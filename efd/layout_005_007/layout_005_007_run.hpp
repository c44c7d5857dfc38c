#pragma once

// Where the writers of layouts 005 to 007 find their queries: a text of the one layout
// (sql/<leiaute>/), then one of the three (sql/), then layout 010's (the folder of layouts 010
// to 013), which these layouts write alike unless their own text says otherwise.

#include "efd/engine/sql_source.hpp"

#include <string_view>

namespace efd::layout005_007 {

inline constexpr char SqlPrefix[] = ":/efd/layout_005_007";

// The queries of layout "005", "006" or "007".
engine::SqlSource consultas(std::string_view leiaute);

}

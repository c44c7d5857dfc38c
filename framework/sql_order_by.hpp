#pragma once

// The title-click sort of the list and record windows: the SQL of a grid's query is cut at
// its marker lines and given a new ORDER BY. Pure functions over the query's SQL lines.
//
//   "/* Clausula WHERE */"     where generated conditions go (the filter dialogs use it too)
//   "/* Clausula ORDER BY */"  everything from the last line that holds it on is the sort
//
// The markers and the quoted identifier are those of the search and filter (sql_where.hpp).
// The column is always one of the query's own result columns, written as a quoted
// identifier, so nothing a user typed reaches the text.

#include "framework/sql_where.hpp"
#include "platform/db/text_lines.hpp"

#include <string>
#include <string_view>

namespace db {
class Field;
}
namespace ui {
class DataGrid;
}

namespace framework {

enum class SortDirection { None, Ascending, Descending };

// Index of the line that is the WHERE marker (blanks around it and case ignored), or -1.
int whereMarkerLine(const db::SqlLines& sql);
// Index of the last line that contains the ORDER BY marker (case ignored), or -1.
int lastOrderByMarkerLine(const db::SqlLines& sql);

// Re-sorts by `column`: drops the ORDER BY marker line and every line after it (unless the
// marker is the very first line), appends the WHERE marker when the text has none, then the
// ORDER BY marker and "ORDER BY "COLUMN"" with " ASC" or " DESC" when a direction is given.
void ordenaPorColuna(db::SqlLines& sql, std::string_view column,
                     SortDirection direction = SortDirection::None);

// The direction of the next click on a column: descending when it is sorted ascending now,
// ascending otherwise.
SortDirection proximaDirecao(SortDirection current);

// A plain grid's title click: its query re-sorted by the column's field (ordenaPorColuna,
// ascending) and opened again, under the SQL-wait cursor. Nothing without a query; a column
// without a field is a usage error.
void ordenaGradePorColuna(ui::DataGrid& grid, int column);
// The field of a grid column (only a field of the query's own result may name the sort).
db::Field& campoDaColuna(ui::DataGrid& grid, int column);

}

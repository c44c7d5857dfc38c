/*
 * Sorts a grid by a column by rewriting the end of its query's SQL. The grid's column gives a
 * field, the field's name becomes a quoted identifier, and the text from the last ORDER BY marker
 * on is replaced before the query is opened again. The markers written each time are what the next
 * sort searches for, so repeated sorts replace one another and do not pile up.
 */
#include "framework/sql_order_by.hpp"

#include "framework/cursor_espera.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"

#include <algorithm>
#include <cctype>

namespace framework {

namespace {

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return result;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}

int whereMarkerLine(const db::SqlLines& sql)
{
    const std::string marker = upper(MarcaWhere);
    for (int i = 0; i < sql.count(); ++i)
        if (upper(trimmed(sql[i])) == marker)
            return i;
    return -1;
}

int lastOrderByMarkerLine(const db::SqlLines& sql)
{
    const std::string marker = upper(MarcaOrderBy);
    for (int i = sql.count() - 1; i >= 0; --i)
        if (upper(sql[i]).find(marker) != std::string::npos)
            return i;
    return -1;
}

void ordenaPorColuna(db::SqlLines& sql, std::string_view column, SortDirection direction)
{
    std::vector<std::string> lines = sql.lines();
    db::SqlLines work;
    work.setLines(std::move(lines));
    const int orderBy = lastOrderByMarkerLine(work);
    if (orderBy > 0) {
        std::vector<std::string> kept(work.lines().begin(), work.lines().begin() + orderBy);
        work.setLines(std::move(kept));
    }
    // Looked up after the cut, so a marker that stood below the old sort is put back.
    if (whereMarkerLine(work) < 0)
        work.add(MarcaWhere);
    work.add(MarcaOrderBy);
    // With SortDirection::None no keyword follows, and SQL then sorts ascending by default.
    std::string order = "ORDER BY " + Identificador(column);
    if (direction == SortDirection::Ascending)
        order += " ASC";
    else if (direction == SortDirection::Descending)
        order += " DESC";
    work.add(std::move(order));
    // One assignment, so the query closes and re-parses once.
    sql.setLines(work.lines());
}

SortDirection proximaDirecao(SortDirection current)
{
    return current == SortDirection::Ascending ? SortDirection::Descending
                                               : SortDirection::Ascending;
}

db::Field& campoDaColuna(ui::DataGrid& grid, int column)
{
    // A missing field becomes an exception here, so callers can use the returned reference without
    // a test.
    db::Field* field = grid.dataModel().fieldOf(column);
    if (!field)
        throw db::UsageError("the grid's column " + std::to_string(column) + " has no field");
    return *field;
}

void ordenaGradePorColuna(ui::DataGrid& grid, int column)
{
    // Lives until the function returns or throws, so it also spans the reopening of the query.
    CursorEspera espera(Qt::BusyCursor);
    db::Query* query = grid.dataSet();
    if (!query)
        return;
    // A string of its own, so that nothing depends on the field once the new SQL has closed the
    // query.
    const std::string campo = campoDaColuna(grid, column).fieldName();
    ordenaPorColuna(query->sql(), campo);
    query->open();
}

}

#include "platform/ui/grid_texts.hpp"

#include "platform/ui/data_grid.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

struct BuiltIn {
    std::string_view key;
    const char* text;
};

// The grid itself shows none of its own: it looks as it always did until a translation file
// gives it one. A column filter needs a name for "every row".
constexpr BuiltIn builtIns[] = {
    {GridNoDataInfo, ""},
    {GridFilterAll, "(Todos)"},
};

GridTextSource& source()
{
    static GridTextSource current;
    return current;
}

std::vector<DataGrid*>& grids()
{
    static std::vector<DataGrid*> all;
    return all;
}

}

void setGridTextSource(GridTextSource newSource)
{
    source() = std::move(newSource);
    refreshGridTexts();
}

void refreshGridTexts()
{
    for (DataGrid* grid : grids())
        grid->retranslate();
}

QString gridText(std::string_view key)
{
    if (source())
        if (std::optional<QString> text = source()(key))
            return *text;
    for (const BuiltIn& b : builtIns)
        if (b.key == key)
            return QString::fromUtf8(b.text);
    return {};
}

namespace detail {

void registerGrid(DataGrid* grid)
{
    grids().push_back(grid);
}

void unregisterGrid(DataGrid* grid)
{
    auto& all = grids();
    all.erase(std::remove(all.begin(), all.end(), grid), all.end());
}

}

}

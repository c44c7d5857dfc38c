#pragma once

// The grids' own texts (not the module's captions): each has a resource name, the key of the
// translation file that the module's localizer reads, and a built-in text used while no
// source gives one. Setting a source makes every grid show its texts again at once.
//
//   cxSGridNoDataInfo   shown in a grid without rows (built in: none)
//   cxSGridFilterAll    the entry of a column filter that shows every row (built in: "(Todos)")

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace ui {

class DataGrid;

inline constexpr char GridNoDataInfo[] = "cxSGridNoDataInfo";
inline constexpr char GridFilterAll[] = "cxSGridFilterAll";

using GridTextSource = std::function<std::optional<QString>(std::string_view key)>;

// An empty source (the default) leaves the built-in texts.
void setGridTextSource(GridTextSource source);
// Every grid shows its texts again (the source now answers differently).
void refreshGridTexts();

// The text of the key: the source's when it has one, else the built-in text ("" for an
// unknown key).
QString gridText(std::string_view key);

namespace detail {
void registerGrid(DataGrid* grid);
void unregisterGrid(DataGrid* grid);
}

}

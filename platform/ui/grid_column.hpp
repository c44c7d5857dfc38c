#pragma once

// GridColumn: the settings of one column of a DataSetModel / DataGrid, as a window declares
// it. Everything but the field name has a default taken from the field:
//   caption         the field's displayLabel
//   width           pixels; <= 0: from the field's declared size (never from the rows)
//   alignment       numbers right, everything else left
//   displayFormat   formatFloat / formatDateTime mask; empty: the field's displayText
//   readOnly        the column takes no edits even when the grid does
//   checkBox        shows a check box: ticked when the field's asString equals
//                   checkedValue (case-insensitive); a click stores checkedValue or
//                   uncheckedValue
//   button          a button edit: the cell shows a button at its right edge; a click on it or
//                   F3 in the cell emits DataGrid::buttonClicked (a search, typically)
//   filtering       the title has a filter button: the grid can show only the rows whose text
//                   in the column is one the user picks (DataGrid::chooseFilter)
//   footer          what the footer row shows under the column: a count of rows or the sum
//                   of the field, through footerFormat (formatFloat mask, e.g. "Total:,0"
//                   for a count, "#,##0.00" for a sum; empty: plain number)

#include "platform/db/field_type.hpp"

#include <QString>
#include <Qt>

namespace ui {

enum class FooterKind { None, Count, Sum };

struct GridColumn {
    QString fieldName = {};
    QString caption = {};
    int width = 0;
    Qt::Alignment alignment = {};
    QString displayFormat = {};
    bool readOnly = false;
    bool visible = true;
    bool checkBox = false;
    QString checkedValue = "S";
    QString uncheckedValue = "N";
    bool button = false;
    bool filtering = false;
    FooterKind footer = FooterKind::None;
    QString footerFormat = {};
};

// A column as the grid shows it now, for the listing and the spreadsheet export: the
// settings with the defaults resolved, the current width in pixels and the field's type.
struct GridColumnInfo {
    QString fieldName = {};
    QString caption = {};
    int width = 0;
    Qt::Alignment alignment = {};
    QString displayFormat = {};
    db::FieldType fieldType = db::FieldType::Unknown;
    bool visible = true;
    bool checkBox = false;
    FooterKind footer = FooterKind::None;
    QString footerFormat = {};
};

} // namespace ui

/*
 * Turns the rows a grid displays into a sheet table and writes it to a file the user picks.
 * ExportaGridExcel settles the path and the extension first, and only then does tabelaDoGrid walk
 * the grid. Each value passes through cellOf, which picks the cell type from the value's own kind,
 * not from the column's field type.
 */
#include "framework/grid_export.hpp"

#include "platform/sheet/xls_writer.hpp"
#include "platform/sheet/xlsx_writer.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/excel_file.hpp"
#include "shell/module_error.hpp"

#include <QFileInfo>

#include <algorithm>

namespace framework {

namespace {

// Grid widths are pixels; sheet widths characters of the default font (about 7 pixels).
constexpr double PixelsPerCharacter = 7.0;

// The displayed text is used only for kinds without a case of their own, so the grid's format does
// not reach number cells: 1234.5 shown as "1.234,50" is written as the number 1234.5. The null
// test comes first, so the conversions below always have a value.
sheet::Cell cellOf(const db::Variant& value, const QString& shown, const ui::GridColumnInfo& column)
{
    if (value.isNull() || value.isEmpty())
        return {};
    // A check box shows a tick; the sheet gets the value it stands for.
    if (column.checkBox)
        return sheet::Cell::text(value.toString());
    switch (value.kind()) {
    case db::VariantKind::SmallInt:
    case db::VariantKind::Integer:
    case db::VariantKind::Byte:
    case db::VariantKind::Word:
    case db::VariantKind::LongWord:
    case db::VariantKind::Int64:
        return sheet::Cell::integer(value.toInt64());
    case db::VariantKind::Single:
    case db::VariantKind::Double:
    case db::VariantKind::Currency:
        // A spreadsheet's number cell is a binary double by the file formats themselves;
        // the exact value stays in the database and in the module's files.
        return sheet::Cell::number(value.toDouble());
    case db::VariantKind::Date:
        return sheet::Cell::date(value.toDateTime().days());
    case db::VariantKind::Boolean:
        return sheet::Cell::boolean(value.toBool());
    default:
        return sheet::Cell::text(shown.toStdString());
    }
}

}

sheet::Table tabelaDoGrid(const ui::DataGrid& grid)
{
    // Row values are matched to this list by position, so forEachDisplayedRow has to deliver
    // visible columns only, in the same order.
    std::vector<ui::GridColumnInfo> shown;
    for (const ui::GridColumnInfo& column : grid.columns())
        if (column.visible)
            shown.push_back(column);

    sheet::Table table;
    // A column 140 pixels wide becomes 20 characters wide.
    for (const ui::GridColumnInfo& column : shown)
        table.addColumn(column.caption.toStdString(), column.width / PixelsPerCharacter);
    grid.forEachDisplayedRow([&](const ui::DisplayedRow& displayed) {
        sheet::Row row;
        // The shortest of the three lists sets the length, so no index runs past an end: 5 columns
        // with 4 texts give 4 cells.
        const std::size_t count = std::min({shown.size(), displayed.values.size(), displayed.texts.size()});
        row.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            row.push_back(cellOf(displayed.values[i], displayed.texts[i], shown[i]));
        table.addRow(std::move(row));
    });
    return table;
}

void ExportaGridExcel(ui::DataGrid& grid)
{
    const QString path = shell::EscolheArquivoExcel();
    if (path.isEmpty())
        return;
    // The suffix is what follows the last dot, so "a.b.xlsx" gives ".XLSX".
    const QString extension = QStringLiteral(".") + QFileInfo(path).suffix().toUpper();
    if (extension == QStringLiteral(".XLS"))
        sheet::writeXls(path.toStdString(), tabelaDoGrid(grid));
    else if (extension == QStringLiteral(".XLSX"))
        sheet::writeXlsx(path.toStdString(), tabelaDoGrid(grid));
    else
        throw shell::Erro("Extensão de arquivo não suportada!");
    // Reached only when the writer returned normally; an exception skips the message.
    ui::dialogs().messageDlg(QStringLiteral("Exportação do grid concluída."), ui::MessageKind::Information,
                             ui::MessageButton::Ok);
}

}

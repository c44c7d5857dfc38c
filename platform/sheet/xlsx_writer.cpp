/*
 * Writes a sheet row by row through libxlsxwriter. The constructor creates the workbook, its
 * formats and the caption row, addRow appends one row at a time, and close produces the file. A
 * non-null m_workbook means the writer is still open: close clears it, and the destructor frees a
 * workbook that was never closed. Library errors pass through check, which turns them into
 * ExportError with the path.
 */
#include "platform/sheet/xlsx_writer.hpp"

#include "platform/sheet/detail/c_numeric_locale.hpp"
#include "platform/sheet/detail/date_serial.hpp"
#include "platform/sheet/detail/text.hpp"
#include "platform/sheet/export_error.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <stdexcept>

namespace sheet {

namespace {

// Widths beyond this are refused by the spreadsheet programs.
constexpr double MaxColumnWidth = 255.0;

// The format belongs to the workbook and is released along with it.
lxw_format* numberFormat(lxw_workbook* workbook, const char* format)
{
    lxw_format* f = workbook_add_format(workbook);
    format_set_num_format(f, format);
    return f;
}

}

XlsxWriter::XlsxWriter(std::string path, std::string_view sheetName,
                       std::span<const Column> columns)
    : m_path(std::move(path))
{
    const detail::CNumericLocale cLocale;
    lxw_workbook_options options{};
    // Keeps only the current row in memory, which requires rows to be written in ascending order;
    // m_nextRow sees to that.
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(m_path.c_str(), &options);
    if (!m_workbook)
        throw ExportError(m_path, lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
    m_sheet = workbook_add_worksheet(m_workbook, validSheetName(sheetName).c_str());
    if (!m_sheet) {
        // The destructor does not run for an object whose constructor throws, so the workbook is
        // freed by hand here and in the catch block below.
        lxw_workbook_free(m_workbook);
        m_workbook = nullptr;
        throw ExportError(m_path, "the sheet cannot be created");
    }
    m_header = workbook_add_format(m_workbook);
    format_set_bold(m_header);
    m_date = numberFormat(m_workbook, "dd/mm/yyyy");
    m_dateTime = numberFormat(m_workbook, "dd/mm/yyyy hh:mm:ss");
    m_integer = numberFormat(m_workbook, "0");

    try {
        if (columns.size() > LXW_COL_MAX)
            check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto col = lxw_col_t(c);
            // A width of 0 leaves the column at the program's default; 300 would be lowered to
            // 255.
            if (columns[c].width > 0)
                check(worksheet_set_column(m_sheet, col, col,
                                           std::min(columns[c].width, MaxColumnWidth), nullptr));
            const std::string caption =
                detail::cutToUtf16Units(columns[c].caption, detail::MaxCellTextUnits);
            if (!caption.empty())
                check(worksheet_write_string(m_sheet, 0, col, caption.c_str(), m_header));
        }
    } catch (...) {
        lxw_workbook_free(m_workbook);
        m_workbook = nullptr;
        throw;
    }
    // Row 0 is taken by the captions, even if all of them are empty.
    m_nextRow = 1;
}

XlsxWriter::~XlsxWriter()
{
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

void XlsxWriter::addRow(std::span<const Cell> cells)
{
    if (!m_workbook)
        throw std::logic_error("sheet::XlsxWriter: row added after close()");
    // In constant-memory mode a row's numbers are formatted when the next row begins or the
    // workbook closes, so each of these entry points needs its own guard.
    const detail::CNumericLocale cLocale;
    // Tested before the first cell, so a row that is too wide is refused whole rather than written
    // in part.
    if (m_nextRow >= LXW_ROW_MAX || cells.size() > LXW_COL_MAX)
        check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    for (std::size_t c = 0; c < cells.size(); ++c)
        write(int(c), cells[c]);
    // Reached only when every cell was accepted; after an exception the row number stays the same.
    ++m_nextRow;
}

void XlsxWriter::write(int column, const Cell& cell)
{
    if (cell.writesNothing())
        return;
    const lxw_row_t row = m_nextRow;
    const auto col = lxw_col_t(column);
    switch (cell.kind()) {
    case CellKind::Text: {
        const std::string text = detail::cutToUtf16Units(cell.asText(), detail::MaxCellTextUnits);
        // The null format leaves the cell with the workbook's default one.
        check(worksheet_write_string(m_sheet, row, col, text.c_str(), nullptr));
        break;
    }
    case CellKind::Number:
        check(worksheet_write_number(m_sheet, row, col, cell.asNumber(), nullptr));
        break;
    case CellKind::Integer:
        check(worksheet_write_number(m_sheet, row, col, double(cell.asInteger()), m_integer));
        break;
    case CellKind::Date: {
        const double days = cell.dateDays();
        // The value is the same kind of number as any other; the format chosen here makes it a
        // date, with the time shown only when there is one.
        check(worksheet_write_number(m_sheet, row, col, detail::spreadsheetSerial(days),
                                     detail::hasTimeOfDay(days) ? m_dateTime : m_date));
        break;
    }
    case CellKind::Boolean:
        check(worksheet_write_boolean(m_sheet, row, col, cell.asBoolean(), nullptr));
        break;
    case CellKind::Empty:
        break;
    }
}

void XlsxWriter::close()
{
    if (!m_workbook)
        throw std::logic_error("sheet::XlsxWriter: closed twice");
    const detail::CNumericLocale cLocale;
    // workbook_close releases the workbook whatever its outcome.
    const lxw_error error = workbook_close(m_workbook);
    // Cleared before check can throw, otherwise the destructor would free the workbook a second
    // time.
    m_workbook = nullptr;
    check(error);
}

void XlsxWriter::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw ExportError(m_path, lxw_strerror(lxw_error(error)));
}

// If a row fails, the exception skips close, and the writer's destructor frees the workbook
// without producing the file.
void writeXlsx(const std::string& path, const Table& table)
{
    XlsxWriter writer(path, table.sheetName(), table.columns());
    for (const Row& row : table.rows())
        writer.addRow(row);
    writer.close();
}

}

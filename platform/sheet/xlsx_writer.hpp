#pragma once

// XLSX export through libxlsxwriter.
//
// XlsxWriter owns a libxlsxwriter workbook of one sheet from construction until close().
// The header row (bold captions) and the column widths are set at construction; rows go to
// a temporary file as they come (libxlsxwriter's constant-memory mode), so a long query can
// be streamed without holding it. Dates get "dd/mm/yyyy" or "dd/mm/yyyy hh:mm:ss", integers
// "0"; texts longer than 32767 characters are cut. The machine's locale changes no number.
//
// States: open -> closed. close() assembles the file at the path and throws ExportError
// naming the path and libxlsxwriter's error text (a folder that does not exist, no right to
// write); addRow() throws ExportError beyond the sheet's 1 048 576 rows, and
// std::logic_error once closed. Destroying an open writer discards the workbook and leaves
// no file.

#include "platform/sheet/table.hpp"

#include <span>
#include <string>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace sheet {

class XlsxWriter {
public:
    XlsxWriter(std::string path, std::string_view sheetName, std::span<const Column> columns);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    void addRow(std::span<const Cell> cells);
    void close();

private:
    void write(int column, const Cell& cell);
    void check(int error) const;

    std::string m_path;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_header = nullptr;
    lxw_format* m_date = nullptr;
    lxw_format* m_dateTime = nullptr;
    lxw_format* m_integer = nullptr;
    unsigned m_nextRow = 0;
};

// The whole table in one call. Throws ExportError.
void writeXlsx(const std::string& path, const Table& table);

}

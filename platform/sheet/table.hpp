#pragma once

// Table: what one export writes, a sheet of a workbook. It owns its sheet name, its columns
// (caption and width) and its rows of cells, and is filled row by row. The header row of the
// file is made of the captions; a row may hold fewer cells than there are columns (the rest
// stays empty) or more (written without a caption).
//
// The sheet name is kept as the spreadsheet programs accept it: at most 31 characters, none
// of : \ / ? * [ ], no apostrophe at either end (each forbidden character becomes '_'); an
// empty name becomes "Planilha1".

#include "platform/sheet/cell.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace sheet {

struct Column {
    std::string caption;
    // In characters of the default font; 0 leaves the program's default width.
    double width = 0;
};

using Row = std::vector<Cell>;

class Table {
public:
    explicit Table(std::string_view sheetName = {});

    const std::string& sheetName() const { return m_sheetName; }

    void addColumn(std::string_view caption, double width = 0);
    const std::vector<Column>& columns() const { return m_columns; }

    void addRow(Row row) { m_rows.push_back(std::move(row)); }
    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::string m_sheetName;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

// The name a spreadsheet accepts for the sheet, as described above.
std::string validSheetName(std::string_view name);

}

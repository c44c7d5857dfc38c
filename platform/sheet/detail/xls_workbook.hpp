#pragma once

// The "Workbook" stream of a BIFF8 file with one sheet:
//
//   globals  BOF, CODEPAGE (UTF-16), WINDOW1, DATEMODE, FONT x5, FORMAT x2, XF x20, STYLE,
//            BOUNDSHEET, SST (+ CONTINUE), EOF
//   sheet    BOF, COLINFO per sized column, DIMENSIONS, the cells, WINDOW2, EOF
//
// XF 0..15 are the style XFs every reader expects (15 the default cell XF, used for texts,
// numbers and Booleans), then the cell XFs of the export: bold caption, date, date-time and
// integer. Font index 4 does not exist in BIFF, so the bold font, the fifth record, is 5.
//
// The table must fit an XLS sheet (65 536 rows with the captions, 256 columns): the caller
// checks (xls_writer.cpp).

#include "platform/sheet/table.hpp"

#include <cstdint>
#include <vector>

namespace sheet::detail {

inline constexpr std::size_t XlsMaxRows = 65536;
inline constexpr std::size_t XlsMaxColumns = 256;

std::vector<std::uint8_t> xlsWorkbookStream(const Table& table);

}

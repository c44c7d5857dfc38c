#pragma once

// XLS export: a BIFF8 workbook of one sheet in a compound file, written by us. The whole
// table is laid out in memory and then written (XLS sheets are small: at most 65 536 rows
// with the captions, 256 columns).
//
// The same cells as writeXlsx: bold captions, dates with "dd/mm/yyyy" or
// "dd/mm/yyyy hh:mm:ss", integers with "0", texts cut at 32767 characters, stored as
// single bytes when every character is below U+0100 and as UTF-16 otherwise.
//
// Throws ExportError naming the path: a table beyond the sheet's limits (nothing written),
// a file that cannot be created or written (the system's error text).

#include "platform/sheet/table.hpp"

#include <string>

namespace sheet {

void writeXls(const std::string& path, const Table& table);

}

#pragma once

// ExportaGridExcel: the rows of a grid, as it shows them, into a spreadsheet file the user
// chooses (shell::EscolheArquivoExcel): ".xlsx" through libxlsxwriter, ".xls" as a BIFF8
// workbook (the extension in any case). The header row holds the captions of the visible
// columns in displayed order; numbers are written as numbers, dates as dates, booleans as
// booleans and everything else as the text the grid shows. Ends with "Exportação do grid
// concluída.".
//
// A cancelled choice ends without a message. Throws shell::Erro "Extensão de arquivo não
// suportada!" for any other extension (a name typed without one comes back as ".Null"), and
// sheet::ExportError when the file cannot be written.

#include "platform/sheet/table.hpp"

namespace ui {
class DataGrid;
}

namespace framework {

void ExportaGridExcel(ui::DataGrid& grid);

// The grid as a sheet, without asking anything.
sheet::Table tabelaDoGrid(const ui::DataGrid& grid);

}

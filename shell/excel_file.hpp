#pragma once

// EscolheArquivoExcel: the file a grid export writes, chosen by the user.

#include <QString>

namespace shell {

// A save dialog (title "Exportar dados do grid", filter "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS
// (*.xls)|*.XLS", default extension "Null") through the dialog service. Cancel gives an empty
// text; an existing file is replaced only when the user confirms "Arquivo já existe. Deseja
// substituí-lo?" (Yes), else an empty text.
QString EscolheArquivoExcel();

}

#pragma once

// The EFD steps of the demo road beyond the file of the demo month: the inconsistency report of
// a run saved as a PDF file, and the June 2023 period of the demo company (erpdb/demo/086),
// created, computed and closed through the settlement's work, whose file the layout 017 writer
// writes from the settlement window.

#include <filesystem>

namespace settlement {
class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace shell::script {

class ScriptDialogs;

// The next preview window (the inconsistency report a run offers) prints its pages to `pdf`
// through its "&Imprime".
void GuardaRelatorioInconsistenciasDemo(ScriptDialogs& dialogos, const std::filesystem::path& pdf);

// The 2023 period: its row, computation and closing, then "G&erar Arquivo" into
// <pasta>/efd-017.txt from the detail window.
void RoteiroDemoEfd017(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                       ScriptDialogs& dialogos, const std::filesystem::path& pasta);

}

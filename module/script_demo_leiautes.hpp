#pragma once

// The demo road's months of the older EFD layouts: the demo month copied into one month of
// each layout 002 to 016 (erpdb/demo), each opened from the settlement list, computed, closed
// and written through its layout's writer window into <pasta>/efd-NNN.txt; and the month of the
// demo's company of profile B, written as <pasta>/efd-perfil-b.txt. The road stops the process,
// saying what was shown, when a window or message it does not expect appears.

#include <filesystem>

namespace settlement {
class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace shell::script {

class ScriptDialogs;

void RoteiroDemoLeiautesAntigos(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                                ScriptDialogs& dialogos, const std::filesystem::path& pasta);

void RoteiroDemoPerfilB(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                        ScriptDialogs& dialogos, const std::filesystem::path& pasta);

}

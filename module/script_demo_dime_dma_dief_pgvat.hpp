#pragma once

// The demo road of the state declarations: from the settlement list, each closed period of the
// declaration companies (erpdb/demo/070) is opened and its file generated through its window:
// DIME (with typed tables), DMA, DIEF (with an annex III row) and PGVAT.

#include <filesystem>

namespace settlement {
class TF_ApuracaoIcmsIPI;
}

namespace shell::script {

class ScriptDialogs;

void RoteiroDemoDeclaracoes(settlement::TF_ApuracaoIcmsIPI& lista, ScriptDialogs& dialogos,
                            const std::filesystem::path& pasta);

}

#pragma once

// The partial settlements, the settlement book and the CAT 66 page on the demo road: the book of
// the closed period printed to livro.pdf, the CAT 66 page of its exits (cat66.png), then the
// period reopened, two partial settlements entered, the second computed in its window
// (parcial.png), and the period closed again.

#include "platform/db/variant.hpp"

#include <filesystem>

namespace settlement {
class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace shell::script {

class ScriptDialogs;

void RoteiroDemoParciais(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                         ScriptDialogs& dialogos, const std::filesystem::path& pasta, const db::Variant& id);

}

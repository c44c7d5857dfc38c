#pragma once

// The declarations on the demo road: the GIA of each state and of preference 0210, and the
// Sintegra file of the road's own company, each from its settlement's tab.

#include "platform/db/variant.hpp"

#include <filesystem>

namespace settlement {
class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace shell::script {

class ScriptDialogs;

// `idMs`: the road's closed period of the Mato Grosso do Sul demo company.
void RoteiroDemoGiaSintegra(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                            ScriptDialogs& dialogos, const std::filesystem::path& pasta, const db::Variant& idMs);

}

#pragma once

// The settlement's own pages on the demo road, on the open demo month before it is closed: the
// invoice items and their summaries, a bulk change of presumed-credit codes, an adjustment entry
// of each kind and tax (the first with a document, its item and additional information), the
// inconsistent documents and the block K table; a picture of each, then "&Apurar" again.

#include <filesystem>

namespace settlement {
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace shell::script {

class ScriptDialogs;

void RoteiroDemoAjustes(settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe, ScriptDialogs& dialogos,
                        const std::filesystem::path& pasta);

}

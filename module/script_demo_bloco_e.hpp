#pragma once

// The demo month's manual adjustment entry, with its document and additional information,
// entered as the accountant does after a first "&Apurar" (the entry belongs to a stored row).

namespace db {
class Variant;
}

namespace shell::script {

void LancamentoDemoBlocoE(const db::Variant& idApuracao);

}

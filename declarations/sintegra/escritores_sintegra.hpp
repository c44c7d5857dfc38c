#pragma once

// Registers the Sintegra writer with the settlement: kind "SINTEGRA".

namespace declaracoes::sintegra {

void registraEscritoresSintegra();

}

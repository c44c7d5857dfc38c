#pragma once

// The scripts of the scripted mode, one function each (script_*.cpp), registered when the
// module loads.

#include "module/script_runner.hpp"

namespace shell::script {

// "demo": the road of one settlement on the demo company: "&Novo", "&Apurar", the payment
// data, "Fechar", then "G&erar Arquivo" of the EFD file (efd.txt, and efd-writer.png of the
// writer window); saves lista.png and one detalhe-<page>.png per page of the detail window,
// and prints the settlement's totals as stored.
void RoteiroDemo(ui::Form& janela, const Contexto& contexto);

}

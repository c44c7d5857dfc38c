#pragma once

// The options of the demo month for blocks K and 1 of its EFD file, ticked in the settlement's
// detail window as its user would before "&Apurar": block K complete, by period, and register
// 1400 (the demo company is an industry whose state asks for the values added per municipality).

namespace settlement {
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace shell::script {

void OpcoesBlocosK1Demo(settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe);

}

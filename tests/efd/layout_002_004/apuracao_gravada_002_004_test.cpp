// Layouts 002 to 004 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include <string>

namespace efdtest {
namespace {

// Runs a stored-settlement case for each of the three layouts. A case opens the layout's window,
// settles March of that layout's year (2009, 2010 or 2011), adds entries to the stored settlement,
// generates the file and hands its lines to the check shared with other layouts.
class ApuracaoGravada002_004 : public Run002_004, public testing::WithParamInterface<LeiauteApuracaoGravada> {};

TEST_P(ApuracaoGravada002_004, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    efd::TF_ExportacaoEFD002_004& window = abre(codigo);
    apura();
    const int apuracao = std::stoi(testsupport::scalar(host,
        "SELECT min(id_apuracao_icms) FROM telva_fis.apuracao_icms WHERE codigo_empresa = 1 AND tipo = 'P'"
        " AND extract(year FROM data_inicial) = " + std::to_string(codigo == "004" ? 2011 : codigo == "003" ? 2010 : 2009)
        + " AND extract(month FROM data_inicial) = 3"));
    lancaOutrosDebitos(host, apuracao);
    // The entries are made after the first settlement, so its stored figures predate them. A
    // recalculated case settles again with the entries in place, before the file is written.
    if (caso.recalculada)
        apura();
    window.executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout002_004::consultas(codigo).text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada002_004,
                         leiautesComApuracaoGravada({"002", "003", "004"}), nomeApuracaoGravada);

}
}

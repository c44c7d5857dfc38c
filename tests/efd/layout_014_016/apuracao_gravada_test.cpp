// Layouts 014 to 016 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_014_016/run_fixture.hpp"

#include <string>

namespace efdtest {
namespace {

class ApuracaoGravada014_016 : public Run014_016, public testing::WithParamInterface<LeiauteApuracaoGravada> {};

TEST_P(ApuracaoGravada014_016, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    efd::TF_ExportacaoEFD30x& window = abre(codigo);
    lancaEApura(host, 10, caso, [&] { apura(); });
    window.executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout014_016::consultas().text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada014_016,
                         leiautesComApuracaoGravada({"014", "015", "016"}), nomeApuracaoGravada);

}
}

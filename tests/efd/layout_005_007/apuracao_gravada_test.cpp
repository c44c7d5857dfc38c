// Layouts 005 to 007 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_005_007/run_fixture.hpp"

#include <string>

namespace efdtest {
namespace {

// The parameter is a pair of layout code and settlement case; its first part picks the layout for
// the base fixture.
class ApuracaoGravada005_007 : public RunLeiaute005_007, public testing::WithParamInterface<LeiauteApuracaoGravada> {
protected:
    ApuracaoGravada005_007() : RunLeiaute005_007(std::get<0>(GetParam())) {}
};

TEST_P(ApuracaoGravada005_007, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    // The settlement is passed as a callback, so the helper runs it at its own point among the
    // entries. The file is generated afterwards, from what was stored.
    lancaEApura(host, 10, caso, [&] { apura(); });
    abre().executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout005_007::consultas(codigo).text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada005_007,
                         leiautesComApuracaoGravada({"005", "006", "007"}), nomeApuracaoGravada);

}
}

// Layouts 005 to 007 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_005_007/run_fixture.hpp"

#include <string>
#include <tuple>

namespace efdtest {
namespace {

using Parametro = std::tuple<std::string, CasoApuracaoGravada>;

class ApuracaoGravada005_007 : public RunLeiaute005_007, public testing::WithParamInterface<Parametro> {
protected:
    ApuracaoGravada005_007() : RunLeiaute005_007(std::get<0>(GetParam())) {}
};

TEST_P(ApuracaoGravada005_007, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    if (caso.recalculada)
        lancaOutrosDebitos(host, 10);
    apura();
    if (!caso.recalculada)
        lancaOutrosDebitos(host, 10);
    abre().executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout005_007::consultas(codigo).text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada005_007,
                         testing::Combine(testing::Values("005", "006", "007"),
                                          testing::ValuesIn(casosApuracaoGravada())),
                         [](const testing::TestParamInfo<Parametro>& info) {
                             return "L" + std::get<0>(info.param) + "_" + std::get<1>(info.param).nome;
                         });

}
}

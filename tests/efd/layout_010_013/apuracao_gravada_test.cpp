// Layouts 010 to 013 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_010_013/run_fixture.hpp"

#include <string>
#include <tuple>

namespace efdtest {
namespace {

using Parametro = std::tuple<std::string, CasoApuracaoGravada>;

class ApuracaoGravada010_013 : public RunLeiaute, public testing::WithParamInterface<Parametro> {
protected:
    ApuracaoGravada010_013() : RunLeiaute(std::get<0>(GetParam())) {}
};

TEST_P(ApuracaoGravada010_013, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    if (caso.recalculada)
        lancaOutrosDebitos(host, 10);
    apura();
    if (!caso.recalculada)
        lancaOutrosDebitos(host, 10);
    abre().executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout010_013::consultas().text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada010_013,
                         testing::Combine(testing::Values("010", "011", "012", "013"),
                                          testing::ValuesIn(casosApuracaoGravada())),
                         [](const testing::TestParamInfo<Parametro>& info) {
                             return "L" + std::get<0>(info.param) + "_" + std::get<1>(info.param).nome;
                         });

}
}

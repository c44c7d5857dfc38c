// Layouts 014 to 016 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_014_016/run_fixture.hpp"

#include <string>
#include <tuple>

namespace efdtest {
namespace {

using Parametro = std::tuple<std::string, CasoApuracaoGravada>;

class ApuracaoGravada014_016 : public Run014_016, public testing::WithParamInterface<Parametro> {};

TEST_P(ApuracaoGravada014_016, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    efd::TF_ExportacaoEFD30x& window = abre(codigo);
    if (caso.recalculada)
        lancaOutrosDebitos(host, 10);
    apura();
    if (!caso.recalculada)
        lancaOutrosDebitos(host, 10);
    window.executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout014_016::consultas().text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada014_016,
                         testing::Combine(testing::Values("014", "015", "016"),
                                          testing::ValuesIn(casosApuracaoGravada())),
                         [](const testing::TestParamInfo<Parametro>& info) {
                             return "L" + std::get<0>(info.param) + "_" + std::get<1>(info.param).nome;
                         });

}
}

// Layout 009 writes the settlement as it was stored, and its report names what its adjustment
// entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/engine/sql_source.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "tests/efd/engine/efd_settlement.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_005_009/run_009_fixture.hpp"

namespace efdtest {
namespace {

class ApuracaoGravada009 : public Run009, public testing::WithParamInterface<CasoApuracaoGravada> {};

TEST_P(ApuracaoGravada009, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    lancaEApura(host, 10, GetParam(), [&] { storeOwnSettlement(host, OwnSettlement{}); });
    gera();

    verificaApuracaoGravada(GetParam(), linhas(),
                            efd::engine::SqlSource::resources(efd::layout009::SqlPrefix).text("Q_Inscricao"), "009");
}

INSTANTIATE_TEST_SUITE_P(Casos, ApuracaoGravada009, testing::ValuesIn(casosApuracaoGravada()),
                         [](const testing::TestParamInfo<CasoApuracaoGravada>& info) { return info.param.nome; });

}
}

// Layout 009 writes the settlement as it was stored, and its report names what its adjustment
// entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/engine/sql_source.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "tests/efd/engine/efd_settlement.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include <set>
#include <string>
#include <vector>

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

// An IPI row stored before the month's invoices changed: E520 carries it, and the report names
// its debits and credits that the E510 lines of the documents give otherwise (layouts 005 to 009
// read the same E520).
TEST_F(Run009, TheReportNamesTheIpiDebitsAndCreditsTheDocumentsContradict)
{
    storeOwnSettlement(host, OwnSettlement{});
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
         " saldo_devedor, imposto_recolher) VALUES (10, 1, 25, 5, 20, 20)");

    gera();

    EXPECT_EQ(linha("E520").fields, (std::vector<std::string>{"E520", "0,00", "25,00", "5,00", "0,00", "0,00", "0,00", "20,00"}));
    esperaRegras(Blocos009, {"E520 field VL_DEB_IPI", "E520 field VL_CRED_IPI"});
    std::set<std::string> ipi;
    for (const LinhaSecao& l :
         linhasSecao(efd::engine::SqlSource::resources(efd::layout009::SqlPrefix).text("Q_Inscricao"), 1,
                     db::DateTime::fromDate(2015, 3, 1), db::DateTime::fromDate(2015, 3, 31), SecaoApuracaoGravada,
                     "009"))
        if (l.codigo == "E520")
            ipi.insert(l.nome + " " + l.detalhe + " " + l.uf);
    EXPECT_EQ(ipi, (std::set<std::string>{"VL_CRED_IPI 5,00 0,00", "VL_DEB_IPI 25,00 0,00"}));
}

INSTANTIATE_TEST_SUITE_P(Casos, ApuracaoGravada009, testing::ValuesIn(casosApuracaoGravada()),
                         [](const testing::TestParamInfo<CasoApuracaoGravada>& info) { return info.param.nome; });

}
}

// Layouts 010 to 013 write the settlement as it was stored, and their report names what its
// adjustment entries contradict (tests/efd/engine/stored_settlement.hpp).

#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_010_013/run_fixture.hpp"

#include <string>
#include <vector>

namespace efdtest {
namespace {

class ApuracaoGravada010_013 : public RunLeiaute, public testing::WithParamInterface<LeiauteApuracaoGravada> {
protected:
    ApuracaoGravada010_013() : RunLeiaute(std::get<0>(GetParam())) {}
};

TEST_P(ApuracaoGravada010_013, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    const auto& [codigo, caso] = GetParam();
    lancaEApura(host, 10, caso, [&] { apura(); });
    abre().executaGeracao();

    verificaApuracaoGravada(caso, linhas(), efd::layout010_013::consultas().text("Q_Inscricao"), codigo);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApuracaoGravada010_013,
                         leiautesComApuracaoGravada({"010", "011", "012", "013"}), nomeApuracaoGravada);

// Layout 010's one balance of DIFAL and FCP, stored before the FCP of the month was added: the
// line carries the stored balance, the report the one its fields give, by state.
class DifalGravado010 : public RunLeiaute {
protected:
    DifalGravado010() : RunLeiaute("010") {}
};

TEST_F(DifalGravado010, TheStoredBalanceIsWrittenAndTheOneItsFieldsGiveIsReported)
{
    exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,"
         " valor_saida_fcp, saldo_devedor, imposto_recolher, codigo_receita_efd, data_vencimento_recolher) VALUES"
         " (1, 10, 'RJ', 'D', 30, 10, 30, 30, '100102', '2016-02-10')");

    gera();

    std::vector<EfdLine> e310;
    for (const EfdLine& line : withCode(linhas(), "E310"))
        if (line.field(2) == "1")
            e310.push_back(line);
    ASSERT_EQ(e310.size(), 1u);
    EXPECT_EQ(e310[0].field(10), "30,00");  // VL_SLD_DEV_ANT_DIFAL
    EXPECT_EQ(e310[0].field(12), "30,00");  // VL_RECOL
    EXPECT_EQ(linhasSecao(efd::layout010_013::consultas().text("Q_Inscricao"), 1, db::DateTime::fromDate(2016, 1, 1),
                          db::DateTime::fromDate(2016, 1, 31), SecaoApuracaoGravada, "010"),
              (std::vector<LinhaSecao>{{"E310 RJ", "VL_RECOL", "30,00", "40,00"},
                                       {"E310 RJ", "VL_SLD_DEV_ANT_DIFAL", "30,00", "40,00"}}));
}

}
}

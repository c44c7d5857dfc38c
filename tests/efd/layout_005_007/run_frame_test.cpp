// The writers of layouts 005 to 007: an empty period is a complete, valid file of its layout's
// guide - block 0 from the settlement, every block of the layout opened and closed, block 9 -
// and the settlement finds a writer for each code.

#include "tests/efd/layout_005_007/run_fixture.hpp"

#include "settlement/escritores_arquivo.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"

namespace efdtest {
namespace {

struct Leiaute {
    const char* codigo;
    const char* legenda;
};

class Frame005_007 : public RunLeiaute005_007, public testing::WithParamInterface<Leiaute> {
protected:
    Frame005_007() : RunLeiaute005_007(GetParam().codigo) {}
};

TEST_P(Frame005_007, EmptyPeriodIsACompleteFileOfTheLayoutsGuide)
{
    gera();

    esperaRegras();
    EXPECT_EQ(linha("0000").field(2), leiaute);
    EXPECT_EQ(linha("0000").field(4), inicio());
    EXPECT_TRUE(withCode(linhas(), "B001").empty());
    EXPECT_TRUE(withCode(linhas(), "K001").empty());
    EXPECT_EQ(linha("C001").field(2), "1");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
    EXPECT_EQ(janela->windowTitle().toStdString(), GetParam().legenda);
}

TEST_P(Frame005_007, TheSettlementHasAWriterForTheLayoutCode)
{
    EXPECT_NE(settlement::escritorArquivo(std::string("EFD") + leiaute), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Frame005_007,
                         testing::Values(Leiaute{"005", "Escrituração Fiscal Digital - V. 2.0.4B"},
                                         Leiaute{"006", "Escrituração Fiscal Digital - V. 2.0.9B"},
                                         Leiaute{"007", "Escrituração Fiscal Digital - V. 2.0.11"}),
                         [](const testing::TestParamInfo<Leiaute>& info) { return std::string("L") + info.param.codigo; });

}
}

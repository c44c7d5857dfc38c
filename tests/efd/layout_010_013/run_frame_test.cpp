// The writers of layouts 010 to 013: the file is a complete, valid frame of its layout's guide
// while most registers have no query yet - block 0 from the settlement, every block of the
// layout opened and closed with its IND_MOV, block 9 - and the run's messages and failure path.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/db/errors.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <QToolButton>

#include <filesystem>

namespace efdtest {
namespace {

struct Leiaute {
    const char* codigo;
    const char* legenda;
};

// Runs each test once per layout. The base constructor already needs the code, since it dates the
// settlement by the layout's year; GetParam can be used there because the test framework sets the
// parameter before it creates the fixture.
class Frame : public RunLeiaute, public testing::WithParamInterface<Leiaute> {
protected:
    Frame() : RunLeiaute(GetParam().codigo) {}
};

TEST_P(Frame, EmptyPeriodIsACompleteFrameOfTheLayoutsGuide)
{
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    const std::string ano = std::to_string(anoDe(leiaute));
    // The dates follow from the layout code: 010 gives 2016, hence 01012016 to 31012016. The state
    // registration is expected as digits only.
    EXPECT_EQ(linha("0000").fields,
              (std::vector<std::string>{"0000", leiaute, "0", "0101" + ano, "3101" + ano, "COMERCIO TESTE LTDA",
                                        "11222333000181", "", "MS", "283456787", "5002704", "12345", "", "B", "0"}));
    EXPECT_EQ(linha("0001").fields, (std::vector<std::string>{"0001", "0"}));
    // Block B only from 013, always without data.
    EXPECT_EQ(withCode(linhas(), "B001").size(), leiaute == "013" ? 1u : 0u);
    // The indicator is 0 for a block with content and 1 for one without. Even with no documents,
    // blocks E, 1 and 9 are expected with content.
    struct Abertura {
        const char* code;
        const char* indicator;
    };
    for (const Abertura& a : {Abertura{"B001", "1"}, Abertura{"C001", "1"}, Abertura{"D001", "1"}, Abertura{"E001", "0"},
                              Abertura{"G001", "1"}, Abertura{"H001", "1"}, Abertura{"K001", "1"},
                              Abertura{"1001", "0"}, Abertura{"9001", "0"}}) {
        if (std::string(a.code) == "B001" && leiaute != "013")
            continue;
        SCOPED_TRACE(a.code);
        EXPECT_EQ(linha(a.code).field(2), a.indicator);
    }
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
    EXPECT_EQ(janela->windowTitle().toStdString(), GetParam().legenda);
}

TEST_P(Frame, TheSettlementHasAWriterForTheLayoutCode)
{
    // The settlement looks its writers up by "EFD" and the layout code, as in EFD013; a null
    // result means that no writer is registered under that key.
    EXPECT_NE(settlement::escritorArquivo(std::string("EFD") + leiaute), nullptr);
}

// The last argument names the runs L010 to L013, so a failure shows its layout.
INSTANTIATE_TEST_SUITE_P(Layouts, Frame,
                         testing::Values(Leiaute{"010", "Escrituração Fiscal Digital - V. 2.0.18"},
                                         Leiaute{"011", "Escrituração Fiscal Digital - V. 2.0.19"},
                                         Leiaute{"012", "Escrituração Fiscal Digital - V. 2.0.21"},
                                         Leiaute{"013", "Escrituração Fiscal Digital - V. 3.0.1"}),
                         [](const testing::TestParamInfo<Leiaute>& info) { return std::string("L") + info.param.codigo; });

class Run013 : public RunLeiaute {};

TEST_F(Run013, SubstituteFileAndTheAccountantFromTheSettlement)
{
    // Purpose 1 is the item index set in the window's radio group, and it comes out as field 3 of
    // register 0000; the default of gera gives 0 there.
    gera(1);
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_EQ(linha("0000").field(3), "1");
    EXPECT_EQ(linha("0100").field(2), "JOSE CONTADOR");
    EXPECT_EQ(linha("0100").field(3), "12345678909");
    EXPECT_EQ(linha("0100").field(4), "MS001234O");
    EXPECT_EQ(linha("0100").field(5), "11444777000161");
    EXPECT_EQ(linha("0100").field(11), "6733215000");
    EXPECT_EQ(linha("0100").field(13), "contato@escritorio.com.br");
    EXPECT_EQ(linha("0100").field(14), "5002704");
    EXPECT_EQ(linha("0005").fields, (std::vector<std::string>{"0005", "COMERCIO TESTE", "79002000", "RUA 14 DE JULHO",
                                                              "100", "", "CENTRO", "6733214000", "", ""}));
    // The path was handed with blanks around it.
    EXPECT_TRUE(std::filesystem::exists(caminho()));
}

TEST_F(Run013, CompanyWithoutPostalCodeStopsAtTheExerciseCheckAndLeavesNothing)
{
    // The missing postal code is the only change to the seeded data, so the stop below comes from
    // it alone.
    exec("UPDATE telva_fis.empresa SET cep = NULL WHERE codigo_empresa = 1");

    // The exception reaches the test because gera calls executaGeracao directly. Both messages
    // have been shown by then, the cause first and the general failure second.
    EXPECT_THROW(gera(), db::SilentAbort);

    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text,
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_EQ(user->messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(user->messages()[1].text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    // The failed run may not leave its working rows behind either: none remain under key 2.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 2"), "0");
}

TEST_F(Run013, ASecondRunRewritesTheFile)
{
    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // Kept before the second run, which writes to the same path through the same window. Equal
    // bytes show that the file is replaced and not appended to, and that nothing in it depends on
    // the run.
    const std::string primeiro = readBytes(caminho());

    gera();

    EXPECT_EQ(readBytes(caminho()), primeiro);
    EXPECT_TRUE(janela->B_Imprime->isEnabled());
}

}
}

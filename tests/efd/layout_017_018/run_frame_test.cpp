// The layout 018 run: the file is a complete, valid frame already while the queries of most
// registers return no rows - 0000, 0001 and 0100 from the settlement, every block opened and
// closed with its IND_MOV, block B, block 9.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "platform/db/errors.hpp"

#include <filesystem>

namespace efdtest {
namespace {

// gera() has already applied the general rules to the file; this test adds the exact values that
// the fixture's company and accountant must give.
TEST_F(Run018, EmptyPeriodIsACompleteFrame)
{
    gera();

    const auto lines = linhas();
    expectValidFrame(lines, Blocos018);
    // The list starts with the register code, and field() counts from 1, so field(2) is the layout
    // code and field(15) the last value, the activity indicator.
    EXPECT_EQ(linha("0000").fields,
              (std::vector<std::string>{"0000", "018", "0", "01012024", "31012024", "COMERCIO TESTE LTDA",
                                        "11222333000181", "", "MS", "283456787", "5002704", "12345", "", "B", "0"}));
    EXPECT_EQ(linha("0001").fields, (std::vector<std::string>{"0001", "0"}));
    EXPECT_EQ(linha("0002").fields, (std::vector<std::string>{"0002", "00"}));
    EXPECT_EQ(linha("0100").field(2), "JOSE CONTADOR");
    EXPECT_EQ(linha("0100").field(3), "12345678909");
    EXPECT_EQ(linha("0100").field(14), "5002704");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

// An indicator of "1" means a block without data, and the closing line counts itself and the
// opening. An empty block therefore closes with 2, block E with 8 (E001, E100, E110, E300, E310,
// E500, E520 and E990), and block 1 with 3, as it holds one line in between.
TEST_F(Run018, EveryBlockOpensWithItsMovementAndBlockBIsAlwaysWithoutData)
{
    gera();

    // Block E always settles the period: E100, E110, the own state in E300/E310 and E500/E520.
    struct Abertura {
        const char* code;
        const char* indicator;
        // Expected line count of the block; an empty text leaves the closing untested, as for
        // block 9, whose length depends on the registers in the rest of the file.
        const char* closing;
    };
    for (const Abertura& a : {Abertura{"B001", "1", "2"}, Abertura{"C001", "1", "2"}, Abertura{"D001", "1", "2"},
                              Abertura{"E001", "0", "8"}, Abertura{"G001", "1", "2"}, Abertura{"H001", "1", "2"},
                              Abertura{"K001", "1", "2"}, Abertura{"1001", "0", "3"}, Abertura{"9001", "0", ""}}) {
        SCOPED_TRACE(a.code);
        EXPECT_EQ(linha(a.code).field(2), a.indicator);
        if (*a.closing) {
            // The closing code is the block's letter with 990, so B001 leads to B990.
            EXPECT_EQ(linha(std::string(1, a.code[0]) + "990").field(2), a.closing);
        }
    }
}

struct Abertura0000 {
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* label;
    const char* inicio;
    const char* fim;
    int finalidade;
    // Expected layout code and, below, purpose code, as fields 2 and 3 of 0000 hold them.
    const char* codVer;
    const char* codFin;
};

class Identificacao : public Run018, public testing::WithParamInterface<Abertura0000> {};

TEST_P(Identificacao, LayoutCodeFollowsTheStartAndPurposeTheRadioGroup)
{
    // The period is changed in the settlement row before the run, since the layout code has to
    // follow from its start date.
    exec(std::string("UPDATE telva_fis.apuracao_icms SET data_inicial = '") + GetParam().inicio + "', data_final = '"
         + GetParam().fim + "' WHERE id_apuracao_icms = 10");

    gera(GetParam().finalidade);

    EXPECT_EQ(linha("0000").field(2), GetParam().codVer);
    EXPECT_EQ(linha("0000").field(3), GetParam().codFin);
    expectValidFrame(linhas(), Blocos018);
}

// The first two cases sit on either side of the change of layout: a start on 2023-12-31 gives 017,
// one day later 018. The third differs from the second only in its purpose.
INSTANTIATE_TEST_SUITE_P(
    Settlements, Identificacao,
    testing::Values(Abertura0000{"LastDayOf2023", "2023-12-31", "2023-12-31", 0, "017", "0"},
                    Abertura0000{"FirstDayOf2024", "2024-01-01", "2024-01-31", 0, "018", "0"},
                    Abertura0000{"Substitute", "2024-01-01", "2024-01-31", 1, "018", "1"}),
    [](const testing::TestParamInfo<Abertura0000>& info) { return std::string(info.param.label); });

// With activity 2 the indicator in 0000 turns from "0" to "1", and the 0002 that the empty period
// carries must be gone.
TEST_F(Run018, OtherPreponderantActivityHasNo0002)
{
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 2 WHERE id_apuracao_icms = 10");

    gera();

    EXPECT_EQ(linha("0000").field(15), "1");
    EXPECT_TRUE(withCode(linhas(), "0002").empty());
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(Run018, BarInTheCompanyNameBecomesABlankAndAccentsAreWindows1252)
{
    exec("UPDATE telva_fis.empresa SET razao_social = 'AÇÃO | COMÉRCIO' WHERE codigo_empresa = 1");

    gera();

    // The raw bytes are searched, because the encoding itself is under test.
    const std::string bytes = readBytes(caminho());
    // The bar turns into a blank between the two it already had, which makes three. Each accented
    // letter is one byte: C7, C3 and C9.
    EXPECT_NE(bytes.find("|A\xC7\xC3O   COM\xC9RCIO|"), std::string::npos);
    expectValidFrame(parseEfd(bytes), Blocos018);
}

// The completion before the run does not touch the postal code, so the null stays. The run then
// reports twice, first the cause as an error and then the general failure, and ends with
// SilentAbort without creating a file.
TEST_F(Run018, CompanyWithoutPostalCodeStopsAtTheExerciseCheck)
{
    exec("UPDATE telva_fis.empresa SET cep = NULL WHERE codigo_empresa = 1");

    EXPECT_THROW(gera(), db::SilentAbort);

    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text,
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_EQ(user->messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(user->messages()[1].text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(caminho()));
}

TEST_F(Run018, FailureInTheMiddleLeavesNoFileAndNoCounts)
{
    // Storing the count of D001 fails: blocks 0, B and C are written by then.
    exec("CREATE FUNCTION telva.falha_d001() RETURNS trigger LANGUAGE plpgsql AS $$"
         " BEGIN IF NEW.caracter = 'D001' THEN RAISE EXCEPTION 'disco cheio'; END IF; RETURN NEW; END $$");
    // The trigger raises its exception before the row is stored, so the failure reaches the run as
    // a database error from its own insert.
    exec("CREATE TRIGGER falha_d001 BEFORE INSERT ON telva.clausula_in_row FOR EACH ROW"
         " EXECUTE FUNCTION telva.falha_d001()");

    EXPECT_THROW(gera(), db::DatabaseError);

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    // The counts stored for the earlier blocks must have disappeared together with the file.
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva.clausula_in WHERE chave = 2"), "0");
}

TEST_F(Run018, SecondRunRewritesTheSameFile)
{
    gera();
    const std::string first = readBytes(caminho());
    // The writer is called directly on the window that is still open, without completing the
    // records again. Equal bytes show that the file is replaced and not extended, and that no
    // count of the first run enters the second.
    efd::layout018::executa(*janela);

    EXPECT_EQ(readBytes(caminho()), first);
}

}
}

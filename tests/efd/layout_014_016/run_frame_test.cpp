// The writers of layouts 014 to 016: each writes a complete file of its own guide version with
// the frame of every block, its 0000 as the settlement says, and stops before writing anything
// when the company lacks its postal code or city.

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/db/errors.hpp"
#include "platform/ui/abort.hpp"

#include <filesystem>

namespace efdtest {
namespace {

// Joins the database fixture with a layout code as parameter, so each code gets its own database
// and window.
class CadaLeiaute : public Run014_016, public testing::WithParamInterface<const char*> {};

TEST_P(CadaLeiaute, EmptyPeriodIsACompleteFrameOfItsGuide)
{
    const std::string leiaute = GetParam();
    gera(leiaute);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // The call is qualified because the variable being declared already hides the inherited
    // function of the same name inside its own initializer.
    const std::string ano = std::to_string(Run014_016::ano(leiaute));
    // The state registration 28.345.678-7 loses its punctuation, and for 016 the dates read
    // 01012022 and 31012022. The city code 5002704 is reached through the company's postal code
    // and its city row.
    EXPECT_EQ(linha("0000").fields,
              (std::vector<std::string>{"0000", leiaute, "0", "0101" + ano, "3101" + ano, "COMERCIO TESTE LTDA",
                                        "11222333000181", "", "MS", "283456787", "5002704", "12345", "", "B", "0"}));
    EXPECT_EQ(linha("0001").fields, (std::vector<std::string>{"0001", "0"}));
    EXPECT_EQ(linha("0002").fields, (std::vector<std::string>{"0002", "00"}));
    EXPECT_EQ(linha("0005").fields, (std::vector<std::string>{"0005", "TESTE COMERCIO", "79002000", "RUA DAS FLORES",
                                                              "10", "", "CENTRO", "6733334444", "", ""}));
    // Name, CPF and CRC come from the settlement row; the CNPJ, phone, e-mail and city from entity
    // 900, which that row names as the office. MS-001234/O becomes MS001234O.
    EXPECT_EQ(linha("0100").field(2), "JOSE CONTADOR");
    EXPECT_EQ(linha("0100").field(3), "12345678909");
    EXPECT_EQ(linha("0100").field(4), "MS001234O");
    EXPECT_EQ(linha("0100").field(5), "44555666000181");
    EXPECT_EQ(linha("0100").field(11), "6733335555");
    EXPECT_EQ(linha("0100").field(13), "escritorio@exemplo.com.br");
    EXPECT_EQ(linha("0100").field(14), "5002704");
    // B is always without data, E and 1 (its 1010) always with it; the others open without data here.
    for (const auto& [abertura, indicador] : {std::pair{"B001", "1"}, {"C001", "1"}, {"D001", "1"}, {"E001", "0"},
                                              {"G001", "1"}, {"H001", "1"}, {"K001", "1"}, {"1001", "0"},
                                              {"9001", "0"}})
        EXPECT_EQ(linha(abertura).field(2), indicador) << abertura;
    // The closing line counts itself: K001 and K990 make 2.
    EXPECT_EQ(linha("K990").field(2), "2");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, CadaLeiaute, testing::Values("016", "015", "014"));

// The cnpj column holds a CPF here, and tipo_pessoa = 'F' moves it from field 7 to field 8.
// Activity 3 turns field 15 to "1" and takes the 0002 out of the file.
TEST_F(Run014_016, SubstituteFileAPersonAndANonIndustrialActivityShowInTheOpening)
{
    // A person registered with the state as a producer: CPF and state registration.
    exec("UPDATE telva_fis.empresa SET tipo_pessoa = 'F', cnpj = '123.456.789-09', inscricao_municipal = NULL"
         " WHERE codigo_empresa = 1");
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 3 WHERE id_apuracao_icms = 10");
    gera("015", 1);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    const EfdLine abertura = linha("0000");
    EXPECT_EQ(abertura.field(3), "1");
    EXPECT_EQ(abertura.field(7), "");
    EXPECT_EQ(abertura.field(8), "12345678909");
    EXPECT_EQ(abertura.field(10), "283456787");
    EXPECT_EQ(abertura.field(12), "");
    EXPECT_EQ(abertura.field(15), "1");
    EXPECT_TRUE(withCode(linhas(), "0002").empty());
    // The stored list under key 2 must not name the 0002 either, which the file's lines alone
    // would not show.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 2 AND caracter = '0002'"), "0");
}

TEST_F(Run014_016, CompanyWithoutPostalCodeStopsWithTheConfigurationMessageAndLeavesNoFile)
{
    exec("UPDATE telva_fis.empresa SET cep = NULL WHERE codigo_empresa = 1");
    // The abort leaves gera through executaGeracao, but the window belongs to the fixture and
    // stays open, so its arquivoGerado can still be checked below.
    EXPECT_THROW(gera(), ui::Abort);

    // Stops the test here if there are fewer than two messages, before messages()[0] is indexed.
    // The specific message must come first and the general failure last.
    ASSERT_GE(user->messages().size(), 2u);
    // The blank at the end is part of the expected text.
    EXPECT_EQ(user->messages()[0].text,
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    EXPECT_FALSE(janela->arquivoGerado);
}

TEST_F(Run014_016, RunningTwiceWritesTheSameFile)
{
    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // The bytes are kept before the second run, which writes to the same path.
    const std::string primeiro = readBytes(caminho());
    // Runs the writer directly and not through geraDeNovo, so the settlement is not stored anew
    // and any difference would come from what the first run left behind.
    janela->executaGeracao();
    EXPECT_EQ(readBytes(caminho()), primeiro);
}

}
}

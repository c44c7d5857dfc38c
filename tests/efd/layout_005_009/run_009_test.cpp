// The layout 009 run: a complete frame that follows the guide of its layout, every block
// opened and closed, block K only for a settlement with block K, block 9's counts, the stop
// of the exercise check, a second run, the inconsistency question.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/db/errors.hpp"

#include <QCheckBox>

#include <filesystem>

namespace efdtest {
namespace {

// The seeded rows carry punctuation and doubled blanks that the file must not:
// '11.222.333/0001-81' becomes 11222333000181, '(67) 3321-4455' becomes 6733214455 and 'COMERCIO
// TESTE' loses its second blank.
TEST_F(Run009, EmptyPeriodIsACompleteFrameThatFollowsTheGuide)
{
    gera();

    esperaRegras();
    EXPECT_EQ(linha("0000").fields,
              (std::vector<std::string>{"0000", "009", "0", "01032015", "31032015", "COMERCIO TESTE LTDA",
                                        "11222333000181", "", "MS", "283456787", "5002704", "12345", "", "B", "0"}));
    EXPECT_EQ(linha("0001").fields, (std::vector<std::string>{"0001", "0"}));
    EXPECT_EQ(linha("0005").fields, (std::vector<std::string>{"0005", "COMERCIO TESTE", "79002000", "RUA DAS FLORES",
                                                              "100", "", "CENTRO", "6733214455", "", ""}));
    EXPECT_EQ(linha("0100").field(2), "JOSE CONTADOR");
    EXPECT_EQ(linha("0100").field(3), "12345678909");
    EXPECT_EQ(linha("0100").fields,
              (std::vector<std::string>{"0100", "JOSE CONTADOR", "12345678909", "MS001234O", "44555666000181",
                                        "79002000", "RUA DO CONTADOR", "50", "", "CENTRO", "6733330000", "",
                                        "contato@escritorio.com.br", "5002704"}));
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

TEST_F(Run009, EveryBlockOpensAndClosesAndBlockKOnlyWithASettlementWithBlockK)
{
    struct Caso {
        int geraBlocoK;
        const char* blocos;
    };
    // Both cases go through one window, since gera opens one only when there is none. The second
    // pass therefore also shows that the block K flag is read at generation, not when the window
    // opens.
    for (const Caso& caso : {Caso{0, Blocos009}, Caso{1, Blocos009ComK}}) {
        SCOPED_TRACE(caso.geraBlocoK);
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = " + std::to_string(caso.geraBlocoK));
        gera();
        esperaRegras(caso.blocos);
        const auto lines = linhas();
        // 0001 and E001 always say "0", and 1001 too (1010 is always written); an empty
        // period has no movement in the others.
        for (const char* abertura : {"C001", "D001", "G001", "H001"})
            EXPECT_EQ(linha(abertura).field(2), "1") << abertura;
        EXPECT_EQ(linha("E001").field(2), "0");
        EXPECT_EQ(linha("1001").field(2), "0");
        // An empty block counts its own opening and closing lines: C001 and C990 make 2.
        EXPECT_EQ(linha("C990").field(2), "2");
        // The flag doubles as the expected number of lines: 0 means no K001 or K990, 1 means one
        // of each.
        EXPECT_EQ(withCode(lines, "K001").size(), std::size_t(caso.geraBlocoK));
        EXPECT_EQ(withCode(lines, "K990").size(), std::size_t(caso.geraBlocoK));
        if (caso.geraBlocoK == 1)
            EXPECT_EQ(linha("K990").field(2), "2");
    }
}

TEST_F(Run009, BlockNineListsTheCountsInTextOrderOfTheCodes)
{
    gera();

    esperaRegras();
    const auto lines = linhas();
    std::vector<std::string> listados;
    for (const EfdLine& line : withCode(lines, "9900"))
        listados.push_back(line.field(2));
    // Digits sort before letters, so 9001 stands ahead of C001. The codes 9900, 9990 and 9999
    // leave that order and close the list.
    const std::vector<std::string> esperados{"0000", "0001", "0005", "0100", "0990", "1001", "1010", "1990", "9001",
                                             "C001", "C990", "D001", "D990", "E001", "E100", "E110", "E500", "E520",
                                             "E990", "G001", "G990", "H001", "H990", "9900", "9990", "9999"};
    EXPECT_EQ(listados, esperados);
    // Index 23 is the 9900 entry for 9900 itself, after the 23 codes from 0000 to H990. It counts
    // all 26 entries, its own included.
    EXPECT_EQ(withCode(lines, "9900")[23].field(3), "26");
    // Block 9 holds 9001, the 26 lines of 9900, 9990 and 9999, which makes 29.
    EXPECT_EQ(linha("9990").field(2), "29");
    EXPECT_EQ(linha("9999").field(2), std::to_string(lines.size()));
}

TEST_F(Run009, WithoutTheExerciseConfigurationTheRunStopsAndLeavesNoFile)
{
    // The company's postal code has no city: the accountant's query has no row.
    exec("UPDATE telva_fis.empresa SET cep = NULL");
    // The window is opened here and the generation called directly, so that EXPECT_THROW covers
    // the run and not the opening.
    abre();

    EXPECT_THROW(janela->executaGeracao(), db::SilentAbort);

    // The size is asserted first because size() - 2 is unsigned and would wrap on a shorter list.
    ASSERT_GE(user->messages().size(), 2u);
    const auto& mensagens = user->messages();
    // The specific message comes before the general one, and its trailing blank is part of the
    // compared text.
    EXPECT_EQ(mensagens[mensagens.size() - 2].text,
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_EQ(mensagens.back().text, "Erro ao tentar gerar o arquivo!");
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    EXPECT_FALSE(janela->arquivoGerado);
}

TEST_F(Run009, ASecondRunRewritesTheFileFromZeroedCounters)
{
    gera();
    // The bytes are kept before the second run, which writes to the same path.
    const std::string primeiro = readBytes(caminho());
    gera(1);

    esperaRegras();
    const std::string segundo = readBytes(caminho());
    EXPECT_EQ(linha("0000").field(3), "1");
    // The purpose is one character in both runs, "0" and then "1", so equal input must give files
    // of equal length.
    EXPECT_EQ(primeiro.size(), segundo.size());
    EXPECT_EQ(linha("9999").field(2), std::to_string(linhas().size()));
}

TEST_F(Run009, WithBlockHOnTheInventoryPassRunsAndTheFileIsComplete)
{
    abre(db::Variant(100));
    janela->CheckBox2->setChecked(true);
    // Ticking block H can tick chkRegistroH010 as well, so pending events are handled before that
    // box is cleared; otherwise a late handler could tick it again.
    processa();
    janela->chkRegistroH010->setChecked(false);
    processa();

    gera();

    esperaRegras();
    // Block H was asked for, yet with no inventory items it still opens as a block without
    // movement.
    EXPECT_EQ(linha("H001").field(2), "1");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

TEST_F(Run009, InconsistenciesAreOfferedBeforeTheEndMessage)
{
    // An ECF sale of a series that no fiscal printer carries.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, sequencial_nota,"
         " registro_efd, modelo, serie, documento, data_emissao) VALUES"
         " (900, 1, 1, 9001, 'C400', '2D', 'E9', 4711, '2015-03-10')");
    // The question comes up inside the run, so its answer has to be queued beforehand.
    user->queueAnswer(ui::ModalResult::No);

    gera();

    esperaRegras();
    const auto& mensagens = user->messages();
    ASSERT_GE(mensagens.size(), 2u);
    // The question must be the last message but one: it comes after the file is written and before
    // the closing message, and answering No still leaves arquivoGerado true.
    EXPECT_EQ(mensagens[mensagens.size() - 2].text,
              "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    EXPECT_EQ(mensagens.back().text, "Processamento Concluído!");
    EXPECT_TRUE(janela->arquivoGerado);
}

}
}

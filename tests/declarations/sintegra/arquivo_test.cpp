// The Sintegra file read back by its layout: every line 126 characters, CR LF on every line
// but the last, record 90 with the count of every type and the total, Windows-1252; the
// record-level rules the mends fix; the inconsistency files beside the output file.

#include "sintegra_fixture.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <gmock/gmock.h>

#include <fstream>

namespace sintegratest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SintegraTest, EveryLineHas126CharactersAndRecord90CountsEveryLineOfEveryType)
{
    auto& janela = this->janela();
    janela.CheckBox1->setChecked(true);
    gera();
    EXPECT_THAT(mensagens(), ElementsAre("Processamento Concluído!"));
    EXPECT_TRUE(janela.arquivoGerado);
    const auto todas = linhas();
    for (const std::string& linha : todas)
        EXPECT_EQ(linha.size(), 126u) << linha;
    ASSERT_GE(todas.size(), 2u);
    const std::string r90a = todas[todas.size() - 2];
    const std::string r90b = todas.back();
    EXPECT_EQ(r90a.substr(0, 30), "9012345678000195283456787     ");
    EXPECT_EQ(r90a.substr(120), "     2");
    EXPECT_EQ(r90b.substr(100), std::string(25, ' ') + "2");
    const auto linhasPorTipo = contagem();
    std::map<std::string, int> declaradas;
    for (const std::string* linha : {&r90a, &r90b})
        for (std::size_t i = 30; i + 10 <= (linha == &r90a ? 120u : 100u); i += 10)
            declaradas[linha->substr(i, 2)] = std::stoi(linha->substr(i + 2, 8));
    for (const auto& [tipo, quantidade] : declaradas) {
        if (tipo == "99")
            continue;
        EXPECT_EQ(quantidade, linhasPorTipo.count(tipo) ? linhasPorTipo.at(tipo) : 0) << tipo;
    }
    EXPECT_EQ(declaradas["99"], int(todas.size()));
    EXPECT_EQ(declaradas["60"], 0);
    // The Mato Grosso do Sul block: items of 88-01 and 88-02 and the software house.
    EXPECT_EQ(tipo("8801").size(), 1u);
    EXPECT_EQ(tipo("8802").size(), 2u);
    EXPECT_EQ(tipo("88SF").at(0).substr(0, 37), "88SFSOFTWARE DA CASA LTDA" + std::string(12, ' '));
    EXPECT_THAT(bytes(), HasSubstr("A\xC7\xDA" "CAR CRISTAL"));
}

TEST_F(SintegraTest, RecordsFollowTheirFieldRules)
{
    auto& janela = this->janela();
    janela.CheckBox1->setChecked(true);
    gera();
    // Two items of one note, CFOP and rate: one line with their sums; the cancelled note keeps its line.
    const auto r50 = tipo("50");
    ASSERT_EQ(r50.size(), 5u);
    EXPECT_EQ(r50[0].substr(0, 56), "5044555666000170" "12345678      " "20240105" "RJ" "55" "1  " "001001" "5101" "P");
    EXPECT_EQ(r50[0].substr(56, 13), "0000000030000");
    EXPECT_EQ(r50[0].substr(121), "1700N");
    EXPECT_EQ(r50[1].substr(16, 14), "ISENTO        ");
    EXPECT_EQ(r50[1].back(), 'S');
    // The transport note of seven digits: its last six in records 70 and 71 alike.
    EXPECT_EQ(tipo("70").at(0).substr(45, 6), "234567");
    EXPECT_EQ(tipo("71").at(0).substr(45, 6), "234567");
    // The voided CT-e number.
    EXPECT_EQ(tipo("70").at(1).substr(0, 51), "70" + std::string(14, '0') + std::string(14, ' ') + "20240120" "  " "08" "1  " "000077");
    EXPECT_EQ(tipo("70").at(1).substr(124), "04");
    // Freight and accessory expenses of the entry: lines 991 and 999 after its items.
    const auto r54 = tipo("54");
    ASSERT_GE(r54.size(), 4u);
    EXPECT_EQ(r54.back().substr(31, 6), "   999");
}

// A negative amount of record 54 carries its sign inside the field, after the leading zeros:
// the line keeps its 126 characters.
TEST_F(SintegraTest, NegativeItemAmountKeepsRecord54AtItsWidth)
{
    exec("UPDATE telva_nfe.item_nota SET total_item = -12.5 WHERE id_item_nota = 1012");
    auto& janela = this->janela();
    janela.CheckBox1->setChecked(true);
    gera();
    for (const std::string& linha : linhas())
        EXPECT_EQ(linha.size(), 126u) << linha;
    std::vector<std::string> valores;
    for (const std::string& linha : tipo("54"))
        valores.push_back(linha.substr(62, 12));
    EXPECT_THAT(valores, testing::Contains("0000000-1250"));
}

TEST_F(SintegraTest, ARegistrationThatIsNoNumberIsWrittenAsItStands)
{
    struct Caso {
        const char* uf;
        const char* inscricao;
        const char* campo;
    };
    for (const Caso& caso : {Caso{"MS", "ISENTO", "ISENTO        "}, Caso{"RO", "00.123.456-7", "00000001234567"},
                             Caso{"MS", "00.123.456-7", "1234567       "}, Caso{"MS", "AB-123", "AB123         "}}) {
        SCOPED_TRACE(caso.inscricao);
        exec(std::string("UPDATE telva_fis.empresa SET uf = '") + caso.uf + "', inscricao_estadual = '" + caso.inscricao + "'");
        janela(1, "XX");
        gera();
        EXPECT_EQ(tipo("10").at(0).substr(16, 14), caso.campo);
    }
}

TEST_F(SintegraTest, InconsistencyFilesLieBesideTheOutputFileWhereTheButtonOpensThem)
{
    std::vector<std::string> abertos;
    const auto anterior = declaracoes::sintegra::TF_ExportacaoSintegra::abreArquivo;
    declaracoes::sintegra::TF_ExportacaoSintegra::abreArquivo = [&](const std::string& caminho) {
        abertos.push_back(caminho);
        return true;
    };
    auto& janela = this->janela();
    EXPECT_FALSE(janela.b_Inconsistencia->isVisible());
    janela.CheckBox1->setChecked(true);
    gera();
    EXPECT_TRUE(janela.b_Inconsistencia->isVisible());
    const QString r54 = pasta.filePath("Inconsistência Registro54.txt");
    const QString r71 = pasta.filePath("Inconsistência Registro71.txt");
    ASSERT_TRUE(QFile::exists(r54));
    ASSERT_TRUE(QFile::exists(r71));
    QFile f54(r54);
    f54.open(QIODevice::ReadOnly);
    EXPECT_EQ(f54.readAll().toStdString(),
              "REGISTRO: 54 ORIGEM: ENTRADA NOTA: 005004 SERIE: 1   NATUREZA OPERA\xC7\xC3O: 0000 SITUA\xC7\xC3O TRIBUT\xC1RIA: 000\r\n");
    QFile f71(r71);
    f71.open(QIODevice::ReadOnly);
    EXPECT_EQ(f71.readAll().toStdString(),
              "CTRC SEM NOTA FISCAL(SAIDA) QUE ACOBERTA A CARGA TRANSPORTADA N\xDAMERO CTRC: 234567\r\n");
    janela.b_Inconsistencia->click();
    EXPECT_THAT(abertos, ElementsAre(r54.toStdString(), r71.toStdString()));
    EXPECT_TRUE(mensagens().size() == 1);

    QFile::remove(r54);
    janela.b_Inconsistencia->click();
    EXPECT_EQ(mensagens().back(), "Arquivo de Inconsistência do Registro54 não encontrado!");
    declaracoes::sintegra::TF_ExportacaoSintegra::abreArquivo = anterior;
}

TEST_F(SintegraTest, AFailedRunLeavesNothingAtThePathAndShowsNoEndMessage)
{
    {
        std::ofstream anterior(arquivo.toStdString(), std::ios::binary);
        anterior << "arquivo anterior\r\n";
    }
    // An amount beyond the width of its field stops the run.
    exec("UPDATE telva_nfe.item_nota SET valor_contabil = 123456789012345 WHERE id_item_nota = 1011");
    auto& janela = this->janela();
    EXPECT_ANY_THROW(gera());
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_FALSE(janela.arquivoGerado);
    // The earlier file stays as it was; the lines written so far go with the partial file.
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("arquivo anterior\r\n"));
    EXPECT_FALSE(QFile::exists(arquivo + ".parcial"));
}

TEST_F(SintegraTest, ExitsOnlyLeaveOutTheEntriesAndStateTheMissingEntriesForMatoGrossoDoSul)
{
    auto& janela = this->janela();
    janela.defineTipoArquivo(1);
    gera();
    for (const std::string& linha : tipo("50"))
        EXPECT_NE(linha.substr(30, 8), "20240108") << linha;
    ASSERT_EQ(tipo("88SME").size(), 1u);
    EXPECT_EQ(tipo("88SME").at(0).substr(0, 65), "88SME12345678000195283456787     Sem movimento de entradas" + std::string(7, ' '));
    EXPECT_TRUE(tipo("88SMS").empty());
}

TEST_F(SintegraTest, GrfModeWithoutGrfEntriesWritesTheNoMovementLineAndClearingItRestoresTheFileType)
{
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, registro_88_grf)"
         " VALUES (1, 'GRF', 1)");
    exec("UPDATE telva_fis.empresa SET uf = 'SP'");
    auto& janela = this->janela(1, "SP");
    ASSERT_TRUE(janela.CheckBox3->isVisible());
    janela.defineTipoArquivo(1);
    janela.CheckBox3->setChecked(true);
    EXPECT_EQ(janela.itemTipoArquivo(), 0);
    EXPECT_TRUE(janela.CheckBox1->isChecked());
    EXPECT_FALSE(janela.CheckBox2->isEnabled());
    gera();
    const auto m = tipo("88M");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].substr(0, 49), "88M12345678000195Sem Movimento de Entradas/Sa\xED" "das");
    EXPECT_EQ(m[0].size(), 124u);  // the one line narrower than the others
    janela.CheckBox3->setChecked(false);
    EXPECT_EQ(janela.itemTipoArquivo(), 1);
    EXPECT_TRUE(janela.CheckBox2->isEnabled());
}

}
}

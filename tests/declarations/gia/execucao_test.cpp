// The run's refusals and failures: a company the user may not use, a DIPAM city without GIA
// code, the writer as the settlement runs it, and the Mato Grosso do Sul month check.

#include "gia_fixture.hpp"

#include "platform/ui/abort.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/module_error.hpp"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace giatest {
namespace {

using testing::ElementsAre;

// Drives the GIA export into runs that have to stop and into runs started the way the settlement
// starts them, and checks the error type, the messages shown and what stands at the output path. A
// refusal found by the export's own checks ends in ui::Abort after its message, while a failure
// during the writing comes out as shell::Erro. escreve() puts an earlier file at the path, so that
// a test can tell a file left alone from one replaced or removed.
void escreve(const QString& caminho, const char* texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

TEST_F(GiaTest, ACompanyOutsideTheUsersCompaniesGetsNoFile)
{
    // A row in this table takes the company away from the user; without one, the other tests use
    // company 1 freely.
    exec("INSERT INTO telva.empresa_usuario_negada VALUES (current_user, 1)");
    EXPECT_THROW(geraDireto(1), ui::Abort);
    EXPECT_THAT(mensagens(), ElementsAre("Empresa não encontrada entre as empresas permitidas ao usuário!"));
    EXPECT_FALSE(existe());
    EXPECT_FALSE(gia->arquivoGerado);
}

TEST_F(GiaTest, ADipamCityWithoutGiaCodeStopsTheRunAndLeavesNothingAtThePath)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade)"
         " VALUES (24, 'TOMADOR CAMPINAS', 'J', '77888999000100', 'SP', 6)");
    // The chain that leads to the missing code: the cte row points to nota_saida 7, that to
    // invoice 107, and the invoice through entity 24 to city 6, which the fixture inserts with a
    // NULL codigo_gia.
    nota(107, 1, 1, 24, 1007, "2024-01-10", "5353", 800, 800, 96);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, situacao, data_emissao)"
         " VALUES (7, 107, 1, 'A', '2024-01-10')");
    exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero) VALUES (1, 1, 7, 1007)");
    escreve(arquivo, "arquivo anterior\r\n");
    try {
        geraDireto(1);
        FAIL() << "no error";
    } catch (const shell::Erro& erro) {
        // The abort behind the message does not come out as ui::Abort: its text is appended to the
        // general one after two carriage returns.
        EXPECT_STREQ(erro.what(), "Erro na geração do arquivo!!!\r\rOperation aborted");
    }
    EXPECT_THAT(mensagens(), ElementsAre("Código GIA não cadastrado para a cidade (CAMPINAS)."));
    // The earlier file stays as it was; the lines written so far go with the partial file.
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("arquivo anterior\r\n"));
    EXPECT_FALSE(QFile::exists(arquivo + ".parcial"));
}

TEST_F(GiaTest, TheSettlementRunsTheWriterOfEachPreferenceAndLearnsWhetherTheFileIsComplete)
{
    for (const char* tipo : {"GIA", "GIA0210"}) {
        SCOPED_TRACE(tipo);
        user->clear();
        settlement::ArgumentosEscritor a;
        a.CodigoEmpresa = 1;
        // The id and the dates have to agree with the settlement that the fixture inserts for
        // company 1.
        a.IdApuracao = 10;
        a.dataInicial = db::DateTime::fromDate(2024, 1, 1);
        a.dataFinal = db::DateTime::fromDate(2024, 1, 31);
        // The spaces around the path have to be trimmed by the writer, since linhas() reads the
        // path without them.
        a.caminhoArquivo = " " + arquivo + " ";
        a.mostrar = false;
        const settlement::Escritor* escritor = settlement::escritorArquivo(tipo);
        ASSERT_NE(escritor, nullptr);
        EXPECT_TRUE((*escritor)(a));
        // With mostrar off the window must not open modally.
        EXPECT_TRUE(user->modalRuns().empty());
        EXPECT_EQ(linhas().at(0).substr(0, 2), "01");
    }
}

TEST_F(GiaTest, MatoGrossoDoSulRefusesAnInitialMonthAfterTheFinalOneWhileMatoGrossAcceptsIt)
{
    // Company 3 has to come first: both use the same path, and the file that company 4 writes
    // would make the check for no file fail.
    for (int empresa : {3, 4}) {
        SCOPED_TRACE(empresa);
        user->clear();
        // The local variable hides the method of the same name, hence this->.
        auto& janela = this->janela(empresa);
        janela.show();
        janela.Panel4->setVisible(true);
        janela.cxSEMesISubstituida->setText("05");
        janela.cxSEMesFSubstituida->setText("03");
        if (empresa == 3) {
            EXPECT_THROW(janela.B_VisualizaClick(nullptr), ui::Abort);
            EXPECT_THAT(mensagens(), ElementsAre("Mês inicial Substituida deve ser menor ou igual ao final!"));
            EXPECT_FALSE(existe());
        } else {
            janela.B_VisualizaClick(nullptr);
            EXPECT_THAT(mensagens(), ElementsAre("Processamento Concluído!"));
            EXPECT_TRUE(existe());
        }
    }
}

}
}

// What the end of a run of the layout 018 writer shows: the inconsistency report offered after
// the file (printed here to a PDF file and read back), nothing asked when there is none, a
// failure of the report told as a failed run with the file kept and counted as generated, and
// the options frozen while the run is on.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/layout_017_018/relatorio_inconsistencias_efd.hpp"
#include "framework/preview.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace efdtest {
namespace {

class Relatorio018 : public Run018 {
protected:
    Relatorio018()
    {
        // An ECF sale of a series that no fiscal printer carries.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, sequencial_nota,"
             " registro_efd, modelo, serie, documento, data_emissao) VALUES"
             " (900, 1, 1, 9001, 'C400', '2D', 'E9', 4711, '2024-01-10')");
    }

    // The next preview prints its pages to `pdf`.
    void imprimeEm(const QString& pdf)
    {
        user->onModal([this, pdf](QWidget& window) {
            auto& previa = dynamic_cast<framework::TF_Preview&>(window);
            user->onPrint([pdf](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            });
            previa.NumEdit1Enter();
            previa.B_ImprimeClick();
            return ui::ModalResult::Ok;
        });
    }

    static QString textoDoPdf(const QString& pdf)
    {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        pdftotext.waitForFinished(30000);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
};

TEST_F(Relatorio018, RunWithInconsistenciesOffersTheReportAndItPrintsToPdf)
{
    const QString pdf = pasta.filePath("inconsistencias.pdf");
    user->queueAnswer(ui::ModalResult::Yes);
    imprimeEm(pdf);

    gera();

    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text, QString::fromUtf8(efd::PerguntaInconsistencias));
    EXPECT_EQ(user->messages()[0].buttons, ui::MessageButton::Yes | ui::MessageButton::No);
    EXPECT_EQ(user->messages()[1].text, "Processamento Concluído!");
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains("Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Número Nota Saída\\s+Serie Nota"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("4711\\s+E9"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Numero de inconsistências encontradas:\\s+1"))) << texto.toStdString();
    // The report never changes the file.
    EXPECT_EQ(linhas().back().code(), "9999");
}

TEST_F(Relatorio018, AnswerNoShowsNothingAndARunWithoutInconsistenciesAsksNothing)
{
    user->queueAnswer(ui::ModalResult::No);
    gera();
    EXPECT_EQ(user->messages().size(), 2u);
    EXPECT_TRUE(user->modalRuns().empty());

    exec("DELETE FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = 900");
    user->clear();
    gera();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

TEST_F(Relatorio018, FailingReportIsAFailedRunButTheCompleteFileStaysGenerated)
{
    user->queueAnswer(ui::ModalResult::Yes);
    user->onModal([](QWidget&) -> ui::ModalResult { throw std::runtime_error("pré-visualização"); });

    EXPECT_THROW(gera(), std::runtime_error);

    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    // Complete at its path: the settlement stamps the period for it.
    EXPECT_TRUE(janela->arquivoGerado);
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(Relatorio018, SettlementIsToldOfAFileCompletedBeforeTheReportFailed)
{
    const settlement::Escritor* escritor = settlement::escritorArquivo("EFD018");
    ASSERT_NE(escritor, nullptr);
    user->queueAnswer(ui::ModalResult::Yes);
    user->onModal([&](QWidget& window) {
        user->onModal([](QWidget&) -> ui::ModalResult { throw std::runtime_error("pré-visualização"); });
        window.findChild<QToolButton*>("B_Imprime")->click();
        return ui::ModalResult::Ok;
    });
    settlement::ArgumentosEscritor argumentos;
    argumentos.CodigoEmpresa = Empresa;
    argumentos.IdApuracao = Apuracao;
    argumentos.dataInicial = data(1, 1, 2024);
    argumentos.dataFinal = data(31, 1, 2024);
    argumentos.caminhoArquivo = arquivo;

    EXPECT_TRUE((*escritor)(argumentos));

    EXPECT_TRUE(user->messages().size() >= 2u);
    EXPECT_EQ(user->messages()[1].text, "Erro ao tentar gerar o arquivo!");
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(Relatorio018, OptionsAreFrozenWhileTheRunIsOnAndItsEndReadsThemAsTheyStarted)
{
    exec("DELETE FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = 900");
    efd::TF_ExportacaoEFD316& window = abre(db::Variant(100));
    // Block H with the inventory editor: an edited inventory is written once, so the end of the
    // run disables "&Gerar Arquivo".
    window.CheckBox2->setChecked(true);
    ASSERT_TRUE(window.chkRegistroH010->isChecked());
    bool congelado = false;
    // The run lets events in between its blocks: a click on the options meanwhile.
    QTimer::singleShot(0, [&] {
        congelado = !window.findChild<QWidget*>("Panel1")->isEnabled() && !window.GroupBox1->isEnabled();
        window.chkRegistroH010->click();
    });

    efd::layout018::executa(window);

    EXPECT_TRUE(congelado);
    EXPECT_TRUE(window.chkRegistroH010->isChecked());
    EXPECT_FALSE(window.B_Imprime->isEnabled());
    EXPECT_TRUE(window.findChild<QWidget*>("Panel1")->isEnabled());
}

}
}

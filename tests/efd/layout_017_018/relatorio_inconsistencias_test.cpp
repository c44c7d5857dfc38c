// What the end of a run of the layout 018 writer shows: the inconsistency report offered after
// the file (printed here to a PDF file and read back), with its sections of the period's payment
// intermediaries whether or not the file has a 1601 line, nothing asked when there is none, a
// failure of the report told as a failed run with the file kept and counted as generated, and
// the options frozen while the run is on.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "tests/efd/engine/edit_during_run.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "efd/layout_017_018/relatorio_inconsistencias_efd.hpp"
#include "framework/preview.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/data_base.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>
#include <string>
#include <vector>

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

TEST_F(Relatorio018, ReportNamesTheStateOfTheRunsStartWhileAnotherUserEdits)
{
    const QString pdf = pasta.filePath("inconsistencias.pdf");
    user->queueAnswer(ui::ModalResult::Yes);
    imprimeEm(pdf);
    efd::TF_ExportacaoEFD316& window = abre();
    window.cxRadioGroup1->setItemIndex(0);

    {
        EditDuringRun edit(database, {"UPDATE telva_nfe.nota_fiscal SET documento = 4712 WHERE id_nota_fiscal = 900"},
                           "telva_nfe.nota_fiscal");
        efd::layout018::executa(window);
        EXPECT_NE(edit.finish(), "") << "the run never waited for the edit";
    }

    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QRegularExpression("4711\\s+E9"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains("4712")) << texto.toStdString();
}

TEST_F(Relatorio018, CardIntermediariesAndBankAgenciesAreListedWhenTheFileHasNo1601Line)
{
    // Company 4 shares CNPJ and registration with company 1 and sells through the point of sale
    // without asking for 1601; company 1 asks for it but not for the credits received ('R').
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, gerar_registro_1601)"
         " VALUES (4, 'LOJA TESTE', '11222333000181', '283456787', 'MS', 0)");
    exec("UPDATE telva_fis.empresa SET gerar_registro_1601 = 1, mov_receber_1601 = 0 WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
         " (700, 'OPERADORA DE CARTAO', 'J', '12345678000195', 'MS'),"
         " (701, 'INTERMEDIADOR CADASTRADO', 'J', '20.304.050/0001-10', 'GO')");
    // Card-paid coupons: one through an unknown intermediary, one through a known one, one denied
    // of emission type 1; a coupon whose only receipt has no card fee.
    exec("INSERT INTO telva_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,"
         " cnpj_intermediador, sequencial_categoria_pedido) VALUES"
         " (1, 4, '2024-01-31 18:00', 'A', 1, '55666777000188', 31), (2, 4, '2024-01-10', 'A', 1, '20304050000110', 31),"
         " (3, 4, '2024-01-10', 'D', 1, '55666777000188', 31), (4, 4, '2024-01-10', 'A', 1, '99999999000191', 31)");
    exec("INSERT INTO telva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, valor, taxa_cartao,"
         " id_entidade_operadora) VALUES (1, 1, 10, 2.5, 700), (2, 2, 10, 2.5, 700), (3, 3, 10, 2.5, 700),"
         " (4, 4, 10, NULL, NULL)");
    // Agencies of credits received under a listed history: without CNPJ (twice), with a wrong
    // one, with a right one; and one credited by hand only.
    exec("INSERT INTO telva_fin.agencia (id_agencia, nome, cnpj) VALUES (10, 'AGENCIA SEM CNPJ', NULL),"
         " (11, 'AGENCIA ERRADA', '11222333000100'), (12, 'AGENCIA CERTA', '12345678000195'),"
         " (13, 'AGENCIA MANUAL', NULL)");
    exec("INSERT INTO telva_fis.empresa_historico_bancario_efd (codigo_empresa, id_historico_bancario) VALUES (1, 5)");
    exec("INSERT INTO telva_fin.movimento_bancario (id_movimento_bancario, codigo_empresa, id_agencia,"
         " id_historico_bancario, tipo, origem, data_movimento, valor) VALUES"
         " (1, 1, 10, 5, 'C', 'R', '2024-01-05', 100), (2, 1, 10, 5, 'C', 'R', '2024-01-06', 100),"
         " (3, 1, 11, 5, 'C', 'R', '2024-01-05', 100), (4, 1, 12, 5, 'C', 'R', '2024-01-05', 100),"
         " (5, 1, 13, 5, 'C', 'B', '2024-01-05', 100), (6, 1, 11, 5, 'D', 'R', '2024-01-05', 100),"
         " (7, 1, 10, 5, 'C', 'R', '2024-02-01', 100)");
    const QString pdf = pasta.filePath("intermediadores.pdf");
    user->queueAnswer(ui::ModalResult::Yes);
    imprimeEm(pdf);

    gera();

    EXPECT_TRUE(withCode(linhas(), "1601").empty());
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains("CNPJ do Intermediador sem Cadastro de Entidade")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Cupom\\s+CNPJ\\s+Categoria Saída"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("\\b1\\s+55666777000188\\s+31\\b"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Agência do Intermediador com CNPJ inválido\\s+Código\\s+Nome\\s+CNPJ")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("11\\s+AGENCIA ERRADA\\s+11222333000100"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Agência do Intermediador sem Cadastro de CNPJ\\s+Código\\s+Nome\\s+10")))
        << texto.toStdString();
    for (const char* ausente : {"20304050000110", "99999999000191", "AGENCIA CERTA", "AGENCIA MANUAL"})
        EXPECT_FALSE(texto.contains(ausente)) << ausente;

    // The sections as the query gives them, titles with their trailing blanks, each row counted
    // once per movement.
    shell::ConsultaDataBase Q_Inscricao(efd::engine::SqlSource::resources(efd::layout018::SqlPrefix).text("Q_Inscricao"));
    Q_Inscricao.paramByName("codigo_empresa").setValue(db::Variant(Empresa));
    Q_Inscricao.paramByName("data_inicial").setValue(db::Variant(data(1, 1, 2024)));
    Q_Inscricao.paramByName("data_final").setValue(db::Variant(data(31, 1, 2024)));
    Q_Inscricao.open();
    std::vector<std::string> secoes;
    for (; !Q_Inscricao.eof(); Q_Inscricao.next())
        if (Q_Inscricao.fieldByName("RELATORIO").asString().find("Intermediador") != std::string::npos)
            secoes.push_back("[" + Q_Inscricao.fieldByName("RELATORIO").asString() + "] " +
                             Q_Inscricao.fieldByName("COLUNA_DETALHE").asString() + " " +
                             Q_Inscricao.fieldByName("CODIGO").asString() + " " +
                             Q_Inscricao.fieldByName("CONTADOR").asString());
    EXPECT_EQ(secoes, (std::vector<std::string>{"[CNPJ do Intermediador sem Cadastro de Entidade] Categoria Saída 1 1",
                                                "[Agência do Intermediador com CNPJ inválido ] CNPJ 11 1",
                                                "[Agência do Intermediador sem Cadastro de CNPJ  ]   10 2"}));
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

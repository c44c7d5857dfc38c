// The print window: the guard against a second run, and the exports read back with real
// readers.

#include "bases_fixture.hpp"

#include "framework/print_form5.hpp"
#include "platform/db/query.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"
#include "platform/ui/message_box_flags.hpp"
#include "platform/ui/snapshot.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>

namespace basestest {
namespace {

// A file writer: its handler lets the event loop run, as the real ones do for minutes.
class Escritor : public framework::TF_Print_Form5 {
public:
    // The count goes up before durante runs, so a run that ends in an exception is counted too.
    void B_ImprimeClick(QObject*) override
    {
        ++impressoes;
        if (durante)
            durante();
    }
    void B_VisualizaClick(QObject*) override { ++visualizacoes; }

    int impressoes = 0;
    int visualizacoes = 0;
    // Work to do in the middle of a run. It may be empty, and calling an empty std::function
    // throws, hence the check in the handler; assigning nullptr empties it again.
    std::function<void()> durante;
};

// Gives the tests a window with counting handlers and collects in erros the text of each exception
// that reaches the exception hook. Tests can then tell a click that was dropped from one that
// failed.
class PrintGuard : public BaseWindowTest {
protected:
    PrintGuard()
    {
        ui::setExceptionHandler([this](const std::exception& error) { erros.push_back(error.what()); });
    }

    // Clicks both buttons again from the event loop while the handler runs.
    void clicaDeNovoDurante()
    {
        // A zero timer fires only once the event loop runs, so these clicks arrive inside the
        // processEvents() below, while the outer click is still being handled.
        QTimer::singleShot(0, &janela, [this] {
            janela.B_Imprime->click();
            janela.B_Visualiza->click();
        });
        QCoreApplication::processEvents();
        // The second pass delivers events that the first one left or posted, so nothing is pending
        // when the handler goes on.
        QCoreApplication::processEvents();
    }

    Escritor janela;
    std::vector<std::string> erros;
};

TEST_F(PrintGuard, SecondClickDuringARunIsDroppedSilently)
{
    janela.durante = [this] { clicaDeNovoDurante(); };
    janela.show();
    ui::saveSnapshot(janela, shotPath("print_form5.png"));

    janela.B_Imprime->click();

    EXPECT_EQ(janela.impressoes, 1);
    // The guard spans both buttons: a preview click during a print run is dropped as well.
    EXPECT_EQ(janela.visualizacoes, 0);
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(user->messages().empty());
    EXPECT_FALSE(janela.botaoClicado());

    // Without the nested clicks, both buttons must work again: one more print makes 2, and the
    // first preview makes 1.
    janela.durante = nullptr;
    janela.B_Imprime->click();
    janela.B_Visualiza->click();
    EXPECT_EQ(janela.impressoes, 2);
    EXPECT_EQ(janela.visualizacoes, 1);
}

TEST_F(PrintGuard, AfterAnErrorTheNextClickRuns)
{
    janela.durante = [this] {
        // The nested clicks come before the throw, so they must be dropped although this run is
        // going to fail.
        clicaDeNovoDurante();
        throw std::runtime_error("arquivo bloqueado");
    };

    janela.B_Imprime->click();

    EXPECT_EQ(erros, std::vector<std::string>{"arquivo bloqueado"});
    EXPECT_EQ(janela.impressoes, 1);
    // The mark has to be cleared even when the handler leaves by an exception; otherwise the
    // window would ignore its buttons from then on.
    EXPECT_FALSE(janela.botaoClicado());

    janela.durante = nullptr;
    janela.B_Imprime->click();
    EXPECT_EQ(janela.impressoes, 2);
}

// Uses the base class directly, so the clicks reach its own handlers; the fixture serves only to
// collect errors.
TEST_F(PrintGuard, WindowWithoutHandlersOfItsOwnRunsTheEmptyOnes)
{
    framework::TF_Print_Form5 base;
    base.B_Visualiza->click();
    base.B_Imprime->click();
    EXPECT_TRUE(erros.empty());
    EXPECT_FALSE(base.botaoClicado());
    EXPECT_EQ(base.siLang_F_Print_Form5->missingTargets(), QStringList());
}

// What openpyxl or xlrd read from a file: the sheet's name and its cells by row and column.
struct Lido {
    QString folha;
    QJsonObject celulas;  // "r,c" -> {type, value}
};

// Runs the Python reader with the format and the path, then parses the JSON it prints. A failed
// reader throws with its error output, so the test doesn't go on to compare an empty sheet.
Lido leDeVolta(const QString& formato, const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral(PYTHON3), {QStringLiteral(READ_SHEET_SCRIPT), formato, path});
    // waitForFinished() is also false when the process couldn't start or ran past two minutes; the
    // exit code is looked at only after a normal wait.
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0)
        throw std::runtime_error("reader failed: " + reader.readAllStandardError().toStdString());
    const QJsonObject sheet = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    Lido lido{sheet["sheet"].toString(), {}};
    for (const QJsonValue cell : sheet["cells"].toArray()) {
        const QJsonObject c = cell.toObject();
        // Row and column count from zero, so "0,3" is the fourth title and "1,3" the value below
        // it. A cell the reader didn't report has no key.
        lido.celulas[QString("%1,%2").arg(c["r"].toInt()).arg(c["c"].toInt())] = c;
    }
    return lido;
}

// Holds an open query with one row that covers a float, an integer, a date, a text, a null and a
// numeric. The constructor must not call GetParam(), because the TEST_F tests below use the
// fixture without a parameter.
class Export : public BaseWindowTest, public testing::WithParamInterface<const char*> {
protected:
    Export()
    {
        consulta.setDatabaseName("Data_Base");
        consulta.setSql(
            "SELECT CAST(1.5 AS float8) valor, CAST(7 AS integer) quantidade,"
            " DATE '2024-03-31' data, 'Texto' texto, CAST(NULL AS integer) vazio,"
            " CAST(12.25 AS numeric(12,2)) montante FROM dual");
        consulta.open();
        // Only this field gets a label, so the title row shows both cases: "Descrição" here and
        // the field name for the other columns.
        consulta.fieldByName("texto").setDisplayLabel("Descrição");
    }

    // Paths lie in a temporary folder that QTemporaryDir deletes along with the fixture.
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }

    QTemporaryDir pasta;
    db::Query consulta;
    framework::TF_Print_Form5 janela;
};

TEST_P(Export, TypedCellsReadBackWithTheirTypes)
{
    const QString formato = GetParam();
    const QString path = arquivo("exportado." + formato);
    // The question about viewing the sheet comes up inside the export call, so its answer is
    // queued beforehand.
    user->queueAnswer(ui::ModalResult::No);

    janela.exportar_excel2(consulta, path);

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->messages()[0].text,
              QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
    EXPECT_EQ(user->messages()[0].caption, QStringLiteral(".:: Processo Concluído ::."));

    const Lido lido = leDeVolta(formato, path);
    EXPECT_EQ(lido.folha, QStringLiteral("Relatório"));
    const QStringList titulos{"valor", "quantidade", "data", "Descrição", "vazio", "montante"};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(lido.celulas[QString("0,%1").arg(c)].toObject()["value"].toString(), titulos[c]);
    // Row 0 holds the titles, so the query's only record is in row 1.
    auto celula = [&](int c) { return lido.celulas[QString("1,%1").arg(c)].toObject(); };
    EXPECT_EQ(celula(0)["type"].toString(), "number");
    EXPECT_EQ(celula(0)["value"].toDouble(), 1.5);
    EXPECT_EQ(celula(1)["type"].toString(), "number");
    EXPECT_EQ(celula(1)["value"].toDouble(), 7.0);
    EXPECT_EQ(celula(1)["format"].toString(), "0");
    EXPECT_EQ(celula(2)["type"].toString(), "date");
    EXPECT_EQ(celula(2)["value"].toString(), "2024-03-31T00:00:00.000");
    EXPECT_EQ(celula(3)["type"].toString(), "text");
    EXPECT_EQ(celula(3)["value"].toString(), "Texto");
    // A null leaves no cell at all: the key is missing and the lookup gives an empty object. The
    // next column still keeps its place at index 5.
    EXPECT_TRUE(celula(4).isEmpty());
    EXPECT_EQ(celula(5)["value"].toDouble(), 12.25);
}

INSTANTIATE_TEST_SUITE_P(Formatos, Export, testing::Values("xlsx", "xls"));

TEST_F(Export, FailedWriteShowsTheSpreadsheetMessage)
{
    // The folders nao/existe are not created, so the file can't be opened. Exactly one message
    // must follow, without the question that ends a successful export.
    janela.exportar_excel2(consulta, arquivo("nao/existe/exportado.xlsx"));

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text,
              QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                             "programa: Office ou OpenOffice."));
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
}

TEST_F(Export, TextExportWritesTheFirstColumnsAsText)
{
    const QString path = arquivo("texto.xlsx");

    // The last argument limits the export to two columns, so "0,2" must be absent. Values go out
    // as text with a decimal comma: 1.5 is read back as "1,5".
    janela.exportar_excel(consulta, path, 2);

    const Lido lido = leDeVolta("xlsx", path);
    EXPECT_EQ(lido.celulas["0,0"].toObject()["value"].toString(), "valor");
    EXPECT_EQ(lido.celulas["1,0"].toObject()["type"].toString(), "text");
    EXPECT_EQ(lido.celulas["1,0"].toObject()["value"].toString(), "1,5");
    EXPECT_EQ(lido.celulas["1,1"].toObject()["value"].toString(), "7");
    EXPECT_FALSE(lido.celulas.contains("0,2"));
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Relatório exportado com sucesso"));
}

TEST_F(Export, PdfOverAnExistingFileAnsweredNoWritesNothing)
{
    const QString path = arquivo("relatorio.pdf");
    {
        // The inner block closes the file, so its content is on disk before the export looks at
        // it.
        QFile existente(path);
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo");
    }
    report::Report relatorio;
    relatorio.title().setHeight(10);
    relatorio.title().addLabel(QStringLiteral("Título"), 0, 0, 50);
    user->queueAnswer(ui::ModalResult::No);

    janela.exportar_pdf(relatorio, path);

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text,
              QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
    QFile lido(path);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    // After the answer No, the old bytes must still be there unchanged.
    EXPECT_EQ(lido.readAll(), QByteArray("antigo"));

    user->queueAnswer(ui::ModalResult::Yes);
    janela.exportar_pdf(relatorio, path);
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Relatório exportado com sucesso"));
    // The file is closed and opened again so that the read starts at the beginning of the new
    // content. A PDF file begins with the signature %PDF.
    lido.close();
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lido.readAll().startsWith("%PDF"));
}

}
}

namespace basestest {
namespace {

TEST_F(PrintGuard, PreviewAndExportDialogRunModally)
{
    report::Report relatorio;
    db::Query consulta;
    consulta.setDatabaseName("Data_Base");
    consulta.setSql("SELECT 1 AS um FROM dual");
    QStringList janelas;
    auto registra = [&](QWidget& window) {
        janelas << window.metaObject()->className();
        return ui::ModalResult::Cancel;
    };
    // One handler is registered for each window expected. Both record the class name and cancel,
    // so the list also checks the order: preview first, then the export dialog.
    user->onModal(registra);
    user->onModal(registra);

    janela.Preview(nullptr, relatorio);
    janela.exportar_relatorio(consulta, relatorio, 1);

    EXPECT_EQ(janelas, (QStringList{"framework::TF_Preview", "framework::TF_RelatorioExportar"}));
    EXPECT_TRUE(erros.empty());
}

}
}

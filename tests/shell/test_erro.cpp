// The error window: the translated message, the technical text, the lost connection, and
// the accounting inconsistencies of the "CTB_ONLINE" path.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/errors.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/find_child.hpp"
#include "platform/ui/snapshot.hpp"
#include "shell/data_base.hpp"
#include "shell/erro.hpp"
#include "shell/inconsistencia_contabil.hpp"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QFile>
#include <QToolButton>

#include <cstdio>
#include <stdexcept>

namespace shelltest {
namespace {

using shell::F_Erro;

// What the window showed while it was open.
struct Shown {
    // The text the user reads. For a database error it can be a translation, while the technical
    // text keeps the server's wording.
    QString memo;
    std::string technical;
    // Read after the copy action has run, so it holds what that action put there.
    QString clipboard;
};

// A test first queues an answer with answerErrorWindow, then passes an error to
// ui::handleException, and then checks `shown`. The checks come last because the window's contents
// are collected only during its modal run.
class ErrorWindow : public SyncedTest {
protected:
    // Answers the error window's modal run: keeps what it shows, a picture, copies the
    // technical information and presses OK.
    void answerErrorWindow(const QString& shot)
    {
        // The callback runs later, inside ui::handleException, so `shot` is captured by value. The
        // cast is to a reference and throws std::bad_cast if some other window is opened.
        user->onModal([this, shot](QWidget& window) {
            auto& erro = dynamic_cast<shell::TF_Erro&>(window);
            ui::saveSnapshot(erro, shotPath(shot));
            // Must come before the next line, which reads the clipboard.
            erro.Copiarinformaestcnicas1->trigger();
            shown.push_back({erro.Memo1->toPlainText(), erro.MensagemTecnica(), user->clipboardText()});
            // The click sets the modal result that the callback hands back, so the recorded result
            // is the button's own and not one made up by the test.
            ui::findChildByName<QToolButton>(erro, "SpeedButton1").click();
            return erro.modalResult();
        });
    }

    // Gets a real error from the server, with its SQLSTATE, by running a statement that fails. The
    // error is returned by value and so outlives the query. A statement that succeeds raises
    // std::logic_error, so a test can't go on without its error.
    static db::DatabaseError serverError(const char* sql)
    {
        try {
            shell::ConsultaDataBase query(sql);
            query.open();
        } catch (const db::DatabaseError& error) {
            return error;
        }
        throw std::logic_error("the statement did not fail");
    }

    // One entry for each answered run, in the order the windows opened.
    std::vector<Shown> shown;
};

// The same error is checked in two forms: the memo has only the Portuguese sentence, while the
// technical text still has the English message and the SQLSTATE.
TEST_F(ErrorWindow, ShowsTheDatabasesTranslationAndKeepsTheTechnicalText)
{
    answerErrorWindow("erro_traducao.png");

    ui::handleException(serverError("select 1/0 from dual"));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].memo, QStringLiteral("Divisão por zero."));
    EXPECT_NE(shown[0].technical.find("division by zero"), std::string::npos);
    EXPECT_NE(shown[0].technical.find("SQLSTATE: 22012"), std::string::npos);
    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(user->modalRuns()[0].result, ui::ModalResult::Ok);
    EXPECT_TRUE(user->messages().empty());
}

// The message comes in with a bare LF and the clipboard must have CR LF throughout. A
// std::runtime_error has no separate technical text, so the same two lines stand under both
// headings, with two empty lines between the sections.
TEST_F(ErrorWindow, CopiesTheShownLinesAndTheRawMessageWithCrLf)
{
    answerErrorWindow("erro_duas_linhas.png");

    ui::handleException(std::runtime_error("Primeira linha\nSegunda linha"));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].clipboard, QStringLiteral("****** Mensagem Exibida ******\r\n"
                                                 "Primeira linha\r\n"
                                                 "Segunda linha\r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 "****** Mensagem Técnica ******\r\n"
                                                 "Primeira linha\r\n"
                                                 "Segunda linha\r\n"));
}

// Two answers are queued, one for each error. The second error must leave nothing of the first in
// the memo, the technical text or the copied text.
TEST_F(ErrorWindow, TheSecondErrorReplacesTheFirst)
{
    answerErrorWindow("erro_primeiro.png");
    answerErrorWindow("erro_segundo.png");

    ui::handleException(std::runtime_error("Primeiro erro"));
    ui::handleException(serverError("select 1/0 from dual"));

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].memo, QStringLiteral("Divisão por zero."));
    EXPECT_EQ(shown[1].technical.find("Primeiro"), std::string::npos);
    EXPECT_EQ(shown[1].clipboard.indexOf("Primeiro"), -1);
}

TEST_F(ErrorWindow, LostConnectionStillShowsTheRawText)
{
    answerErrorWindow("erro_sem_conexao.png");
    // The connection goes before the error is raised, so the handler has to manage without the
    // database. It must show the raw message and add no message box about the lost connection.
    loseConnection();

    ui::handleException(std::runtime_error("Não foi possível gravar"));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].memo, QStringLiteral("Não foi possível gravar"));
    EXPECT_TRUE(user->messages().empty());
}

// The accounting path is chosen by the marker in capitals. "ctb_online" must open the error window
// with the text unchanged.
TEST_F(ErrorWindow, LowerCaseMarkerIsAnOrdinaryError)
{
    answerErrorWindow("erro_marcador_minusculo.png");

    ui::handleException(std::runtime_error("falha ctb_online"));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].memo, QStringLiteral("falha ctb_online"));
}

// Looks at F_Erro without raising an error, since the window already exists after the sync.
TEST_F(ErrorWindow, WindowIsBorderlessWhiteWithItsControls)
{
    EXPECT_TRUE(F_Erro->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(F_Erro->windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_EQ(F_Erro->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(F_Erro->Memo1->isReadOnly());
    // The ampersand is part of the text and marks the keyboard mnemonic.
    EXPECT_EQ(F_Erro->SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(F_Erro->SpeedButton1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(F_Erro->Fechar1->text(), QStringLiteral("Fechar"));
    // Qt tells Key_Return, the main key, from Key_Enter on the keypad. This shortcut is the
    // former.
    EXPECT_EQ(F_Erro->Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
}

// The menu action must end the run with the same result as the OK button, and the callback returns
// what the action set.
TEST_F(ErrorWindow, FecharClosesWithOk)
{
    user->onModal([](QWidget& window) {
        auto& erro = dynamic_cast<shell::TF_Erro&>(window);
        erro.Fechar1->trigger();
        return erro.modalResult();
    });
    ui::handleException(std::runtime_error("x"));
    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(user->modalRuns()[0].result, ui::ModalResult::Ok);
}

// The accounting path: inconsistencies that the posting left for the connection.
class AccountingErrors : public ErrorWindow {
protected:
    // Dates run against the numbering: NF-1 gets 2024-03-03, NF-2 gets 03-02 and NF-3 gets 03-01,
    // so a list sorted by date comes out reversed. `count` may be at most 3, because a fourth row
    // would get the invalid date 2024-03-00.
    void recordPending(int count)
    {
        for (int i = 1; i <= count; ++i)
            exec("insert into telva_fis.inconsistencia_contabil_pendente"
                 " (codigo_empresa, data, chave, especie, documento, descricao_erro) values (1, '2024-03-0"
                 + std::to_string(4 - i) + "', 'NF-" + std::to_string(i) + "', 'NFE', '" + std::to_string(1000 + i)
                 + "', 'Conta contábil não informada para o item " + std::to_string(i) + "')");
    }

    // The module's own rows, as another connection sees them committed.
    std::string tableRows()
    {
        // The session number belongs to the module's connection, so it is read there first and put
        // as a literal into the query that the other connection runs. The coalesce keeps that
        // condition complete when there is no number.
        const std::string sessao = scalar("select coalesce(telva.sessao_lida(), -1)");
        return committed("select count(*) from telva_fis.inconsistencia_contabilizacao_row where sessao = " + sessao);
    }

    // P0001 is the SQLSTATE PostgreSQL gives to an exception raised by PL/pgSQL code. The marker
    // in the message is what sends the error down the accounting path.
    static db::UserRaised postingError()
    {
        return db::UserRaised("P0001", "ORA-20001: CTB_ONLINE - lançamento contábil não gerado");
    }
};

// Follows the whole path: pending rows are recorded in the module's table, listed in a window, and
// removed from both tables once the window closes.
TEST_F(AccountingErrors, ListsTheRecordedInconsistenciesAndEmptiesTheTable)
{
    exec("insert into telva_fis.empresa (codigo_empresa, razao_social) values (1, 'Pantanal Alimentos')");
    exec("select pkg_telva.set_empresa(1)");
    recordPending(3);
    // Filled inside the callback and checked after it, because the list window is gone by the time
    // ui::handleException returns.
    QStringList rows;
    QString total;
    std::string empresa;
    std::string periodo;
    std::string tableWhileShown;
    user->onModal([&](QWidget& window) {
        auto& lista = dynamic_cast<shell::TF_ProcessarContabilizacaoInconsistencia&>(window);
        ui::saveSnapshot(lista, shotPath("inconsistencias_contabeis.png"));
        // Column 2 shows the key, so this collects the keys in display order.
        lista.cxGrid1->forEachDisplayedRow([&](const ui::DisplayedRow& row) { rows << row.texts.at(2); });
        total = lista.cxGrid1->footerText(0);
        empresa = lista.sEmpresaContabil;
        periodo = lista.sPeriodoContabil;
        // Counted while the window is open. Together with the count of 0 afterwards it shows that
        // the rows are committed before the list appears and removed only later.
        tableWhileShown = tableRows();
        return ui::ModalResult::Ok;
    });

    ui::handleException(postingError());

    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(user->modalRuns()[0].className, "shell::TF_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(tableWhileShown, "3");
    // By date: the third pending row has the earliest.
    EXPECT_EQ(rows, QStringList({"NF-3", "NF-2", "NF-1"}));
    EXPECT_EQ(total, QStringLiteral("Total:3"));
    // The company was inserted as "Pantanal Alimentos", and the window holds the name in capitals.
    EXPECT_EQ(empresa, "PANTANAL ALIMENTOS");
    // The period is today on both sides by the server's clock, although the rows are dated March
    // 2024.
    const std::string hoje = scalar("select to_char(localtimestamp, 'DD/MM/YYYY')");
    EXPECT_EQ(periodo, hoje + " a " + hoje);
    EXPECT_EQ(tableRows(), "0");
    // Recording takes the pending rows away, so a later posting error doesn't list them again.
    EXPECT_EQ(scalar("select count(*) from telva_fis.inconsistencia_contabil_pendente"), "0");
    EXPECT_TRUE(shell::F_ProcessarContabilizacaoInconsistencia.isNull());
    // The error window itself stays out, its technical text untouched.
    EXPECT_TRUE(F_Erro->MensagemTecnica().empty());
    EXPECT_TRUE(user->messages().empty());
}

// With the marker but no pending rows the handler stays silent: neither the list nor the error
// window nor a message appears.
TEST_F(AccountingErrors, WithoutInconsistenciesShowsNothing)
{
    ui::handleException(postingError());

    EXPECT_TRUE(user->modalRuns().empty());
    EXPECT_TRUE(user->messages().empty());
    EXPECT_TRUE(shell::F_ProcessarContabilizacaoInconsistencia.isNull());
}

TEST_F(AccountingErrors, ShowsAndEmptiesOnlyTheUsersOwnInconsistencies)
{
    // Another user whose posting failed at the same time.
    testsupport::Connection other(database.connect());
    // This row belongs to the session of `other`, so the module must neither list nor delete it.
    testsupport::exec(other, "insert into telva_fis.inconsistencia_contabilizacao (codigo_empresa, chave)"
                             " values (9, 'de outro usuário')");
    recordPending(1);
    QStringList rows;
    user->onModal([&](QWidget& window) {
        auto& lista = dynamic_cast<shell::TF_ProcessarContabilizacaoInconsistencia&>(window);
        lista.cxGrid1->forEachDisplayedRow([&](const ui::DisplayedRow& row) { rows << row.texts.at(2); });
        return ui::ModalResult::Ok;
    });

    ui::handleException(postingError());

    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(rows, QStringList({"NF-1"}));
    EXPECT_EQ(tableRows(), "0");
    // Asked through `other`, since tableRows() counts only the rows of the module's own session.
    EXPECT_EQ(testsupport::scalar(other, "select chave from telva_fis.inconsistencia_contabilizacao"),
              "de outro usuário");
}

TEST_F(AccountingErrors, SairAndEscCloseTheList)
{
    for (const char* how : {"B_Sair", "Esc"}) {
        // Each pass needs a row of its own, because the run before has emptied the table and
        // without a row no window would open.
        recordPending(1);
        bool closed = false;
        user->onModal([&](QWidget& window) {
            auto& lista = dynamic_cast<shell::TF_ProcessarContabilizacaoInconsistencia&>(window);
            // Makes sure the window is visible before the click. Otherwise `closed` would become
            // true without anything having closed it.
            lista.show();
            EXPECT_EQ(lista.B_Sair->text(), QStringLiteral("&Sair"));
            EXPECT_EQ(lista.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
            // Compares the text; comparing the plain char pointers would compare addresses.
            if (std::string_view(how) == "Esc")
                lista.Sair1->trigger();
            else
                lista.B_Sair->click();
            closed = !lista.isVisible();
            // The callback returns a fixed result, so the closing is judged by the window's
            // visibility alone.
            return ui::ModalResult::Cancel;
        });
        ui::handleException(postingError());
        EXPECT_TRUE(closed) << how;
    }
}

// The rows are recorded while the session setting is still valid, and only then is the setting
// spoiled. The handler thus fails halfway, and the table must be emptied all the same.
TEST_F(AccountingErrors, FailureAfterTheRecordStepStillEmptiesTheTable)
{
    recordPending(2);
    // The list window's creation reads the current company, which now fails.
    exec("select set_config('telva.empresa', 'abc', false)");

    ui::handleException(postingError());

    EXPECT_TRUE(user->modalRuns().empty());
    EXPECT_EQ(tableRows(), "0");
    EXPECT_TRUE(shell::F_ProcessarContabilizacaoInconsistencia.isNull());
    // The hook's last resort shows the posting's error itself.
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_NE(user->lastMessage().text.indexOf("CTB_ONLINE"), -1);
}

TEST_F(AccountingErrors, PrintsTheListOnA4)
{
    // The footer carries the product's name of the installation's setting, as the listing does.
    qputenv("APURACAO_NOME_PRODUTO", "Fiscal Telva 9");
    // Clears the variable in its destructor, so it is also cleared when an ASSERT leaves the test
    // early. Later tests in this process would otherwise see the name.
    struct Unset {
        ~Unset() { qunsetenv("APURACAO_NOME_PRODUTO"); }
    } unset;
    recordPending(3);
    const QString pdf = shotPath("inconsistencias_contabeis.pdf");
    // Removes the file of an earlier run, so the text checked below can only come from this print.
    QFile::remove(pdf);
    // Stands in for the printer dialog. It sends the output to a PDF file, and returning true
    // accepts the dialog.
    user->onPrint([&](QPrinter& printer) {
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    user->onModal([](QWidget& window) {
        ui::findChildByName<QToolButton>(window, "B_Imprime").click();
        return ui::ModalResult::Ok;
    });

    ui::handleException(postingError());

    ASSERT_EQ(user->printDialogs(), 1);
    // The final "-" makes pdftotext write to standard output, and -layout keeps the placement of
    // the columns. The path stands in single quotes, so it must not contain one.
    const std::string command = "pdftotext -layout '" + pdf.toStdString() + "' -";
    // The deleter closes the pipe on every way out. If pdftotext can't be started, popen still
    // succeeds because the shell itself runs; the text is then empty and the checks below fail.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    ASSERT_TRUE(pipe);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        text.append(buffer, n);
    // A mix of title, filter, column heading, rows and footer. The whole text is printed when one
    // of them is not found.
    for (const char* expected : {"Relação Inconsistências Contabilização", "Empresa: <Todas>", "Período:", "Espécie",
                                 "NF-1", "NF-2", "NF-3", "Conta contábil não informada para o item 2", "Emissão:",
                                 "Pag.: 1", "Fiscal Telva 9"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// Clicks the same button as the printing test but registers no onPrint callback. The dialog is
// still counted once, and giving up there must not produce a message.
TEST_F(AccountingErrors, CancelledPrinterDialogPrintsNothing)
{
    recordPending(1);
    user->onModal([](QWidget& window) {
        ui::findChildByName<QToolButton>(window, "B_Imprime").click();
        return ui::ModalResult::Ok;
    });
    ui::handleException(postingError());
    EXPECT_EQ(user->printDialogs(), 1);
    EXPECT_TRUE(user->messages().empty());
}

}
}

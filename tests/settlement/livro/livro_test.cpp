// The settlement book on the demo company: the figures the book reads (and the mends of its
// consolidation, credit brought forward, deductions and negative IPI), its sections, the sheet
// numbering running on over two periods, the window's checks, and the PDF it prints read back
// with pdftotext: its figures, its code summaries and that no text runs into another.

#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/db/database.hpp"
#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/report/page.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "framework/num_edit.hpp"
#include "settlement/apuracao_icms_ipi_livro.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "settlement/livro_apuracao.hpp"
#include "shell/datamodule_library.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/pdf_words.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>

namespace livrotest {
namespace {

using namespace settlement;

// The key is fixed at 2 because the helpers and tests below ask for it by number. The accountant
// and main activity come from settlement 1, so that row must exist or the SELECT inserts nothing.
constexpr char SqlNovoMes[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, nome_contador, atividade_preponderante,
   id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)
SELECT 2, 1, 'P', date_trunc('month', LOCALTIMESTAMP(0)),
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day', nome_contador,
       atividade_preponderante, 1, '1015', LOCALTIMESTAMP(0)
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1)";

// An UPDATE reaches only rows that already exist, so this runs after the period has been computed
// and before it is closed.
constexpr char SqlPagamentos[] = R"(
UPDATE telva_fis.apuracao_icms_st SET id_tabela_obrigacao_icms = 6, codigo_receita_efd = '100099',
       data_vencimento_recolher = LOCALTIMESTAMP(0) WHERE id_apuracao_icms = 2;
UPDATE telva_fis.apuracao_difal SET id_tabela_obrigacao_icms = 3, codigo_receita_efd = '100102',
       data_vencimento_recolher = LOCALTIMESTAMP(0) WHERE id_apuracao_icms = 2)";

class Livro : public testing::Test {
protected:
    // The members are already built here, so the test database has an open connection. The demo
    // data goes in first, then the module is loaded, and DBSync hands it that same connection.
    Livro()
    {
        testsupport::applyDemoData(host);
        shell::CarregaModulo();
        shell::DBSync(host);
    }
    // The module is shut down in the destructor body, while host and database still exist; the
    // members are destroyed after it.
    ~Livro() override
    {
        shell::LibExit();
        ui::Application::shutdown();
    }

    // Setup and expected values go straight through host, while the code under test and the
    // queries that stand in for it go through base().
    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }
    db::Database& base() { return shell::DataModule_Library->Database1; }

    // The demo month computed and closed, as the demo road leaves it.
    void fechaMes()
    {
        // The order matters: the row must exist before it is computed, and the payment data must
        // be in place before the closing. The closing gets a freshly read row, not the copy handed
        // to apuraPeriodo, so it sees what is stored by then.
        exec(SqlNovoMes);
        apuracao::LinhaApuracao linha = linhaDe(2);
        apuracao::apuraPeriodo(base(), linha);
        exec(SqlPagamentos);
        apuracao::fechaPeriodo(base(), linhaDe(2));
    }

    apuracao::LinhaApuracao linhaDe(int id)
    {
        db::Query row(base());
        row.setSql("SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :id");
        row.paramByName("id").setAsInteger(id);
        row.open();
        // The result is returned by value, so it can be used after the query has gone out of
        // scope.
        return apuracao::LinhaApuracao::de(row);
    }

    // A stored amount as the book prints it ("1.250,00").
    QString valor(const std::string& coluna, int id = 2)
    {
        // translate swaps both separators in one pass, which two plain replacements could not do:
        // 1250 becomes "1,250.00" and then "1.250,00". FM drops the padding, and the final 0
        // before the decimals keeps zero as "0,00". The pattern holds nine whole digits; a larger
        // amount would come out as # signs, so widen it before using bigger figures.
        return QString::fromStdString(scalar("SELECT translate(to_char(" + coluna +
                                             ", 'FM999,999,990.00'), ',.', '.,') FROM telva_fis.apuracao_icms"
                                             " WHERE id_apuracao_icms = " + std::to_string(id)));
    }

    // No report is chosen here: the caller sets icms, ipi, st or difal before building the book.
    // The dates come from the stored settlement, so they agree with its key.
    LivroApuracao::Parametros parametros(int id, int livro, int folha)
    {
        const apuracao::LinhaApuracao l = linhaDe(id);
        LivroApuracao::Parametros p;
        p.dataInicial = l.dataInicial;
        p.dataFinal = l.dataFinal;
        p.codigoEmpresa = 1;
        p.idApuracao = id;
        p.dataImpressao = QStringLiteral("15/01/2025");
        p.livro = livro;
        p.folha = folha;
        return p;
    }

    // Every page's lines as a reader sees them, one text.
    static QStringList texto(const report::Pages& paginas)
    {
        // One string per page, with its lines joined by newlines, so callers can take front() or
        // back() as a sheet. The page number handed on counts from 1, the index from 0.
        QStringList linhas;
        for (size_t i = 0; i < paginas.size(); ++i)
            linhas << report::pageLines(paginas[i], int(i) + 1, int(paginas.size())).join(QLatin1Char('\n'));
        return linhas;
    }

    // The window prints the chosen reports of settlement 2 from book 3, sheet 99, into `pdf`.
    void imprime(const QString& pdf, bool icms, bool ipi, bool st = false, bool difal = false)
    {
        // This has to be registered before the click that prints. The path is captured by value
        // because the handler is kept by a member of the fixture and outlives this call.
        user->onPrint([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        std::unique_ptr<TF_Apuracao_icms_ipi> janela(new TF_Apuracao_icms_ipi);
        const apuracao::LinhaApuracao l = linhaDe(2);
        janela->DataInicial = l.dataInicial;
        janela->DataFinal = l.dataFinal;
        janela->CodigoEmpresa = 1;
        janela->CodigoApuracao = 2;
        janela->show();
        // The inputs are set after show(), so nothing the window fills in while showing can
        // replace them.
        janela->NumLivro->setText(QStringLiteral("3"));
        janela->NumFolha->setText(QStringLiteral("99"));
        janela->chkICMS->setChecked(icms);
        janela->chkIPI->setChecked(ipi);
        janela->chkST->setChecked(st);
        janela->chkDifal->setChecked(difal);
        janela->B_Imprime->click();
        // One dialog serves all the chosen reports. A failed ASSERT leaves only this helper, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on to read a
        // PDF that may not exist.
        ASSERT_EQ(user->printDialogs(), 1);
    }

    // The pages as pdftotext lays them out.
    static QStringList paginasPdf(const QString& pdf)
    {
        QProcess leitor;
        // -layout keeps the columns side by side, so a label and its amount stay on one line, and
        // "-" sends the text to standard output.
        leitor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        leitor.waitForFinished(30000);
        // pdftotext ends each page with a form feed, so splitting there gives one string per page,
        // and the empty piece after the last one is dropped. If the tool cannot run, the list is
        // empty and the callers' size checks fail.
        return QString::fromUtf8(leitor.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    }

    // The order of declaration is the order of construction: host connects through database, so
    // database must come first, and it is destroyed after the connection.
    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
};

// Matches a label followed by its value with any run of white space between them. Both are
// escaped, so points and parentheses count literally. The value must end at white space or at the
// end of the text: "2" does not match "20". Nothing else may stand between label and value.
QRegularExpression linha(const QString& rotulo, const QString& valor)
{
    return QRegularExpression(QRegularExpression::escape(rotulo) + QStringLiteral("\\s+") +
                              QRegularExpression::escape(valor) + QStringLiteral("(\\s|$)"));
}

TEST_F(Livro, ThePrintedPdfShowsThePeriodCompanyBookSheetsAndTheStoredTotals)
{
    fechaMes();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("livro.pdf"));
    ASSERT_NO_FATAL_FAILURE(imprime(pdf, true, true));
    const QStringList paginas = paginasPdf(pdf);
    // Later lines take front() and back(), so a short or empty result stops the test here, with
    // the text that was read as the message.
    ASSERT_GE(paginas.size(), 4) << paginas.join('\f').toStdString();
    const QString periodo = QString::fromStdString(
        scalar("SELECT to_char(data_inicial, 'DD/MM/YYYY') || ' a ' || to_char(data_final, 'DD/MM/YYYY')"
               " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"));
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("Registro de Apuração do ICMS")));
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("Indústria de Alimentos Pantanal Ltda")));
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("12.345.678/0001-95")));
    EXPECT_TRUE(paginas.front().contains(periodo)) << periodo.toStdString();
    EXPECT_TRUE(paginas.front().contains(linha(QStringLiteral("Livro:"), QStringLiteral("003"))));
    // The typed 99 is padded to three digits. The run then crosses into a real third digit: the
    // page at index 1 must read 100 and the one at index 2 must read 101.
    EXPECT_TRUE(paginas.front().contains(linha(QStringLiteral("Folha:"), QStringLiteral("099"))));
    // Sheets run on page after page, and the IPI report goes on from the ICMS report's last.
    for (int i = 0; i < paginas.size(); ++i)
        EXPECT_TRUE(paginas[i].contains(linha(QStringLiteral("Folha:"), QString::number(99 + i).rightJustified(3, '0'))))
            << "page " << i + 1;
    EXPECT_TRUE(paginas.back().contains(QStringLiteral("Registro de Apuração do IPI")));

    // The ICMS settlement proper shows what the closing stored in the row.
    const QString icms = paginas.filter(QStringLiteral("DÉBITO DO IMPOSTO")).value(0);
    // value(0) gives an empty string when no page has the heading, and this stops the test before
    // each figure fails in turn.
    ASSERT_FALSE(icms.isEmpty());
    // The expected amounts are read back from the row after the closing, so this compares print
    // with storage; it does not check the calculation itself.
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Por Saídas com Débito do Imposto"), valor("valor_saida"))));
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Por entradas com Crédito do Imposto"), valor("valor_entrada"))));
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Saldo Credor do Período Anterior"),
                                    valor("saldo_credor_periodo_anterior"))));
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Saldo Devedor"), valor("saldo_devedor"))));
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Imposto a Recolher"), valor("imposto_recolher"))));
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Saldo Credor a Transportar para o Período Seguinte"),
                                    valor("saldo_credor_transportar"))));
    // The collection guide's value is the tax to pay.
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Valor"), valor("imposto_recolher")))) << icms.toStdString();
    EXPECT_TRUE(icms.contains(linha(QStringLiteral("Número"), QStringLiteral("2"))));
}

TEST_F(Livro, TheBookFiguresConsolidateByCnpjAndRegistrationAndSumTheCreditBroughtForward)
{
    exec(SqlNovoMes);
    // A company with the demo company's CNPJ but another registration: not consolidated.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
         " VALUES (2, 'Filial', '12345678000195', '999999999', 'MS')");
    // The amount 999 is chosen to stand out: if the other registration were consolidated, the
    // credit would differ visibly from the expected 200.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " saldo_credor_transportar) SELECT 20, 2, 'P', data_inicial - INTERVAL '1 month', data_final, 999"
         " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    // A partial from day 11; the partial from day 1 to 10 carries 100, and a principal of the
    // company that starts on day 11 of the month before carries 100 too. The partials commit
    // with their links; that principal lies inside the month before's row, a state the
    // database's period rule refuses, built past it.
    exec("BEGIN");
    // Starting on day 1 and adding nine days ends on day 10, the day before the next partial
    // starts.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " saldo_credor_transportar) SELECT 10, 1, 'P', data_inicial, data_inicial + INTERVAL '9 days', 100"
         " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    // Adding 10 and 19 days gives days 11 to 20. This is the settlement the query is run for
    // further down.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
         " SELECT 11, 1, 'P', data_inicial + INTERVAL '10 days', data_inicial + INTERVAL '19 days'"
         " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    // Both partials are linked to settlement 2 before the COMMIT, when the period rule looks at
    // them.
    exec("INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (1001, 2, 10), (1002, 2, 11)");
    exec("COMMIT");
    // The trigger stays off for the rest of the test, which affects only this test's own database.
    exec("ALTER TABLE telva_fis.apuracao_icms DISABLE TRIGGER apuracao_icms_periodo_sobreposto");
    // Its start is exactly one month before settlement 11's, and it ends on the last day of that
    // earlier month.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " saldo_credor_transportar) SELECT 12, 1, 'P', data_inicial + INTERVAL '10 days' - INTERVAL '1 month',"
         " data_inicial - INTERVAL '1 day', 100 FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    // Deductions: one the user typed without an origin, one of Fundersul; the IPI deduction
    // exceeds the IPI balance.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem) VALUES (9101, 11, 5, 30, NULL), (9102, 11, 5, 5, 'U')");
    // The IPI row takes the settlement's own key, 11, and the deduction item below hangs on it.
    // The query is given that one key for both taxes.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) VALUES (11, 1)");
    exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi, valor)"
         " SELECT 9201, 11, id_historico_ipi, 1000000 FROM telva_fis.historico_ipi WHERE tipo = 'E' LIMIT 1");

    db::Query q(base());
    // The book's own SQL is run by its name, so the test follows changes to that text.
    q.setSql(sql::texto("LivroRelatorio"));
    // The period asked for is the partial's, days 11 to 20, not the whole month. That makes
    // settlement 10 the one ending just before it and settlement 12 the one starting a month
    // earlier.
    const apuracao::LinhaApuracao parcial = linhaDe(11);
    q.paramByName("DATA_INICIAL").setAsDateTime(parcial.dataInicial);
    q.paramByName("DATA_FINAL").setAsDateTime(parcial.dataFinal);
    q.paramByName("ID_APURACAO").setAsInteger(11);
    q.paramByName("CODIGO_EMPRESA").setAsInteger(1);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    // 100 from each part: the same value twice is counted twice; the filial's 999 stays out.
    EXPECT_EQ(q.fieldByName("saldo_credor_icms").asCurrency(), db::Currency::parse("200"));
    // Of the items 30 and 5, only the 30 counts. A plain comparison of origem with 'U' yields null
    // for the typed item and would drop it too, so the null origin needs its own handling in the
    // SQL.
    EXPECT_EQ(q.fieldByName("deducao_icms").asCurrency(), db::Currency::parse("30"));
    EXPECT_EQ(q.fieldByName("deducao_ipi").asCurrency(), db::Currency::parse("1000000"));
    // The IPI to pay keeps its sign, as the settlement shows it.
    EXPECT_EQ(q.fieldByName("imposto_recolher_ipi").asCurrency(),
              q.fieldByName("saldo_devedor_ipi").asCurrency() - db::Currency::parse("1000000"));
    // The equality above would also hold for a positive balance; this makes sure that the case
    // really is a negative one.
    EXPECT_LT(q.fieldByName("imposto_recolher_ipi").asCurrency(), db::Currency());
    // The registration shown must be the demo company's, not that of the branch sharing its CNPJ.
    EXPECT_EQ(q.fieldByName("inscricao_estadual").asString(), "283456787");
}

TEST_F(Livro, TwoStateRowsGiveTwoSectionsAndSheetsRunOnIntoTheNextPeriodsBook)
{
    // Closes settlement 2; the month before is settlement 1, which the demo data already holds.
    fechaMes();
    // The month before: ICMS and IPI from sheet 2 of book 1.
    LivroApuracao::Parametros anterior = parametros(1, 1, 2);
    anterior.icms = anterior.ipi = true;
    LivroApuracao primeiro(base(), anterior);
    // abre() loads the book and has to succeed before paginas() is asked for.
    ASSERT_TRUE(primeiro.abre());
    const report::Pages paginasAnteriores = primeiro.paginas();
    // The first sheet counts as well, hence the minus 1: a book of four pages from sheet 2 ends on
    // sheet 5, and the next one starts on 6.
    const int ultima = 2 + int(paginasAnteriores.size()) - 1;
    EXPECT_TRUE(texto(paginasAnteriores).back().contains(
        linha(QStringLiteral("Folha:"), QString::number(ultima).rightJustified(3, '0'))));

    // This month from the next sheet: ICMS ST with one section per state, then DIFAL.
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida)"
         " VALUES (7001, 2, 'AA', 10), (7002, 2, 'ZZ', 20)");
    LivroApuracao::Parametros mes = parametros(2, 1, ultima + 1);
    mes.st = mes.difal = true;
    LivroApuracao segundo(base(), mes);
    ASSERT_TRUE(segundo.abre());
    const QStringList paginas = texto(segundo.paginas());
    const QString tudo = paginas.join(QLatin1Char('\n'));
    // The count is read from the database because settlement 2 may have state rows besides the two
    // added here.
    const int estados = std::stoi(scalar("SELECT count(*) FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = 2"));
    // The opening parenthesis ties the match to titles that name a state. Counting over the joined
    // text also catches a section that is missing or printed twice.
    EXPECT_EQ(tudo.count(QStringLiteral("Registro de Apuração do ICMS ST (")), estados);
    EXPECT_TRUE(tudo.contains(QStringLiteral("Registro de Apuração do ICMS ST (AA)")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Registro de Apuração do ICMS ST (ZZ)")));
    EXPECT_EQ(tudo.count(QStringLiteral("Registro de Apuração do DIFAL (")),
              std::stoi(scalar("SELECT count(*) FROM telva_fis.apuracao_difal WHERE id_apuracao_icms = 2")));
    EXPECT_TRUE(paginas.front().contains(linha(QStringLiteral("Folha:"),
                                               QString::number(ultima + 1).rightJustified(3, '0'))));
}

TEST_F(Livro, TheWindowRefusesMissingInputInOrderAndAnEmptyChoice)
{
    std::unique_ptr<TF_Apuracao_icms_ipi> janela(new TF_Apuracao_icms_ipi);
    janela->DataInicial = linhaDe(1).dataInicial;
    janela->DataFinal = linhaDe(1).dataFinal;
    janela->CodigoEmpresa = 1;
    janela->CodigoApuracao = 1;
    janela->show();
    // Each case spoils a single input and leaves the rest valid, so the message can come from that
    // check alone. The limits differ: book 0 is refused and 1 accepted, while sheet 1 is refused
    // and 2 accepted.
    struct Caso {
        const char* livro;
        const char* folha;
        const char* data;
        bool icms;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "2", "15/01/2025", true, "Número do Livro deve ser informado."},
        {"0", "2", "15/01/2025", true, "Número do Livro deve ser maior que 0 (zero)."},
        {"1", "", "15/01/2025", true, "Número da Folha deve ser informada."},
        {"1", "1", "15/01/2025", true, "Número da Folha deve ser maior que 1 (um)."},
        {"1", "2", "", true, "Data da Impressão deve ser informada."},
        {"1", "2", "15/01/2025", false, "Informe um relatório para imprimir."},
    };
    for (const Caso& c : casos) {
        janela->NumLivro->setText(QString::fromUtf8(c.livro));
        janela->NumFolha->setText(QString::fromUtf8(c.folha));
        janela->dtedtImpressao->setText(QString::fromUtf8(c.data));
        janela->chkICMS->setChecked(c.icms);
        // Counting before the click proves that it gave exactly one message; otherwise the text
        // left by the previous case could be mistaken for a new one.
        const size_t antes = user->messages().size();
        janela->B_Imprime->click();
        ASSERT_EQ(user->messages().size(), antes + 1) << c.mensagem;
        EXPECT_EQ(user->messages().back().text.toStdString(), c.mensagem);
    }
    EXPECT_EQ(user->printDialogs(), 0);
    // Only ICMS ST for a settlement without state rows: nothing to print.
    exec("DELETE FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = 1");
    // The fields still hold book 1, sheet 2 and the date from the last case, so the input checks
    // pass and the missing rows are what stops the print.
    janela->chkICMS->setChecked(false);
    janela->chkST->setChecked(true);
    janela->B_Imprime->click();
    EXPECT_EQ(user->messages().back().text.toStdString(), "Nenhum registro para o período.");
    EXPECT_EQ(user->printDialogs(), 0);
}

// Each code summary lays its headings, subtotal labels and amounts out in their own columns;
// a history text too long for its line wraps before its value. Read back word by word, no two
// words of a line print over each other, and the words that ran together stand on their own.
TEST_F(Livro, NoTextOfTheBookRunsIntoAnother)
{
    // The month is closed on ordinary figures before the texts and amounts are stretched, so the
    // closing does not have to work with the extreme values.
    fechaMes();
    // Only the histories used by settlement 2's items are lengthened. TRIBUTÁRIA ends the added
    // text, so finding it below shows that the wrapped tail is printed and not cut off.
    exec("UPDATE telva_fis.historico_icms SET descricao = descricao || ' DAS OPERAÇÕES INTERESTADUAIS COM"
         " MERCADORIAS SUJEITAS AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA', descricao_fundamentacao_legal ="
         " 'Art. 1º do Anexo XV do Regulamento' WHERE id_historico_icms IN"
         " (SELECT id_historico_icms FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms = 2)");
    // The largest amount the settlement's figures hold, negative, in every column of a code line.
    exec("UPDATE telva_nfe.item_nota SET valor_contabil = -9999999999999.99, base_calculo_icms = -9999999999999.99,"
         " valor_icms = -9999999999999.99, valor_icms_isentas = -9999999999999.99, valor_icms_outras ="
         " -9999999999999.99, valor_icms_st = -9999999999999.99"
         " WHERE id_item_nota = (SELECT min(id_item_nota) FROM telva_nfe.item_nota)");
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("livro.pdf"));
    ASSERT_NO_FATAL_FAILURE(imprime(pdf, true, true, true, true));
    const std::vector<testsupport::PdfPage> paginas = testsupport::pdfWords(pdf.toStdString());
    // Proves that the extreme amount reached the paper as one unbroken word. Without this, the
    // overlap check could pass simply because the wide figure was not printed.
    const bool temMaior = std::any_of(paginas.begin(), paginas.end(), [](const testsupport::PdfPage& p) {
        return testsupport::hasWord(p, "-9.999.999.999.999,99");
    });
    EXPECT_TRUE(temMaior);
    // No pages would also mean no overlaps, so the number of pages is checked first.
    ASSERT_GE(paginas.size(), 6u);
    const std::vector<std::string> sobrepostas = testsupport::overlappingWords(paginas);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(sobrepostas.empty()) << sobrepostas.front();
    for (const char* palavra : {"CODIFICAÇÃO", "VALOR", "CONTÁBIL", "CÁLCULO", "IMPOSTO", "CREDITADO", "DEBITADO",
                                "ISENTAS", "OUTRAS", "Substituição", "Difal", "OUTROS", "ESTADOS", "EXTERIOR",
                                "INTERESTADUAIS", "TRIBUTÁRIA"}) {
        // It is enough for the word to stand on one page. It must be found as a word of its own,
        // which fails when it is printed joined to its neighbour.
        const bool algures = std::any_of(paginas.begin(), paginas.end(),
                                         [&](const testsupport::PdfPage& p) { return testsupport::hasWord(p, palavra); });
        EXPECT_TRUE(algures) << palavra;
    }
}

// The exits summary of each report starts a page of its own under the title block; the IPI
// summaries carry a subtotal for every column.
TEST_F(Livro, TheExitsSummaryHasItsOwnPageAndTheIpiSummariesEverySubtotal)
{
    fechaMes();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("livro.pdf"));
    // Just these two reports are printed because pages are picked by title below, and the ICMS
    // title is also the beginning of the ICMS ST one.
    ASSERT_NO_FATAL_FAILURE(imprime(pdf, true, true));
    const QStringList paginas = paginasPdf(pdf);
    for (const QString& titulo : {QStringLiteral("Registro de Apuração do ICMS"), QStringLiteral("Registro de Apuração do IPI")}) {
        const QStringList doRelatorio = paginas.filter(titulo);
        // With the multiline option the anchors apply to each line, so the heading must be alone
        // on its line; the word inside a longer label does not count.
        const QStringList saidas = doRelatorio.filter(QRegularExpression(QStringLiteral("^SAÍDAS$"),
                                                                         QRegularExpression::MultilineOption));
        ASSERT_EQ(saidas.size(), 1) << titulo.toStdString();
        const QString& pagina = saidas.front();
        EXPECT_FALSE(pagina.contains(QStringLiteral("ENTRADAS"))) << pagina.toStdString();
        EXPECT_FALSE(pagina.contains(QStringLiteral("DÉBITO DO IMPOSTO"))) << pagina.toStdString();
        for (const QString& bloco : {QStringLiteral("Empresa:"), QStringLiteral("CNPJ:"), QStringLiteral("Inscrição Estadual:"),
                                     QStringLiteral("Período:"), QStringLiteral("Livro:"), QStringLiteral("QUORVEL Software")})
            EXPECT_TRUE(pagina.contains(bloco)) << bloco.toStdString();
        // Its sheet follows the entries summary's.
        const int n = int(paginas.indexOf(pagina));
        // n is the page's place in the whole PDF, not within its report, so the sheet is 99 + n
        // for the IPI pages as well.
        EXPECT_TRUE(pagina.contains(linha(QStringLiteral("Folha:"), QString::number(99 + n).rightJustified(3, '0'))));
        // If the summary were the very first page, value(-1) would give an empty string and this
        // check would fail.
        EXPECT_TRUE(paginas.value(n - 1).contains(QStringLiteral("ENTRADAS")));
    }

    // Every IPI column's subtotals on the lines of its code groups.
    const QStringList ipi = paginas.filter(QStringLiteral("Registro de Apuração do IPI"));
    struct Resumo {
        const char* sql;
        QString pagina;
        const char* grupos[3];
    };
    // The order of the groups must match sufixos below: 1.00 and 5.00 go with _dentro, 2.00 and
    // 6.00 with _fora, 3.00 and 7.00 with _exterior.
    const Resumo resumos[] = {
        {"LivroResumoCFOPEntradas", ipi.filter(QStringLiteral("ENTRADAS")).value(0), {"1.00", "2.00", "3.00"}},
        {"LivroResumoCFOPSaidas", ipi.filter(QStringLiteral("SAÍDAS")).value(0), {"5.00", "6.00", "7.00"}},
    };
    for (const Resumo& r : resumos) {
        db::Query q(base());
        q.setSql(sql::texto(r.sql));
        const apuracao::LinhaApuracao l = linhaDe(2);
        q.paramByName("DATA_INICIAL").setAsDateTime(l.dataInicial);
        q.paramByName("DATA_FINAL").setAsDateTime(l.dataFinal);
        q.paramByName("CODIGO_EMPRESA").setAsInteger(1);
        q.open();
        // Without a row there would be no subtotals to compare, so the test stops before reading
        // fields.
        ASSERT_FALSE(q.isEmpty());
        const char* sufixos[] = {"_dentro", "_fora", "_exterior"};
        for (int g = 0; g < 3; ++g) {
            // The pattern starts at the group's code, and ".*" skips its label without leaving the
            // line. The five amounts are then added in the printed order of the columns, parted by
            // white space, so a missing or swapped subtotal breaks the match.
            QString esperado = QRegularExpression::escape(QString::fromLatin1(r.grupos[g])) + QStringLiteral(".*");
            db::Currency soma;
            for (const char* coluna : {"valor_contabil", "base_calculo_ipi", "valor_ipi", "valor_ipi_isentas", "valor_ipi_outras"}) {
                // The column and the group's suffix make the field name: valor_ipi with _fora
                // reads valor_ipi_fora.
                const db::Field& f = q.fieldByName(std::string(coluna) + sufixos[g]);
                soma = soma + f.asCurrency();
                esperado += QStringLiteral("\\s+") +
                            QRegularExpression::escape(QString::fromStdString(db::formatFloat(",0.00", f.asCurrency())));
            }
            // A group of zeros could match a line of "0,00" without proving anything, so at least
            // one of its amounts must be above zero.
            EXPECT_GT(soma, db::Currency()) << r.sql << sufixos[g];
            EXPECT_TRUE(r.pagina.contains(QRegularExpression(esperado))) << esperado.toStdString() << "\n"
                                                                         << r.pagina.toStdString();
        }
    }
}

}
}

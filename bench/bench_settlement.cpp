// Drives the settlement's windows on a month of the volume generator as a user does, timing
// one heavy step per run (so that each run's peak memory is that step's):
//   bench_settlement CONNINFO ID_APURACAO_ICMS STEP
//   janela   "&Altera" on the settlement in the list until the detail window shows its first
//            page, then each page of items shown in turn ("Débitos", "Créditos") until its
//            first rows are painted and then its footer, and "Fechamento" with the
//            settlement summary
//   apurar   "&Apurar" in the detail window
//   fechar   "Fechar" (the closing) in the detail window, after the computation; the period
//            is reopened after the figure
//   livro    the settlement book of the closed period to a PDF file (OUT_PDF, argument 4),
//            every register, after the computation and the closing; reopened after
//   gia, sintegra, dime, dma, dief, pgvat  that declaration file of the month (OUT_FILE,
//            argument 4), through the settlement's tab and the writer's window, after the
//            computation and the closing; reopened after
//   parcial  a partial settlement of the first ten days, new, computed ("&Apurar" of its window);
//            it stays in the database
// The module runs as the host loads it (start-up, DBSync on this program's connection), with
// the dialog service that answers for the user (the default button of every question) and
// types the payment data and the book's options as the demo road does.
// Prints one line per figure, "NAME: S s ...", and last the program's peak resident memory.

#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "module/script_demo_pagamentos.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "settlement/apuracao_icms_ipi_livro.hpp"
#include "shell/state_registration.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <libpq-fe.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void figura(const std::string& name, double seconds, const std::string& more = {})
{
    std::printf("%s: %.3f s%s%s, peak resident memory %ld kB\n", name.c_str(), seconds, more.empty() ? "" : ", ",
                more.c_str(), peakKb());
    std::fflush(stdout);
}

// A declaration of the settlement's tab: its path, its button, the writer window's button that
// writes the file (none: the tab's button writes it), the figure's name.
struct Declaracao {
    QLineEdit* caminho;
    QPushButton* gerar;
    const char* gerarNaJanela;
    const char* figura;
};

const Declaracao* declaracao(settlement::TF_ApuracaoIcmsIPIDetalhe& j, const std::string& step)
{
    static std::map<std::string, Declaracao> todas;
    todas = {{"gia", {j.EdtSalvarEmGIA, j.b_GerarArquivoGIA, "B_Imprime", "GIA file"}},
             {"sintegra", {j.EdtSalvarEmSintegra, j.SpeedButton12, "B_Visualiza", "Sintegra file"}},
             {"dime", {j.EdtSalvarEmDIME, j.b_GerarArquivoDIME, "B_Visualiza", "DIME file"}},
             {"dma", {j.EdtSalvarEmDma, j.b_GerarArquivoDMA, nullptr, "DMA file"}},
             {"dief", {j.edtSalvarEmDIEF, j.b_GerarArquivoDIEF, "B_Visualiza", "DIEF file"}},
             {"pgvat", {j.EdtSalvarEmPGVAT, j.b_GerarArquivoPGVAT, "B_Imprime", "PGVAT file"}}};
    const auto it = todas.find(step);
    return it == todas.end() ? nullptr : &it->second;
}

// Until the grid has rows (or the wait is long): what the user sees first.
int rowsShown(ui::DataGrid& grid)
{
    QApplication::processEvents();
    return grid.dataModel().rowCount();
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s CONNINFO ID_APURACAO_ICMS janela|apurar|fechar|livro|gia|sintegra|dime|dma|dief|pgvat|parcial [OUT_FILE]\n",
                     argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The participants' registrations are checked as in the writers: by the check library built
    // with the module, from its own folder.
    shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_DIR));
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    const int id = std::atoi(argv[2]);
    const std::string step = argv[3];
    int status = 0;
    std::string failure;
    {
        ui::ScopedTestDialogs user;
        shell::CarregaModulo();
        shell::DBSync(conn);
        ui::setExceptionHandler([&failure](const std::exception& error) { failure = error.what(); });
        try {
            auto* lista = new settlement::TF_ApuracaoIcmsIPI(&ui::Application::owner());
            lista->show();
            QApplication::processEvents();
            settlement::TF_ApuracaoIcmsIPIDetalhe& janela = *settlement::F_ApuracaoIcmsIPIDetalhe;
            PGresult* linha = PQexec(conn, ("SELECT codigo_empresa FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " +
                                            std::to_string(id)).c_str());
            const int empresa = PQntuples(linha) == 1 ? std::atoi(PQgetvalue(linha, 0, 0)) : 0;
            PQclear(linha);
            if (!lista->QryEmpresa.locate("codigo_empresa", {db::Variant(empresa)}) ||
                !lista->MainTable.locate("id_apuracao_icms", {db::Variant(id)}))
                throw std::runtime_error("the settlement is not in the list");
            const Clock::time_point start = Clock::now();
            user->onModal([&](QWidget&) {
                janela.show();
                if (step == "janela") {
                    QApplication::processEvents();
                    figura("detail window, first page shown", since(start),
                           "page \"" + janela.PageControl1->tabText(janela.PageControl1->currentIndex()).toStdString() +
                               "\"");
                    // Each page's time starts with the click on its tab, which asks the server
                    // for its rows; the first rows are shown when the grid has painted them, the
                    // footer and the column sums follow.
                    const auto pagina = [&](QWidget* aba, ui::DataGrid& grade, const std::string& nome) {
                        const Clock::time_point t = Clock::now();
                        janela.PageControl1->setCurrentWidget(aba);
                        grade.viewport()->grab();
                        figura(nome + ", first rows shown", since(t),
                               std::to_string(grade.dataModel().rowCount()) + " rows shown");
                        QApplication::processEvents();
                        grade.footerText(1);
                        figura(nome + ", footer and column sums", since(t));
                    };
                    pagina(janela.TabSheet2, *janela.cxGrid1DBBandedTableView1, "page \"Débitos\" (exit items)");
                    pagina(janela.TabSheet3, *janela.cxGridDBBandedTableView1, "page \"Créditos\" (entry items)");
                    Clock::time_point page = Clock::now();
                    janela.PageControl1->setCurrentWidget(janela.TabSheet4);
                    QApplication::processEvents();
                    figura("page \"Fechamento\" (settlement summary)", since(page));
                } else if (step == "apurar") {
                    const Clock::time_point t = Clock::now();
                    janela.btnApurar->click();
                    figura("\"&Apurar\"", since(t));
                } else if (step == "fechar") {
                    janela.btnApurar->click();
                    shell::script::CompletaPagamentos(janela);
                    const Clock::time_point t = Clock::now();
                    janela.btnReabrir->click();
                    figura("closing (\"" + janela.btnReabrir->text().toStdString() + "\" now)", since(t));
                    // Open again for the next run.
                    if (janela.btnReabrir->text() == QStringLiteral("Reabrir"))
                        janela.btnReabrir->click();
                } else if (step == "livro") {
                    janela.btnApurar->click();
                    shell::script::CompletaPagamentos(janela);
                    janela.btnReabrir->click();
                    const QString pdf = QString::fromLocal8Bit(argc > 4 ? argv[4] : "livro.pdf");
                    user->onModal([&](QWidget& w) {
                        auto& livro = static_cast<settlement::TF_Apuracao_icms_ipi&>(w);
                        shell::script::PreparaLivroCompleto(livro, *user, pdf);
                        const Clock::time_point t = Clock::now();
                        livro.B_Imprime->click();
                        figura("settlement book to PDF", since(t),
                               std::to_string(livro.relatoriosProduzidos()) + " registers");
                        return ui::ModalResult::Ok;
                    });
                    janela.btnImprimirApuracao->click();
                    if (janela.btnReabrir->text() == QStringLiteral("Reabrir"))
                        janela.btnReabrir->click();
                } else if (const Declaracao* d = declaracao(janela, step)) {
                    // The declaration of the closed month, through the settlement's tab and, for
                    // most, the writer's window, as the demo road writes it; reopened after.
                    janela.btnApurar->click();
                    shell::script::CompletaPagamentos(janela);
                    janela.btnReabrir->click();
                    d->caminho->setText(QString::fromLocal8Bit(argc > 4 ? argv[4] : (step + ".txt").c_str()));
                    const auto gera = [&](QAbstractButton& botao) {
                        const Clock::time_point t = Clock::now();
                        botao.click();
                        figura(d->figura, since(t));
                    };
                    if (d->gerarNaJanela)
                        user->onModal([&](QWidget& escritor) {
                            if (auto* tipo5475 = step == "sintegra"
                                                     ? escritor.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))
                                                     : nullptr)
                                tipo5475->setChecked(true);
                            auto* gerar = escritor.findChild<QToolButton*>(QString::fromLatin1(d->gerarNaJanela));
                            if (!gerar)
                                throw std::runtime_error("the writer's window has no " + std::string(d->gerarNaJanela));
                            gera(*gerar);
                            return ui::ModalResult::Ok;
                        });
                    if (d->gerarNaJanela)
                        d->gerar->click();
                    else
                        gera(*d->gerar);
                    if (janela.btnReabrir->text() == QStringLiteral("Reabrir"))
                        janela.btnReabrir->click();
                } else if (step == "parcial") {
                    janela.PageControl1->setCurrentWidget(janela.TabApuracaoParcial);
                    const db::DateTime inicio = janela.MainTable->fieldByName("data_inicial").asDateTime();
                    user->onModal([&](QWidget& w) {
                        auto& parcial = static_cast<settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
                        parcial.show();
                        db::Query& linha = *janela.Q_ApuracaoParcial;
                        linha.fieldByName("data_inicial").setAsDateTime(inicio);
                        linha.fieldByName("data_final").setAsDateTime(db::DateTime(inicio.days() + 9));
                        shell::script::CompletaPagamentosParcial(parcial, linha);
                        const Clock::time_point t = Clock::now();
                        parcial.btnApurar->click();
                        figura("partial settlement computed", since(t));
                        // The state rows the computation made take their payment data, which the
                        // window asks for as it closes.
                        ui::guarded([&] { shell::script::CompletaPagamentosParcial(parcial, linha); });
                        return ui::ModalResult::Ok;
                    });
                    janela.B_IncluiApuracaoParcial->click();
                }
                janela.hide();
                return ui::ModalResult::Cancel;
            });
            lista->B_AlteraClick();
            delete lista;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            std::fprintf(stderr, "bench_settlement %s: %s\n", step.c_str(), failure.c_str());
            status = 1;
        }
        for (const auto& message : user->messages())
            std::printf("message: %s\n", message.text.toStdString().c_str());
        shell::LibExit();
    }
    ui::Application::shutdown();
    PQfinish(conn);
    return status;
}

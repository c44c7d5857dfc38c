/*
 * Lists recorded accounting inconsistencies in a read-only grid and prints them. Two queries run
 * the same statement: one feeds the grid through its data source, the other feeds the report. The
 * code that creates the window opens the grid's query, while B_ImprimeClick opens and closes the
 * report's query itself. FormCreate prepares the company and period texts once, and
 * RelatorioBeforePrint passes them to the report.
 */
#include "shell/inconsistencia_contabil.hpp"

#include "platform/db/format.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/company.hpp"
#include "shell/installation_settings.hpp"
#include "shell/server_info.hpp"

#include <QAction>
#include <QKeySequence>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {

// Carries the description twice: the grid shows the 250-character DESCRICAO, while the report
// prints the full DESCRICAO_ERRO that comes with i.*.
constexpr const char* sqlInconsistencias = "select i.*, substr(i.descricao_erro, 1, 250) descricao"
                                           " from telva_fis.inconsistencia_contabilizacao i"
                                           " order by i.data, i.especie";

}

// The data source and the report are built on the queries, so each query must stay declared before
// its user in the class: members are initialized in declaration order, not in the order written
// here.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : ui::Form(owner)
    , Q_Inconsistencia(sqlInconsistencias)
    , DS_Inconsistencia(&Q_Inconsistencia)
    , Q_Relatorio(sqlInconsistencias)
    , Relatorio(Q_Relatorio)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    resize(820, 420);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Imprime = new QToolButton(ToolBar1);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setText(QStringLiteral("&Imprime"));
    ToolBar1->addWidget(B_Imprime);
    // The framework's single window closes with "&Sair" and Esc; this one, below the
    // framework, has them of its own.
    B_Sair = new QToolButton(ToolBar1);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setText(QStringLiteral("&Sair"));
    B_Sair->setToolTip(QStringLiteral("Fechar a tela"));
    ToolBar1->addWidget(B_Sair);
    Sair1 = new QAction(QStringLiteral("&Sair"), this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Esc works whichever widget of the window has the focus.
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);

    cxGrid1 = new ui::DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setColumns({
        {.fieldName = "CODIGO_EMPRESA", .caption = "Empresa", .width = 70, .footer = ui::FooterKind::Count,
         .footerFormat = "Total:,0"},
        {.fieldName = "DATA", .caption = "Data", .width = 80},
        {.fieldName = "CHAVE", .caption = "Chave", .width = 120},
        {.fieldName = "ESPECIE", .caption = "Espécie", .width = 70},
        {.fieldName = "DOCUMENTO", .caption = "Documento", .width = 90},
        {.fieldName = "DESCRICAO", .caption = "Descrição", .width = 360},
    });
    cxGrid1->setFooterVisible(true);
    cxGrid1->setDataSource(&DS_Inconsistencia);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(cxGrid1, 1);

    Relatorio.relatorio().beforePrint = [this](report::Report&) { RelatorioBeforePrint(); };
    connect(B_Imprime, &QToolButton::clicked, this, ui::guard([this] { B_ImprimeClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    // Goes through the button rather than calling B_SairClick, so Esc has no effect while the
    // button is disabled.
    connect(Sair1, &QAction::triggered, this, ui::guard([this] { B_Sair->click(); }));

    // Last, after all widgets and connections exist.
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toInt64());
    // The date comes from the server, so a wrong workstation clock does not reach the printed
    // period.
    const std::string hoje = db::dateToString(DataHoraServidor());
    sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.setEmpresa(QString::fromStdString(sEmpresaContabil));
    Relatorio.setPeriodo(QString::fromStdString(sPeriodoContabil));
    Relatorio.setProduto(QString::fromStdString(NomeProduto()));
}

void TF_ProcessarContabilizacaoInconsistencia::B_SairClick()
{
    close();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The page size is set before the dialog, so it opens with A4. A cancel returns before the
    // report's query is touched.
    if (!ui::dialogs().printDialog(printer))
        return;
    // Closing first forces a new read, so each printout has the rows as they are now. The separate
    // query leaves the grid's current row alone.
    Q_Relatorio.close();
    Q_Relatorio.open();
    report::Report& relatorio = Relatorio.relatorio();
    relatorio.reset();
    relatorio.print(printer);
    // The rows are not needed again until the next printout, which reopens the query.
    Q_Relatorio.close();
}

}

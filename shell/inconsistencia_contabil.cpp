#include "shell/inconsistencia_contabil.hpp"

#include "platform/db/format.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/company.hpp"
#include "shell/server_info.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {

struct Coluna {
    const char* field;
    const char* caption;
};

constexpr Coluna colunas[] = {
    {"CODIGO_EMPRESA", "Empresa"},
    {"DATA", "Data"},
    {"CHAVE", "Chave"},
    {"ESPECIE", "Espécie"},
    {"DOCUMENTO", "Documento"},
    {"DESCRICAO", "Descrição"},
};

}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : ui::Form(owner)
    , Q_Inconsistencia("select i.*, substr(i.descricao_erro, 1, 250) descricao"
                       " from telva_fis.inconsistencia_contabilizacao i"
                       " order by i.data, i.especie")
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

    cxGrid1 = new QTableWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumnCount(int(std::size(colunas)));
    QStringList captions;
    for (const Coluna& coluna : colunas)
        captions << QString::fromUtf8(coluna.caption);
    cxGrid1->setHorizontalHeaderLabels(captions);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->horizontalHeader()->setStretchLastSection(true);

    cxGrid1Total = new QLabel(this);
    cxGrid1Total->setObjectName(QStringLiteral("cxGrid1Total"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(cxGrid1Total);

    Q_Inconsistencia.afterOpen = [this](db::Query&) { Q_InconsistenciaAfterOpen(); };
    connect(B_Imprime, &QToolButton::clicked, this, ui::guard([this] { B_ImprimeClick(); }));

    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const std::string hoje = db::dateToString(DataHoraServidor());
    sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::Q_InconsistenciaAfterOpen()
{
    cxGrid1->setRowCount(0);
    int row = 0;
    for (Q_Inconsistencia.first(); !Q_Inconsistencia.eof(); Q_Inconsistencia.next(), ++row) {
        cxGrid1->insertRow(row);
        for (int column = 0; column < int(std::size(colunas)); ++column)
            cxGrid1->setItem(row, column, new QTableWidgetItem(QString::fromStdString(
                                              Q_Inconsistencia.fieldByName(colunas[column].field).asString())));
    }
    Q_Inconsistencia.first();
    cxGrid1->resizeColumnsToContents();
    cxGrid1Total->setText(QString::fromStdString(db::formatFloat("Total:,0", double(row))));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.pplbEmpresa = QString::fromStdString(sEmpresaContabil);
    Relatorio.pplbPeriodo = QString::fromStdString(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!ui::dialogs().printDialog(printer))
        return;

    Relatorio.emissao = QString::fromStdString(db::dateToString(DataHoraServidor()));
    Relatorio.linhas.clear();
    const db::Bookmark here = Q_Inconsistencia.bookmark();
    for (Q_Inconsistencia.first(); !Q_Inconsistencia.eof(); Q_Inconsistencia.next()) {
        auto text = [&](const char* field) {
            return QString::fromStdString(Q_Inconsistencia.fieldByName(field).asString());
        };
        Relatorio.linhas.push_back({text("CODIGO_EMPRESA"), text("DATA"), text("CHAVE"), text("ESPECIE"),
                                    text("DOCUMENTO"), text("DESCRICAO_ERRO")});
    }
    if (!here.isNull())
        Q_Inconsistencia.gotoBookmark(here);
    RelatorioBeforePrint();
    Relatorio.imprime(printer);
}

}

/*
 * Lists the settlement periods of one company and hands them to the detail window, which edits the
 * same MainTable. Choosing a company moves QryEmpresa; its scroll handler then closes and reopens
 * MainTable, whose before-open handler puts the company key into the query. The current row of
 * QryEmpresa is thus the one source of the company shown, and the box merely follows it.
 * FormCreate, called last in the constructor, opens the companies and creates the detail window,
 * so the queries and their handlers must be ready by then.
 */
#include "settlement/apuracao_icms_ipi.hpp"

#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/exception_hook.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "shell/data_base.hpp"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace settlement {

QPointer<TF_ApuracaoIcmsIPI> F_ApuracaoIcmsIPI;

namespace {

// The separator that stands before a button of the tool bar.
QAction* divisorAntes(QToolBar& bar, QToolButton& button)
{
    QAction* anterior = nullptr;
    for (QAction* action : bar.actions()) {
        // Only the direct neighbour counts: in "A, separator, button" the separator is returned,
        // in "A, button" the result is null and the caller hides nothing.
        if (bar.widgetForAction(action) == &button)
            return anterior && anterior->isSeparator() ? anterior : nullptr;
        anterior = action;
    }
    return nullptr;
}

}

TF_ApuracaoIcmsIPI::TF_ApuracaoIcmsIPI(QWidget* owner)
    : framework::TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPI"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI"));
    resize(900, 560);

    pnlEmpresa = new QWidget(this);
    pnlEmpresa->setObjectName(QStringLiteral("pnlEmpresa"));
    auto* linha = new QHBoxLayout(pnlEmpresa);
    linha->setContentsMargins(4, 4, 4, 4);
    lblEmpresa = new QLabel(QStringLiteral("Empresa"), pnlEmpresa);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    cmbEmpresa = new ui::DBLookupComboBox(pnlEmpresa);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    // The key is what the box keeps as item data; mostraEmpresaAtual searches it and
    // selecionaEmpresa reads it, both as text.
    cmbEmpresa->setKeyField(QStringLiteral("codigo_empresa"));
    cmbEmpresa->setListFields(QStringLiteral("razao_social"));
    cmbEmpresa->setListSource(&DsEmpresa);
    cmbEmpresa->setMinimumWidth(520);
    linha->addWidget(lblEmpresa);
    linha->addWidget(cmbEmpresa, 1);
    conteudo().addWidget(pnlEmpresa);

    cxGrid1DBTableView1 = new ui::DataGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(&DS_MainTable);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setColumns({
        {.fieldName = "id_apuracao_icms", .caption = QStringLiteral("Código"), .width = 80},
        {.fieldName = "versao_efd", .caption = QStringLiteral("Versão EFD"), .width = 80},
        {.fieldName = "data_inicial", .caption = QStringLiteral("Data Inicial"), .width = 100,
         .displayFormat = "dd/mm/yyyy"},
        {.fieldName = "data_final", .caption = QStringLiteral("Data Final"), .width = 100,
         .displayFormat = "dd/mm/yyyy"},
        {.fieldName = "data_fechamento", .caption = QStringLiteral("Data Fechamento"), .width = 140},
        {.fieldName = "usuario_fechamento", .caption = QStringLiteral("Usuário Fechamento"), .width = 160},
    });
    conteudo().addWidget(cxGrid1DBTableView1, 1);
    cxGridTV = cxGrid1DBTableView1;

    framework::defineBotaoVisivel(*B_Localiza, false);
    framework::defineBotaoVisivel(*B_Filtro, false);
    framework::defineBotaoVisivel(*B_Print, false);
    if (QAction* divisor = divisorAntes(*ToolBar1, *B_Sair))
        divisor->setVisible(false);
    Filtro1->setVisible(false);
    Imprime1->setVisible(false);

    QryEmpresa.setDatabaseName(shell::DataBaseName);
    QryEmpresa.setSql(sql::QryEmpresa());
    // Set before FormCreate opens QryEmpresa, because this handler is what loads MainTable for the
    // company reached.
    QryEmpresa.afterScroll = [this](db::Query& q) { QryEmpresaAfterScroll(q); };

    MainTable.setSql(sql::MainTable());
    UPD_MainTable.insertSql().setText(sql::MainTableInsert());
    UPD_MainTable.modifySql().setText(sql::MainTableModify());
    UPD_MainTable.deleteSql().setText(sql::MainTableDelete());
    // Every opening of the list passes through here, so the company key is taken afresh each time
    // and no caller has to set it.
    MainTable.beforeOpen = [this](db::Query& q) { MainTableBeforeOpen(q); };
    MainTable.onNewRecord = [this](db::Query& q) { MainTableNewRecord(q); };
    MainTable.afterInsert = [this](db::Query& q) { MainTableAfterInsert(q); };
    MainTable.beforePost = [this](db::Query& q) { MainTableBeforePost(q); };
    MainTable.beforeDelete = [this](db::Query& q) { MainTableBeforeDelete(q); };

    connect(B_Novo, &QToolButton::clicked, this, ui::guard([this] { B_NovoClick(); }));
    // The double-click presses the button instead of calling B_AlteraClick, so it does nothing
    // while B_Altera is disabled.
    connect(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this,
            ui::guard([this] { B_Altera->click(); }));
    // QComboBox emits activated only for a choice by the user. The setCurrentIndex in
    // mostraEmpresaAtual therefore does not come back here and move QryEmpresa again.
    connect(cmbEmpresa, &QComboBox::activated, this, ui::guard([this](int index) { selecionaEmpresa(index); }));

    // A virtual call in a constructor cannot reach an override in a derived class; the qualified
    // name makes that plain.
    TF_ApuracaoIcmsIPI::FormCreate();
}

TF_ApuracaoIcmsIPI::~TF_ApuracaoIcmsIPI()
{
    // The detail window edits MainTable and goes first.
    delete F_ApuracaoIcmsIPIDetalhe.data();
}

void TF_ApuracaoIcmsIPI::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    QryEmpresa.close();
    QryEmpresa.open();
    // The detail window binds to the list it opens over, which is this one from now on.
    F_ApuracaoIcmsIPI = this;
    F_ApuracaoIcmsIPIDetalhe = new TF_ApuracaoIcmsIPIDetalhe(this);
    F_ApuracaoIcmsIPIDetalhe->ligaLista(QryEmpresa, DsEmpresa, DS_MainTable);
}

void TF_ApuracaoIcmsIPI::FormShow()
{
    TF_EntryGrid5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    mostraEmpresaAtual();
}

void TF_ApuracaoIcmsIPI::mostraEmpresaAtual()
{
    // The box has no field of its own: it shows the company that QryEmpresa stands on.
    if (QryEmpresa.active() && !QryEmpresa.isEmpty())
        cmbEmpresa->setCurrentIndex(
            cmbEmpresa->findData(QString::fromStdString(QryEmpresa.fieldByName("codigo_empresa").asString())));
}

void TF_ApuracaoIcmsIPI::selecionaEmpresa(int index)
{
    // An entry without a key leaves the company as it is. Otherwise locate moves QryEmpresa, and
    // the reload of the list follows from its scroll handler, not from here.
    const QString key = cmbEmpresa->itemData(index).toString();
    if (!key.isEmpty() && QryEmpresa.active())
        QryEmpresa.locate("codigo_empresa", {db::Variant(key.toStdString())});
}

void TF_ApuracaoIcmsIPI::MainTableBeforeOpen(db::Query& DataSet)
{
    // Without a current company the parameter is made null, so the query does not keep the key of
    // the company used before.
    db::Param& empresa = DataSet.paramByName("codigo_empresa");
    if (QryEmpresa.active() && !QryEmpresa.isEmpty())
        empresa.setAsInteger(QryEmpresa.fieldByName("codigo_empresa").asInteger());
    else
        empresa.clear();
}

void TF_ApuracaoIcmsIPI::QryEmpresaAfterScroll(db::Query& DataSet)
{
    mostraEmpresaAtual();
    // If the rows loaded already belong to the company reached, the list stays open and keeps its
    // current row. An empty list is always reloaded, since it has no row whose company could be
    // compared.
    if (MainTable.active() && !MainTable.isEmpty() &&
        MainTable.fieldByName("codigo_empresa").asInteger() == DataSet.fieldByName("codigo_empresa").asInteger())
        return;
    MainTable.close();
    MainTable.open();
}

void TF_ApuracaoIcmsIPI::B_NovoClick()
{
    // The detail window is modal, so the reload below runs after the user has finished with it and
    // reads the list with the new period.
    F_ApuracaoIcmsIPIDetalhe->NovoRegistro(MainTable);
    // What B_Localiza does; the button itself is hidden from the tool bar and takes no click.
    B_LocalizaClick();
}

void TF_ApuracaoIcmsIPI::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    // No reload as in B_NovoClick: the window edits this same MainTable, so the changed row is
    // already in the list.
    F_ApuracaoIcmsIPIDetalhe->AlteraRegistro(MainTable);
}

void TF_ApuracaoIcmsIPI::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_ApuracaoIcmsIPIDetalhe->ExcluiRegistro(MainTable);
}

void TF_ApuracaoIcmsIPI::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.close();
    MainTable.open();
}

void TF_ApuracaoIcmsIPI::MainTableAfterPost(db::Query& DataSet)
{
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    // Null until FormCreate has created the window and again once it is destroyed.
    if (!F_ApuracaoIcmsIPIDetalhe)
        return;
    db::Query* resumoSt = F_ApuracaoIcmsIPIDetalhe->Q_ResumoIcmsST;
    // Posting the ICMS-ST row is what writes the payment data typed on its panel, within the
    // caller's transaction if one is open. A row that is not being edited has nothing to write and
    // is skipped.
    if (resumoSt && resumoSt->active() && !resumoSt->isEmpty() &&
        (resumoSt->state() == db::DataSetState::Edit || resumoSt->state() == db::DataSetState::Insert))
        resumoSt->post();
}

}

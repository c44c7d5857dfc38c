// Binding to the list, the wiring of the handlers, and the handlers of the header, the
// tool bar and the page "Parâmetros".

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/detalhe_controles.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "framework/tecla_f3.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_control.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/lookup.hpp"
#include "shell/text/date_routines.hpp"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace settlement {

using namespace detalhe;

// Keeps only the addresses of the list's query and sources, so they must outlive their use here.
// The overload that takes a widget finds the list and ends in this one.
void TF_ApuracaoIcmsIPIDetalhe::ligaLista(db::Query& qryEmpresa, db::DataSource& dsEmpresa, db::DataSource& dsMainTable)
{
    m_empresa = &qryEmpresa;
    m_dsEmpresa = &dsEmpresa;
    m_dsLinha = &dsMainTable;
    MainTable = dsMainTable.dataSet();
    // findChildren walks the whole widget tree, so controls nested in pages and panels are bound
    // too.
    for (QWidget* widget : findChildren<QWidget*>()) {
        auto* control = dynamic_cast<ui::DataControl*>(widget);
        if (!control)
            continue;
        // The dynamic property decides the source. A control carrying both properties gets the
        // settlement row, because that test comes first; a control with neither keeps the source
        // it has.
        if (widget->property("campoLinha").isValid())
            control->setDataSource(m_dsLinha);
        else if (widget->property("campoEmpresa").isValid())
            control->setDataSource(m_dsEmpresa);
    }
}

// Connects the controls to their handlers. Each signal handler goes through ui::guard. The radio
// groups must already have their items, since the loops connect the buttons that exist at this
// moment.
void TF_ApuracaoIcmsIPIDetalhe::ligaEventos()
{
    connect(btnApurar, &QPushButton::clicked, this, ui::guard([this] { btnApurarClick(); }));
    connect(btnReabrir, &QPushButton::clicked, this, ui::guard([this] { btnReabrirClick(); }));
    connect(b_entidade, &QToolButton::clicked, this, ui::guard([this] { b_entidadeClick(); }));
    // clicked comes from the user's action and not from setChecked, so loading a row into the box
    // does not run the handler.
    connect(chkGeraBlocoK, &QCheckBox::clicked, this, ui::guard([this] { chkGeraBlocoKClick(); }));
    for (int i = 0; i < rdgBlocoKCompleto->items().size(); ++i)
        connect(rdgBlocoKCompleto->button(i), &QAbstractButton::clicked, this,
                ui::guard([this] { rdgBlocoKCompletoClick(); }));
    for (int i = 0; i < rgpAtividade->items().size(); ++i)
        connect(rgpAtividade->button(i), &QAbstractButton::clicked, this, ui::guard([this] { rgpAtividadeClick(); }));
    for (ui::DBCheckBox* box : {CK_DevolucaoSaidaDebito_e110, CK_DevolucaoSaidaCredito_e110})
        connect(box, &QCheckBox::clicked, this, ui::guard([this] { ajustaCreditoPresumido(); }));
    // For the closing page the summaries are opened and their tabs chosen first; the general page
    // handler then runs for this page as for the others.
    connect(PageControl1, &QTabWidget::currentChanged, this, ui::guard([this](int) {
                if (PageControl1->currentWidget() == TabSheet4)
                    TabSheet4Show();
                PageControl1Change();
            }));
    connect(pgDebitos, &QTabWidget::currentChanged, this, ui::guard([this](int) { pgDebitosChange(); }));
    connect(PageControlEntradas, &QTabWidget::currentChanged, this,
            ui::guard([this](int) { PageControlEntradasChange(); }));
    framework::pesquisaComF3(*edtEscritorioContabilidade, *b_entidade);

    // Entering the date box is caught by eventFilter, leaving it by the exit handler set below.
    dtpDataInicial->installEventFilter(this);
    defineOnExit(*dtpDataInicial, [this](QWidget&) { dtpDataInicialExit(); });
    // The ICMS due date shares the exit handler of the initial date, so leaving it also applies
    // the final-date rule and may reload the screen.
    defineOnExit(*ddeDataVencimentoIcms, [this](QWidget&) { dtpDataInicialExit(); });
    defineOnExit(*DBDateEdit1, [this](QWidget&) { DBDateEdit1Exit(); });
    defineOnExit(*DBDateEdit2, [this](QWidget&) { DBDateEdit2Exit(); });
    defineOnExit(*edtEscritorioContabilidade, [this](QWidget&) { edtEscritorioContabilidadeExit(); });
}

// Only watches for the focus reaching the initial date; the event itself is not consumed here, and
// the base class decides the result.
bool TF_ApuracaoIcmsIPIDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dtpDataInicial && event->type() == QEvent::FocusIn)
        ui::guarded([this] { dtpDataInicialEnter(); });
    return framework::TF_DetailGrid5::eventFilter(watched, event);
}

void TF_ApuracaoIcmsIPIDetalhe::B_NovoClick()
{
    // The base saves, inserts (the list's new-period rule and defaults run) and shows the row
    // again. The dates stay those the rule chose: the server's month would be a month the
    // rule may just have found taken.
    framework::TF_DetailGrid5::B_NovoClick();
    db::Query& row = linha();
    // The base may come back without a row in edit, in which case the fields must not be touched.
    if (row.editing()) {
        row.fieldByName("id_entidade_escritorio").clear();
        row.fieldByName("nome").clear();
        row.fieldByName("atividade_preponderante").clear();
    }
}

// Pending item rows are posted before the base saves. gravaItensEmEdicao leaves those rows in edit
// again.
void TF_ApuracaoIcmsIPIDetalhe::B_GravaClick()
{
    gravaItensEmEdicao();
    framework::TF_DetailGrid5::B_GravaClick();
}

void TF_ApuracaoIcmsIPIDetalhe::dtpDataInicialEnter()
{
    // Before ligaLista has run there is no row to read, so entering the box then does nothing.
    if (MainTable)
        OldDataInicial = QString::fromStdString(linha().fieldByName("data_inicial").asString());
}

void TF_ApuracaoIcmsIPIDetalhe::dtpDataInicialExit()
{
    db::Query& row = linha();
    OldDataInicial = QString::fromStdString(row.fieldByName("data_inicial").asString());
    if (row.fieldByName("data_inicial").isNull())
        return;
    // Unless the setting is exactly "1", the final date is derived from the initial one and
    // overwrites what was typed there. A row that is only being browsed is not changed.
    if (shell::LeConfiguracao("permite_alt_periodo_apuracao").toString() != "1" && row.editing())
        row.fieldByName("data_final").setAsDateTime(shell::UltimoDiaMes(row.fieldByName("data_inicial").asDateTime()));
    // A row being inserted reloads the screen whatever the two date texts hold.
    if (OldDataInicial != NewDataInicial || row.state() == db::DataSetState::Insert)
        CarregaTela();
}

// Lets the user pick the accounting office through the global search. Nothing is written until a
// value comes back, so a cancelled search does not put the row into edit.
void TF_ApuracaoIcmsIPIDetalhe::b_entidadeClick()
{
    edtEscritorioContabilidade->setFocus();
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(
        QString::fromStdString(sql::texto("PesquisaEscritorioContabilidade")).trimmed(),
        1, 3, 3, framework::pgWordSearch, QString());
    if (valor.isNull() || valor.isEmpty())
        return;
    db::Query& row = linha();
    // A browsed row has to enter edit before its fields can be set.
    if (!row.editing())
        row.edit();
    row.fieldByName("id_entidade_escritorio").setValue(valor);
    row.fieldByName("nome").setAsString(ObterNomeEntidade(valor.toInt()).toStdString());
}

// Checks the typed office code and fetches its name. An empty box is accepted and leaves the name
// as it was; the number is checked even when the row is not being edited, but the name is written
// only in edit.
void TF_ApuracaoIcmsIPIDetalhe::edtEscritorioContabilidadeExit()
{
    const QString texto = edtEscritorioContabilidade->text().trimmed();
    if (texto.isEmpty())
        return;
    bool inteiro = false;
    // toInt fails for text such as "12a" and also for a number too large for an int, so both end
    // in the conversion error.
    const int id = texto.toInt(&inteiro);
    if (!inteiro)
        throw db::ConversionError("'" + texto.toStdString() + "' não é um valor inteiro válido");
    db::Query& row = linha();
    if (row.editing())
        row.fieldByName("nome").setAsString(ObterNomeEntidade(id).toStdString());
}

namespace {

// Either closing field being filled counts as closed. A null or inactive query, or an error while
// reading the fields, counts as not closed, so callers need no checks of their own.
bool periodoFechado(db::Query* row)
{
    try {
        return row && row->active() &&
               (!row->fieldByName("usuario_fechamento").isNull() || !row->fieldByName("data_fechamento").isNull());
    } catch (...) {
        return false;
    }
}

}

void TF_ApuracaoIcmsIPIDetalhe::chkGeraBlocoKClick()
{
    BTN_Informacao->setEnabled(true);
    // The group and its choices open only with the box ticked and the period not closed; a ticked
    // box in a closed period leaves all three disabled.
    const bool habilita = chkGeraBlocoK->isChecked() && !periodoFechado(MainTable);
    gbBlocoK->setEnabled(habilita);
    rdgBlocoKCompleto->setEnabled(habilita);
    rdgTipoDocBlocoK->setEnabled(habilita);
}

void TF_ApuracaoIcmsIPIDetalhe::rdgBlocoKCompletoClick()
{
    BTN_Informacao->setEnabled(true);
    // The index counts from zero, so this is the third option. Choosing it disables the document
    // type; index 0 or 1 enables it again if the period is not closed.
    const bool saldos = rdgBlocoKCompleto->itemIndex() == 2;
    rdgTipoDocBlocoK->setEnabled(!saldos && !periodoFechado(MainTable));
}

void TF_ApuracaoIcmsIPIDetalhe::rgpAtividadeClick()
{
    // The version is compared as text: "014" matches, while "14" or "015" hides the panel. The
    // first test also spares the row access when another activity is chosen.
    const bool mostra = rgpAtividade->itemIndex() == 0 &&
                        MainTable && linha().fieldByName("versao_efd").asString() == "014";
    pnlClassificacaoEstabelecimento->setEnabled(mostra);
    pnlClassificacaoEstabelecimento->setVisible(mostra);
}

}

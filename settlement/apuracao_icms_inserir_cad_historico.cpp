/*
 * Edits one entry of the list's query through fields bound to the list's data source, and keeps
 * three detail sets under it: reimbursements, additional information and documents. FormShow fits
 * the window to the entry, opens the details by the entry's key and locks what may not be changed.
 * The code field is checked against the history query, which also supplies the subitem that
 * decides the kind of reimbursement. The list calls verificaAntesDeGravar before a post.
 * Reimbursements are edited in place and stored in their own transactions, while the other two
 * sets go through dialogs.
 */
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_inserir_documentos.hpp"
#include "settlement/apuracao_icms_inserir_info_adicional.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/detalhe_controles.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "framework/tecla_f3.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_memo.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/message_box_flags.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/controls.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace settlement {

using namespace detalhe;

namespace {

// The row of `dados` in a dialog `Dialogo`, named by `global` while it is open: a new row
// (operacao 0), the current one changed (1) or deleted (else); nothing to change or delete when
// `dados` is empty. `dados` is read again after.
template <class Dialogo, class Dono>
void editaNoDialogo(Dono* dono, QPointer<Dialogo>& global, db::Query& dados, int operacao)
{
    if (operacao != 0 && dados.isEmpty())
        return;
    auto dialogo = std::make_unique<Dialogo>(dono);
    global = dialogo.get();
    // Declared after dialogo, so it runs first on the way out and clears the global before the
    // dialog is freed, even when an operation throws.
    struct Limpa {
        QPointer<Dialogo>& global;
        ~Limpa() { global = nullptr; }
    } limpa{global};
    if (operacao == 0)
        dialogo->NovoRegistro(dados);
    else if (operacao == 1)
        dialogo->AlteraRegistro(dados);
    else {
        ui::ModalResult retorno = ui::ModalResult::None;
        dialogo->ExcluiRegistro(dados, true, retorno);
    }
    // Reopening fires beforeOpen again, which binds the key of the entry now being edited.
    dados.close();
    dados.open();
}

// Runs `acao` each time the control takes the focus.
class AoEntrar : public QObject {
public:
    // The control becomes the parent, so Qt frees the filter together with it. That is why callers
    // can create one with a bare new and keep no pointer.
    AoEntrar(QWidget& control, std::function<void()> acao) : QObject(&control), m_acao(std::move(acao))
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_acao();
        // False passes the event on, so the control still handles its own focus change.
        return false;
    }

private:
    std::function<void()> m_acao;
};

void advertencia(const QString& texto)
{
    ui::dialogs().messageBox(texto, QStringLiteral("Advertência"), ui::MB_ICONINFORMATION);
}

}

TF_ApuracaoICMSInserirCadHistorico::TF_ApuracaoICMSInserirCadHistorico(QWidget* AOwner, const QString& Tipo,
                                                                       const QString& Detalhe, int CodigoEmpresa,
                                                                       int IdApuracao)
    : TF_DetailGrid5(AOwner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirCadHistorico"));
    setWindowTitle(QStringLiteral("Detalhes ") + Detalhe);
    vDetalhe = Detalhe;
    // The names differ from the list's: the tax text is vTipoApuracao here, while vTipo is the
    // single letter used to filter the histories.
    vTipoApuracao = Tipo;
    vCodigoEmpresa = CodigoEmpresa;
    vIdApuracao = IdApuracao;
    // The list refuses an unknown type before it makes this editor, so the ICMS fallback matters
    // just for another owner that passes a type outside the families.
    m_familia = ajustes::familiaDoTipo(Tipo).value_or(ajustes::Familia::Icms);
    const ajustes::Classe classe = ajustes::classeDoDetalhe(Detalhe);
    // The extra-settlement kind searches debits (and deductions) that are not reversals.
    vTipo = classe.extraApuracao ? 'D' : classe.tipo;
    vEstorno = classe.estorno;
    Q_Historico.setDatabaseName(shell::DataBaseName);
    // Two statements serve the code field: Q_Historico looks up one typed code, and SQLConsulta is
    // the text given to the search window.
    Q_Historico.setSql(sql::texto(ajustes::verificacaoHistorico(m_familia, Detalhe)));
    SQLConsulta = ajustes::pesquisaHistorico(m_familia, Detalhe);

    auto* lista = qobject_cast<TF_ApuracaoICMSCadHistorico*>(AOwner);
    // With an owner that is not the list there is no data source, and the entry fields are created
    // with a null one.
    db::DataSource* fonte = lista ? &lista->DS_MainTable : nullptr;

    auto* corpo = new QFormLayout;
    edt_Codigo = ligado<ui::DBEdit>(this, "edt_Codigo", fonte, "Código");
    b_Historico = cria<QToolButton>(this, "b_Historico");
    b_Historico->setText(QStringLiteral("..."));
    lblFundamentacao = cria<QLabel>(this, "lblFundamentacao");
    lblFundamentacao->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
    lblFundamentacao->setWordWrap(true);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edt_Codigo);
    codigo->addWidget(b_Historico);
    codigo->addWidget(lblFundamentacao, 1);
    corpo->addRow(QStringLiteral("Código"), codigo);
    memo_Observacao = ligado<ui::DBMemo>(this, "memo_Observacao", fonte, "Observação");
    memo_Observacao->setMaximumHeight(80);
    corpo->addRow(QStringLiteral("Observação"), memo_Observacao);
    edt_Valor = ligado<ui::DBEdit>(this, "edt_Valor", fonte, "Valor");
    lblCodAjuste = new QLabel(QStringLiteral("Código Ajuste"), this);
    lblCodAjuste->setObjectName(QStringLiteral("lblCodAjuste"));
    edtCodAjuste = ligado<ui::DBEdit>(this, "edtCodAjuste", fonte, "codigo_ajuste");
    lblSubItem = new QLabel(QStringLiteral("Código SubItem"), this);
    lblSubItem->setObjectName(QStringLiteral("lblSubItem"));
    txtSubItem = cria<QLabel>(this, "txtSubItem");
    txtSubItem->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
    auto* valores = new QHBoxLayout;
    valores->addWidget(edt_Valor);
    valores->addWidget(lblCodAjuste);
    valores->addWidget(edtCodAjuste);
    valores->addWidget(lblSubItem);
    valores->addWidget(txtSubItem);
    valores->addStretch();
    corpo->addRow(QStringLiteral("Valor"), valores);
    conteudo().addLayout(corpo);
    // Every type but IPI has an adjustment code and a subitem.
    const bool comCodigo = m_familia != ajustes::Familia::Ipi;
    // Hiding these also switches off a rule: verificaAntesDeGravar demands an adjustment code just
    // when edtCodAjuste is visible on the form.
    for (QWidget* w : {static_cast<QWidget*>(lblCodAjuste), static_cast<QWidget*>(edtCodAjuste),
                       static_cast<QWidget*>(lblSubItem), static_cast<QWidget*>(txtSubItem)})
        w->setVisible(comCodigo);

    PageControl1 = cria<ui::TabPages>(this, "PageControl1");
    // Builds a tab with three buttons above a read-only grid and hands the widgets back through
    // the reference parameters. Object names come from the prefix: "Adicional" gives
    // B_IncluiAdicional, B_AlteraAdicional, B_ExcluiAdicional and grdAdicional.
    auto pagina = [&](const char* nome, const char* legenda, ui::DataGrid*& grade, db::DataSource* dados,
                      std::vector<ui::GridColumn> colunas, const char* prefixo, QPushButton*& inclui,
                      QPushButton*& altera, QPushButton*& exclui) {
        QWidget* aba = PageControl1->addPage(QString::fromUtf8(nome), QString::fromUtf8(legenda));
        auto* layout = new QVBoxLayout(aba);
        const QString p = QString::fromUtf8(prefixo);
        inclui = botao(aba, ("B_Inclui" + p).toUtf8().constData(), "Incluir");
        altera = botao(aba, ("B_Altera" + p).toUtf8().constData(), "Alterar");
        exclui = botao(aba, ("B_Exclui" + p).toUtf8().constData(), "Excluir");
        fileira(*layout, {inclui, altera, exclui});
        grade = gradeDeLeitura(aba, ("grd" + p).toUtf8().constData(), dados);
        grade->setColumns(std::move(colunas));
        layout->addWidget(grade, 1);
        return aba;
    };
    // Built by hand instead of with pagina, because reimbursements are typed into fields below the
    // grid and have a save button, where the other tabs open a dialog.
    tbsRessarcimento = PageControl1->addPage(QStringLiteral("tbsRessarcimento"), QStringLiteral("Ressarcimento"));
    {
        auto* layout = new QVBoxLayout(tbsRessarcimento);
        B_Adiciona = botao(tbsRessarcimento, "B_Adiciona", "Inclui Ressarcimento");
        B_GravaRessarcimento = botao(tbsRessarcimento, "B_GravaRessarcimento", "Gravar Ressarcimento");
        B_ExcluiRessarcimento = botao(tbsRessarcimento, "B_ExcluiRessarcimento", "Exclui Ressarcimento");
        fileira(*layout, {B_Adiciona, B_GravaRessarcimento, B_ExcluiRessarcimento});
        DBGrid1 = gradeDeLeitura(tbsRessarcimento, "DBGrid1", &DS_Ressarcimento);
        layout->addWidget(DBGrid1, 1);
        auto* campos = new QFormLayout;
        edtIE = ligado<ui::DBEdit>(tbsRessarcimento, "edtIE", &DS_Ressarcimento, "ie");
        edtNotaFiscal = ligado<ui::DBEdit>(tbsRessarcimento, "edtNotaFiscal", &DS_Ressarcimento, "nota_fiscal");
        edtNotaFiscal->setMaxLength(6);
        edtDataInicialRessarcimento =
            ligado<ui::DBDateEdit>(tbsRessarcimento, "edtDataInicialRessarcimento", &DS_Ressarcimento, "data_inicial");
        edtDataFinalRessarcimento =
            ligado<ui::DBDateEdit>(tbsRessarcimento, "edtDataFinalRessarcimento", &DS_Ressarcimento, "data_final");
        edtCodigoAutorizacao =
            ligado<ui::DBEdit>(tbsRessarcimento, "edtCodigoAutorizacao", &DS_Ressarcimento, "codigo_autorizacao");
        edtValorRessarcimento = ligado<ui::DBEdit>(tbsRessarcimento, "edtValorRessarcimento", &DS_Ressarcimento, "valor");
        campos->addRow(QStringLiteral("I.E."), edtIE);
        campos->addRow(QStringLiteral("Nota Fiscal"), edtNotaFiscal);
        campos->addRow(QStringLiteral("Data"), edtDataInicialRessarcimento);
        campos->addRow(QStringLiteral("Data Final"), edtDataFinalRessarcimento);
        campos->addRow(QStringLiteral("Código Autorização"), edtCodigoAutorizacao);
        campos->addRow(QStringLiteral("Valor"), edtValorRessarcimento);
        layout->addLayout(campos);
        auto* nota = new QLabel(QStringLiteral(
            "Obs: CR25 - SubItens 2.18, 2.19, 7.04, 7.05, 7.06, 7.07, 7.29, 7.30; CR26 - SubItens 2.10, 2.11;"
            " CR27 - SubItens 7.01, 7.02; CR28 - SubItens 2.20, 2.21, 2.23, 7.40, 7.41, 7.44, 7.45"), tbsRessarcimento);
        nota->setWordWrap(true);
        layout->addWidget(nota);
    }
    tbsAdicional = pagina("tbsAdicional", "Informações Adicionais", grdAdicional, &DS_Adicional,
                          {{.fieldName = "documento_arrecadacao", .caption = QStringLiteral("Documento Arrecadação"),
                            .width = 160},
                           {.fieldName = "numero_processo", .caption = QStringLiteral("Número Processo"), .width = 160},
                           {.fieldName = "origem_processo", .caption = QStringLiteral("Origem Processo"), .width = 100},
                           {.fieldName = "descricao", .caption = QStringLiteral("Descrição"), .width = 260}},
                          "Adicional", B_IncluiAdicional, B_AlteraAdicional, B_ExcluiAdicional);
    tbsDocumentos = pagina("tbsDocumentos", "Documentos", grdDocumentos, &DS_Documentos,
                           {{.fieldName = "numero_documento", .caption = QStringLiteral("Documento"), .width = 90},
                            {.fieldName = "desc_tipo", .caption = QStringLiteral("Tipo"), .width = 70},
                            {.fieldName = "cod_modelo", .caption = QStringLiteral("Modelo"), .width = 60},
                            {.fieldName = "serie", .caption = QStringLiteral("Série"), .width = 50},
                            {.fieldName = "emissao", .caption = QStringLiteral("Emissão"), .width = 90,
                             .displayFormat = "dd/mm/yyyy"},
                            {.fieldName = "id_entidade_emitente", .caption = QStringLiteral("Emitente"), .width = 80},
                            {.fieldName = "razao_social", .caption = QStringLiteral("Razão Social"), .width = 240}},
                           "Documento", B_IncluiDocumento, B_AlteraDocumento, B_ExcluiDocumento);
    conteudo().addWidget(PageControl1, 1);

    // With cached updates a post or delete stays in memory until applyUpdates sends it, so the
    // sending can be wrapped in a transaction.
    for (db::Query* q : {&Q_Documentos, &Q_Adicional, &Q_Ressarcimento}) {
        q->setDatabaseName(shell::DataBaseName);
        q->setCachedUpdates(true);
    }
    Q_Ressarcimento.setSql(sql::texto("Q_Ressarcimento"));
    Upd_Ressarcimento.insertSql().setText(sql::texto("Upd_Ressarcimento_Insert"));
    Upd_Ressarcimento.modifySql().setText(sql::texto("Upd_Ressarcimento_Modify"));
    Upd_Ressarcimento.deleteSql().setText(sql::texto("Upd_Ressarcimento_Delete"));
    Q_Ressarcimento.setUpdateObject(&Upd_Ressarcimento);
    // Chooses the grid layout from the first row read. With no rows the type is empty, which gives
    // the blank layout, and in both cases the input fields are switched off.
    Q_Ressarcimento.afterOpen = [this](db::Query& q) {
        // The registration is typed and stored with its points.
        q.fieldByName("ie").setEditMask("999.999.999.999");
        mostraRessarcimento(q.isEmpty() ? QString() : QString::fromStdString(q.fieldByName("tipo_tabela").asString()),
                            false);
    };
    // The key and the link to the entry are set as soon as the row exists. The dates default to
    // the settlement's period when the settlement window is open with an active query, and
    // otherwise stay unset; B_AdicionaClick clears them again for types other than Q26.
    Q_Ressarcimento.afterInsert = [this](db::Query& q) {
        q.fieldByName("id_ressarcimento").setAsLargeInt(shell::ProximoSequencial("telva_fis.sq_ressarcimento"));
        q.fieldByName("id_apuracao_icms_item").setAsLargeInt(entrada().fieldByName("id_apuracao_icms_item").asLargeInt());
        if (F_ApuracaoIcmsIPI && F_ApuracaoIcmsIPI->MainTable.active()) {
            q.fieldByName("data_inicial").setValue(F_ApuracaoIcmsIPI->MainTable.fieldByName("data_inicial").asVariant());
            q.fieldByName("data_final").setValue(F_ApuracaoIcmsIPI->MainTable.fieldByName("data_final").asVariant());
        }
    };
    // The type comes from the member and not from the form, so Tipo_Tabela must be set before a
    // post; B_AdicionaClick does this before it appends.
    Q_Ressarcimento.beforePost = [this](db::Query& q) { q.fieldByName("tipo_tabela").setAsString(Tipo_Tabela.toStdString()); };
    connect(B_Adiciona, &QPushButton::clicked, this, ui::guard([this] { B_AdicionaClick(); }));
    connect(B_GravaRessarcimento, &QPushButton::clicked, this, ui::guard([this] { B_GravaRessarcimentoClick(); }));
    connect(B_ExcluiRessarcimento, &QPushButton::clicked, this, ui::guard([this] { B_ExcluiRessarcimentoClick(); }));
    Q_Documentos.setSql(sql::texto("Q_Documentos"));
    UPD_Documentos.insertSql().setText(sql::texto("UPD_Documentos_Insert"));
    UPD_Documentos.modifySql().setText(sql::texto("UPD_Documentos_Modify"));
    UPD_Documentos.deleteSql().setText(sql::texto("UPD_Documentos_Delete"));
    Q_Documentos.setUpdateObject(&UPD_Documentos);
    Q_Adicional.setSql(sql::texto("Q_Adicional"));
    UPD_Adicional.insertSql().setText(sql::texto("UPD_Adicional_Insert"));
    UPD_Adicional.modifySql().setText(sql::texto("UPD_Adicional_Modify"));
    UPD_Adicional.deleteSql().setText(sql::texto("UPD_Adicional_Delete"));
    Q_Adicional.setUpdateObject(&UPD_Adicional);
    // Binding here means that each open follows the current entry, whoever calls it. With no
    // entry, entrada() throws and the open fails.
    Q_Ressarcimento.beforeOpen = [this](db::Query& q) {
        q.paramByName("ID_APURACAO_ICMS_ITEM").setAsLargeInt(entrada().fieldByName("id_apuracao_icms_item").asLargeInt());
    };
    Q_Documentos.beforeOpen = [this](db::Query& q) {
        q.paramByName("ID_APURACAO_ICMS_ITEM").setAsLargeInt(entrada().fieldByName("id_apuracao_icms_item").asLargeInt());
    };
    // Both queries name the parameter alike, so one handler serves both. This line must stay after
    // the assignment to Q_Documentos, or it would take an empty handler.
    Q_Adicional.beforeOpen = Q_Documentos.beforeOpen;
    // A new document gets its key and its link to the entry at once, before the dialog's fields
    // are filled in, and starts with type "E".
    Q_Documentos.afterInsert = [this](db::Query& q) {
        q.fieldByName("id_historico_icms_doc").setAsLargeInt(shell::ProximoSequencial("telva_fis.sq_hist_icms_docs"));
        q.fieldByName("id_apuracao_icms_item").setAsLargeInt(entrada().fieldByName("id_apuracao_icms_item").asLargeInt());
        q.fieldByName("tipo").setAsString("E");
        // The workstation's date, as the document's default issue date.
        const QDate hoje = QDate::currentDate();
        q.fieldByName("emissao").setAsDateTime(db::DateTime::fromDate(hoje.year(), hoje.month(), hoje.day()));
    };
    Q_Adicional.afterInsert = [this](db::Query& q) {
        q.fieldByName("id_hist_icms_adicionais")
            .setAsLargeInt(shell::ProximoSequencial("telva_fis.sq_hist_icms_inf_adicional"));
        q.fieldByName("id_apuracao_icms_item").setAsLargeInt(entrada().fieldByName("id_apuracao_icms_item").asLargeInt());
        q.fieldByName("origem_processo").setAsInteger(0);
    };

    framework::pesquisaComF3(*edt_Codigo, *b_Historico);
    // The value is typed without thousands separators: entering the value or the adjustment
    // code gives the list's "Valor" the plain format.
    for (QWidget* campo : {static_cast<QWidget*>(edt_Valor), static_cast<QWidget*>(edtCodAjuste)})
        new AoEntrar(*campo, [fonte] {
            // The value is null when there is no data source, no data set or no such field, and
            // nothing is changed then. The grouped format returns when the list's query is next
            // opened.
            if (db::Field* valor = fonte && fonte->dataSet() ? fonte->dataSet()->findField("Valor") : nullptr)
                valor->setDisplayFormat("0.00;-0.00");
        });
    // The result is dropped here: leaving the field just refreshes the labels or warns, and the
    // blocking checks happen before the post.
    defineOnExit(*edt_Codigo, [this](QWidget&) { edt_CodigoExit(); });
    connect(b_Historico, &QToolButton::clicked, this, ui::guard([this] { b_HistoricoClick(); }));
    // The numbers are the operacao values of editaNoDialogo. A double click on a grid sends 1, the
    // same as its change button.
    connect(B_IncluiDocumento, &QPushButton::clicked, this, ui::guard([this] { documentos(0); }));
    connect(B_AlteraDocumento, &QPushButton::clicked, this, ui::guard([this] { documentos(1); }));
    connect(B_ExcluiDocumento, &QPushButton::clicked, this, ui::guard([this] { documentos(2); }));
    connect(grdDocumentos, &QAbstractItemView::doubleClicked, this, ui::guard([this] { documentos(1); }));
    connect(B_IncluiAdicional, &QPushButton::clicked, this, ui::guard([this] { adicional(0); }));
    connect(B_AlteraAdicional, &QPushButton::clicked, this, ui::guard([this] { adicional(1); }));
    connect(B_ExcluiAdicional, &QPushButton::clicked, this, ui::guard([this] { adicional(2); }));
    connect(grdAdicional, &QAbstractItemView::doubleClicked, this, ui::guard([this] { adicional(1); }));
}

// MainTable is a pointer to a query owned elsewhere, unlike the list's member of the same name.
// Going through this method turns a missing entry into an exception instead of a null dereference.
db::Query& TF_ApuracaoICMSInserirCadHistorico::entrada() const
{
    if (!MainTable)
        throw std::runtime_error("settlement: the entry editor has no entry");
    return *MainTable;
}

// The detail actions ask this again even though FormShow disables their buttons, because a double
// click on a grid reaches them without passing through a button.
bool TF_ApuracaoICMSInserirCadHistorico::podeGravar() const
{
    return !modoSomenteLeitura() && !NO_Update;
}

void TF_ApuracaoICMSInserirCadHistorico::FormShow()
{
    // One editor object serves entry after entry, so the locks left by the previous one are undone
    // first. After an automatic entry, for example, the memo would still be read-only and the code
    // field disabled.
    memo_Observacao->setReadOnly(false);
    edt_Codigo->setEnabled(true);
    // These follow the code field's effective state, which stays false while a parent widget is
    // disabled, even right after setEnabled(true).
    Grava1->setEnabled(edt_Codigo->isEnabled());
    edt_Valor->setEnabled(edt_Codigo->isEnabled());
    edtCodAjuste->setEnabled(edt_Codigo->isEnabled());
    TF_DetailGrid5::FormShow();
    // Loads the legal text and the subitem of the entry being shown. Without this the labels would
    // keep those of the entry edited before.
    edt_CodigoExit();
    edt_Codigo->setFocus();
    db::Query& row = entrada();
    if (editaIcms()) {
        resize(699, 606);
        PageControl1->show();
        // Governs the additional information and document tabs; the reimbursement tab is not
        // affected by it.
        const bool detalha = ItemPermiteDetalhamento();
        PageControl1->setTabVisible(PageControl1->indexOf(tbsAdicional), detalha);
        PageControl1->setTabVisible(PageControl1->indexOf(tbsDocumentos), detalha);
        abreDetalhes();
        // Decides whether the entry is a copy of a partial settlement's entry. No link field or a
        // null link leaves it open for change, and so does a list shown with vParcial 1. With
        // vParcial 0 and a link of, say, 57, the form is locked. The list applies the same test to
        // its own controls.
        if (db::Field* parcial = row.findField("id_apuracao_icms_item_parcial");
            !parcial || parcial->isNull() ||
            (F_ApuracaoICMSCadHistorico && F_ApuracaoICMSCadHistorico->vParcial == 1)) {
            shell::HabilitaControles(this, true);
            Grava1->setEnabled(true);
        } else {
            travaTudo();
            Grava1->setEnabled(false);
        }
    } else {
        resize(642, 245);
        PageControl1->hide();
    }
    // Runs after the partial test so that its lock wins: an automatic entry stays closed even
    // where the branch above has just enabled everything.
    if (db::Field* automatico = row.findField("automatico"); automatico && automatico->asInteger() == 1) {
        travaTudo();
        for (QWidget* w : {static_cast<QWidget*>(edt_Codigo), static_cast<QWidget*>(edt_Valor),
                           static_cast<QWidget*>(edtCodAjuste)})
            w->setEnabled(false);
        Grava1->setEnabled(false);
        // Enabled but read-only, so a long text can still be scrolled and read while the rest of
        // the form is locked.
        memo_Observacao->setEnabled(true);
        memo_Observacao->setReadOnly(true);
    }
    // A user without the update right views the entry: nothing hanging from it is stored either.
    if (!podeGravar())
        for (QPushButton* b : {B_IncluiAdicional, B_AlteraAdicional, B_ExcluiAdicional, B_IncluiDocumento,
                               B_AlteraDocumento, B_ExcluiDocumento})
            b->setEnabled(false);
}

// The exit button and its action are enabled again after the general lock, so that the user can
// still leave the form.
void TF_ApuracaoICMSInserirCadHistorico::travaTudo()
{
    shell::HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
}

void TF_ApuracaoICMSInserirCadHistorico::abreDetalhes()
{
    for (db::Query* q : {&Q_Ressarcimento, &Q_Documentos, &Q_Adicional}) {
        // The close is what makes the next open read again with the current entry's key; a set
        // left open would still show the details of the entry before.
        q->close();
        q->open();
    }
}

bool TF_ApuracaoICMSInserirCadHistorico::ItemPermiteDetalhamento()
{
    db::Field* chave = entrada().findField("id_apuracao_icms_item");
    // An entry without a key has nothing stored that could be asked about, so the detail tabs are
    // allowed.
    if (!chave || chave->isNull())
        return true;
    return ajustes::itemPermiteDetalhamento(ajustes::baseDoModulo(), chave->asLargeInt());
}

void TF_ApuracaoICMSInserirCadHistorico::FormClose(framework::AcaoFechar& Action)
{
    TF_DetailGrid5::FormClose(Action);
    // The base may refuse to close. The form then stays in use, so the detail queries must remain
    // open.
    if (Action != framework::AcaoFechar::Fecha)
        return;
    for (db::Query* q : {&Q_Ressarcimento, &Q_Documentos, &Q_Adicional})
        q->close();
    // Rereads the list so that it shows the stored values and gets its grouped number format back.
    // A row still being edited is left alone, because reopening would throw its changes away.
    if (MainTable && !MainTable->editing()) {
        MainTable->close();
        MainTable->open();
    }
}

// Looks up the typed code and shows its legal text and subitem. False means that the code was not
// found; an empty field or a null value counts as true, since the missing code is caught in
// verificaAntesDeGravar.
bool TF_ApuracaoICMSInserirCadHistorico::edt_CodigoExit()
{
    if (edt_Codigo->text().trimmed().isEmpty()) {
        lblFundamentacao->clear();
        txtSubItem->clear();
        return true;
    }
    db::Field& codigo = entrada().fieldByName("Código");
    if (codigo.isNull())
        return true;
    // Closed before the parameters change, so that the open below runs the query for this code and
    // not for the one checked before.
    Q_Historico.close();
    Q_Historico.paramByName("TIPO").setAsString(std::string(1, vTipo));
    Q_Historico.paramByName("ESTORNO").setAsInteger(vEstorno);
    Q_Historico.paramByName("ID_HISTORICO").setAsLargeInt(codigo.asLargeInt());
    Q_Historico.open();
    // The labels are cleared as well as the warning shown. B_AdicionaClick takes the subitem from
    // txtSubItem, so a leftover text would choose the reimbursement type of another code.
    if (Q_Historico.isEmpty()) {
        lblFundamentacao->clear();
        txtSubItem->clear();
        advertencia(QStringLiteral("Histórico não cadastrado."));
        edt_Codigo->setFocus();
        return false;
    }
    lblFundamentacao->setText(
        QString::fromStdString(Q_Historico.fieldByName("Descrição Fundamentação Legal").asString()));
    txtSubItem->setText(QString::fromStdString(Q_Historico.fieldByName("Código SubItem").asString()));
    return true;
}

void TF_ApuracaoICMSInserirCadHistorico::b_HistoricoClick()
{
    edt_Codigo->setFocus();
    const db::Variant valor = framework::F_PesquisaGlobal5->Open(QString::fromStdString(SQLConsulta).trimmed(), 1, 3,
                                                                  2, framework::pgWordSearch, QString());
    // No choice in the search window leaves the entry untouched and does not put it into edit
    // state.
    if (valor.isNull() || valor.isEmpty())
        return;
    db::Query& row = entrada();
    if (!row.editing())
        row.edit();
    row.fieldByName("Código").setValue(valor);
    // Setting the field from code does not make the control lose focus, so the lookup that
    // normally follows leaving it is called directly.
    edt_CodigoExit();
}

// Called by the list before each post of an entry. Each failed rule shows its message, puts the
// focus on the field to correct and throws ui::Abort, which keeps the row from being posted. The
// order counts: the repeat test reads the code, which the first test has shown to be filled.
void TF_ApuracaoICMSInserirCadHistorico::verificaAntesDeGravar(db::Query& row)
{
    if (row.fieldByName("Código").isNull()) {
        advertencia(QStringLiteral("Código é obrigatório."));
        edt_Codigo->setFocus();
        throw ui::Abort();
    }
    // isVisibleTo asks whether the field would show if the form did, so the rule holds even when
    // the form itself is hidden at that moment.
    if (edtCodAjuste->isVisibleTo(this) && row.fieldByName("codigo_ajuste").asString().empty()) {
        ui::dialogs().messageDlg(QStringLiteral("O campo Código Ajuste deve ser preenchido!"), ui::MessageKind::Warning,
                                 ui::MessageButton::Ok);
        edtCodAjuste->setFocus();
        throw ui::Abort();
    }
    // Applies to the ICMS family alone; FEEF, ST and the other families skip the search for the
    // same history in a partial settlement.
    if (m_familia == ajustes::Familia::Icms && vTipoApuracao.contains(QStringLiteral("ICMS")) &&
        ajustes::historicoRepetidoNaParcial(ajustes::baseDoModulo(), vIdApuracao,
                                            row.fieldByName("id_apuracao_icms_item").asLargeInt(),
                                            row.fieldByName("Código").asLargeInt())) {
        // Refreshes lblFundamentacao first, because the message below quotes its text for the code
        // being refused.
        edt_CodigoExit();
        ui::dialogs().messageDlg(QStringLiteral("Já existe uma apuração parcial com esse Código do Histórico!, Código:") +
                                     QString::fromStdString(row.fieldByName("Código").asString()) +
                                     QStringLiteral(", Histórico: ") + lblFundamentacao->text(),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        edt_Codigo->setFocus();
        throw ui::Abort();
    }
}

// Stores the entry in progress and returns it to edit state, so the user can go on typing. It is
// needed before a reimbursement is added: that row points to the entry's key and is stored in a
// transaction of its own, so the entry has to be in the database first. An entry that is not being
// edited is left as it is.
void TF_ApuracaoICMSInserirCadHistorico::gravaEntradaEmEdicao()
{
    db::Query& row = entrada();
    if (!row.editing())
        return;
    Grava();
    row.edit();
}

void TF_ApuracaoICMSInserirCadHistorico::documentos(int operacao)
{
    if (podeGravar())
        editaNoDialogo(this, F_ApuracaoICMSInserirDocumentos, Q_Documentos, operacao);
}

void TF_ApuracaoICMSInserirCadHistorico::adicional(int operacao)
{
    if (podeGravar())
        editaNoDialogo(this, F_ApuracaoICMSInserirInfoAdicional, Q_Adicional, operacao);
}

}

namespace settlement {

// Sets the grid columns and the input fields for one reimbursement type. Q25 shows registration
// and value; Q26 adds the invoice and the date; Q27 has registration, invoice and value; Q28 has
// authorization code and value. With editando false the layout stays but the fields are all
// disabled.
void TF_ApuracaoICMSInserirCadHistorico::mostraRessarcimento(const QString& tipo, bool editando)
{
    const bool q25 = tipo == QStringLiteral("Q25"), q26 = tipo == QStringLiteral("Q26"),
               q27 = tipo == QStringLiteral("Q27"), q28 = tipo == QStringLiteral("Q28");
    std::vector<ui::GridColumn> colunas;
    if (q25 || q26 || q27)
        colunas.push_back({.fieldName = "ie", .caption = q25 ? QStringLiteral("I.E.") : QStringLiteral("I.E.Substituído"),
                           .width = 130});
    if (q26 || q27)
        colunas.push_back({.fieldName = "nota_fiscal", .caption = QStringLiteral("Nota Fiscal"), .width = 80});
    if (q26)
        colunas.push_back({.fieldName = "data_inicial", .caption = QStringLiteral("Data"), .width = 90,
                           .displayFormat = "dd/mm/yyyy"});
    if (q28)
        colunas.push_back({.fieldName = "codigo_autorizacao", .caption = QStringLiteral("Código Autorização"),
                           .width = 140});
    if (q25 || q26 || q27 || q28)
        colunas.push_back({.fieldName = "valor", .caption = QStringLiteral("Valor"), .width = 100,
                           .alignment = Qt::AlignRight, .displayFormat = ",0.00"});
    // An empty or unknown type leaves a single hidden column, so the grid looks blank.
    if (colunas.empty())
        colunas.push_back({.fieldName = "id_ressarcimento", .visible = false});
    DBGrid1->setColumns(std::move(colunas));
    // The fields follow the same types as the columns, with one addition: Q26 also opens the final
    // date, which has no column in the grid. Editing a Q28, for instance, enables just the
    // authorization code and the value.
    const std::pair<QWidget*, bool> campos[] = {
        {edtIE, editando && (q25 || q26 || q27)},
        {edtNotaFiscal, editando && (q26 || q27)},
        {edtDataInicialRessarcimento, editando && q26},
        {edtDataFinalRessarcimento, editando && q26},
        {edtCodigoAutorizacao, editando && q28},
        {edtValorRessarcimento, editando && (q25 || q26 || q27 || q28)},
    };
    for (auto [campo, habilita] : campos) {
        campo->setEnabled(habilita);
        pintaFundo(*campo, habilita ? CorJanela : Cinza);
    }
}

void TF_ApuracaoICMSInserirCadHistorico::B_AdicionaClick()
{
    if (!podeGravar())
        return;
    // The subitem is read from the label, where edt_CodigoExit put it, and turned into a whole
    // number of hundredths. "2.18" is held as 2.18 times Scale, and dividing by Scale / 100 gives
    // 218. A text that is empty or not a number gives 0, which is refused below.
    const auto subitem = db::Currency::tryParse(txtSubItem->text().trimmed().toStdString());
    CodSubItem = subitem ? subitem->scaled() / (db::Currency::Scale / 100) : 0;
    if (CodSubItem == 0) {
        ui::dialogs().messageDlg(QStringLiteral("Não existe SubItem para ressarcimento!"), ui::MessageKind::Error,
                                 ui::MessageButton::Ok);
        return;
    }
    Tipo_Tabela = ajustes::tipoTabelaRessarcimento(CodSubItem);
    // A subitem that has no reimbursement type blanks the grid and ends here, before the entry is
    // saved or a row is added.
    if (Tipo_Tabela.isEmpty()) {
        mostraRessarcimento(QString(), false);
        return;
    }
    // Must come before the append, so that the entry the new row refers to is already stored.
    gravaEntradaEmEdicao();
    if (!Q_Ressarcimento.active())
        Q_Ressarcimento.open();
    Q_Ressarcimento.append();
    db::Query& r = Q_Ressarcimento;
    // The append has just copied the settlement's period into the dates, so they are emptied for
    // the types that do not use them. The next two tests do the same for the invoice and the
    // authorization code, which keeps unused fields null in the stored row.
    if (Tipo_Tabela != QStringLiteral("Q26")) {
        r.fieldByName("data_inicial").clear();
        r.fieldByName("data_final").clear();
    }
    if (Tipo_Tabela == QStringLiteral("Q25") || Tipo_Tabela == QStringLiteral("Q28"))
        r.fieldByName("nota_fiscal").clear();
    if (Tipo_Tabela != QStringLiteral("Q28"))
        r.fieldByName("codigo_autorizacao").clear();
    // Called after the append, because opening the query above also runs this method, with the
    // fields switched off.
    mostraRessarcimento(Tipo_Tabela, true);
    (Tipo_Tabela == QStringLiteral("Q28") ? static_cast<QWidget*>(edtCodigoAutorizacao) : edtIE)->setFocus();
}

void TF_ApuracaoICMSInserirCadHistorico::B_GravaRessarcimentoClick()
{
    if (!podeGravar() || !Q_Ressarcimento.active())
        return;
    // Moves the focus out of the field being typed in before the row is posted.
    DBGrid1->setFocus();
    if (Q_Ressarcimento.editing())
        Q_Ressarcimento.post();
    // Stored at once, on its own, apart from the entry's save.
    db::Database& base = ajustes::baseDoModulo();
    {
        db::Transaction transacao(base);
        Q_Ressarcimento.applyUpdates();
        transacao.commit();
    }
    // Comes after the commit: it marks the cached changes as stored, so a later applyUpdates does
    // not send them again. If applying throws, this line is not reached and the changes stay in
    // the cache.
    Q_Ressarcimento.commitUpdates();
    mostraRessarcimento(Tipo_Tabela, false);
}

void TF_ApuracaoICMSInserirCadHistorico::B_ExcluiRessarcimentoClick()
{
    if (!podeGravar() || !Q_Ressarcimento.active() || Q_Ressarcimento.isEmpty())
        return;
    if (Q_Ressarcimento.editing())
        Q_Ressarcimento.cancel();
    // Removes the row from the cached set; the database row goes when applyUpdates runs in the
    // transaction below.
    Q_Ressarcimento.deleteRecord();
    db::Database& base = ajustes::baseDoModulo();
    {
        db::Transaction transacao(base);
        Q_Ressarcimento.applyUpdates();
        transacao.commit();
    }
    Q_Ressarcimento.commitUpdates();
    // The reread fires afterOpen, which sets the columns by the first row that is left, or blanks
    // the grid when none is.
    Q_Ressarcimento.close();
    Q_Ressarcimento.open();
}

}

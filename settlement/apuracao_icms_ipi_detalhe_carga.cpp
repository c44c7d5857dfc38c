// Loading a period into the window (FormShow, CarregaTela) and the screen states of an open
// and a closed period.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "settlement/detalhe_controles.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_control.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/lookup.hpp"
#include "shell/text/date_routines.hpp"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace settlement {

using namespace detalhe;

namespace {

// Pending events are handled before and after the repaint, so slots, user input included, can run
// before this returns. CarregaTela calls it halfway through loading and again at its end.
void repinta(QWidget& window)
{
    QApplication::processEvents();
    window.repaint();
    QApplication::processEvents();
}

// A query that was never opened counts as empty, and isEmpty is asked only of an open one.
bool vazio(db::Query& q)
{
    return !q.active() || q.isEmpty();
}

}

db::Query& TF_ApuracaoIcmsIPIDetalhe::empresa() const
{
    if (!m_empresa)
        throw db::UsageError("the settlement window is bound to no list");
    return *m_empresa;
}

// The order matters: CarregaTela sets many of the same controls, so the lines after it refine or
// override what it left.
void TF_ApuracaoIcmsIPIDetalhe::FormShow()
{
    framework::TF_DetailGrid5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    PageControl1->setCurrentIndex(0);
    PgcArquivos->setCurrentWidget(tbsEFD);
    pgDebitos->setCurrentIndex(0);
    PageControlEntradas->setCurrentIndex(0);

    for (QLineEdit* caminho : {EdtSalvarEmEFD, EdtSalvarEmGIA, EdtSalvarEmSintegra, EdtSalvarEmDIME, EdtSalvarEmDma})
        caminho->clear();

    db::Query& row = linha();
    // Taken before CarregaTela, which may move data_inicial to the first of the month, so both
    // members hold the date as it stood in the row.
    NewDataInicial = OldDataInicial = QString::fromStdString(row.fieldByName("data_inicial").asString());

    // The button caption doubles as the state: "Reabrir" means the period is closed.
    // ReabrirOuFechar ignores its argument and reads the key of MainTable.
    const bool fechada = ReabrirOuFechar(row.fieldByName("id_apuracao_icms").asInteger()) == QStringLiteral("Reabrir");
    dtpDataInicial->setReadOnly(fechada);
    pintaFundo(*dtpDataInicial, fechada ? Cinza : CorJanela);

    CarregaTela();

    // CarregaTela may have set this group through the "PARAMETROS" call; here the row's own
    // data_fechamento has the last word.
    rgpAtividade->setEnabled(row.fieldByName("data_fechamento").isNull());
    dtpDataInicial->setFocus();

    const QString uf = QString::fromStdString(empresa().fieldByName("uf").asString());
    PgcArquivos->setPageVisible("tbsDIME", uf == QStringLiteral("SC"));
    PgcArquivos->setPageVisible("tbsDMA", uf == QStringLiteral("BA"));

    // Despite its name, ApuracaoFechada returns the aberta flag, so true means open and the
    // controls below are enabled by it directly. For a row with key 0 CarregaTela returns before
    // habilitaParciais, so the add and delete controls get their state only here.
    const bool aberta = ApuracaoFechada(row.fieldByName("id_apuracao_icms").asInteger());
    B_IncluiApuracaoParcial->setEnabled(aberta);
    B_ExcluiApuracaoParcial->setEnabled(aberta);
    Adiciona1->setEnabled(aberta);
    Exclui1->setEnabled(aberta);
    chkRegistro1400->setEnabled(aberta);
    rdgRegistro1100->setEnabled(aberta);
    chkConsideracao1105_1110->setEnabled(aberta);
    // Has to follow the line that sets chkConsideracao1105_1110, whose enabled state it reads.
    ajustaCreditoPresumido();

    // This only loosens: with a value other than "1" the end date box keeps the state it already
    // had.
    if (shell::LeConfiguracao("permite_alt_periodo_apuracao").toString() == "1") {
        dtpDataFinal->setReadOnly(false);
        pintaFundo(*dtpDataFinal, CorJanela);
    }

    // The click handlers are called by hand after CarregaTela, which may have ticked and locked
    // the Block K box.
    chkGeraBlocoKClick();
    if (chkGeraBlocoK->isChecked())
        rdgBlocoKCompletoClick();
    rgpAtividadeClick();

    pnlPeriodoInconsistencia->hide();
    btnVisualizarDocInconsistencias->hide();

    GpB_ApuracaoConsolidada->setVisible(empresa().fieldByName("qtde_cgc").asInteger() > 1);

    const bool cat66 = GeraRegistroPortariaCAT66(row.fieldByName("codigo_empresa").asInteger());
    pgDebitos->setPageVisible("TabS_DebitoPortariaCAT", cat66);
    PageControlEntradas->setPageVisible("TabS_CreditoPortariaCAT", cat66);
}

// Enabling runs down a chain: chkConsideracao1105_1110 allows CK_GeraRegistro_c197, which allows
// the five boxes, and the history text also needs both e110 return boxes ticked. With the debit
// box ticked and the credit box not, the text stays disabled and gray. btnReabrirClick repeats the
// same chain, so a change here belongs there too.
void TF_ApuracaoIcmsIPIDetalhe::ajustaCreditoPresumido()
{
    CK_GeraRegistro_c197->setEnabled(chkConsideracao1105_1110->isEnabled());
    // Read back from the widget because Qt keeps a child disabled while its parent is, whatever
    // setEnabled was given.
    const bool c197 = CK_GeraRegistro_c197->isEnabled();
    for (ui::DBCheckBox* box : {CK_SaidaCreditoRegistro_e110, CK_SaidaRegistro_e111, CK_DevolucaoSaidaDebito_e110,
                                CK_DevolucaoSaidaCredito_e110, CK_DevolucaoSaida_e111})
        box->setEnabled(c197);
    const bool historico =
        c197 && CK_DevolucaoSaidaDebito_e110->isChecked() && CK_DevolucaoSaidaCredito_e110->isChecked();
    DBEdt_HistoricoDevolucaoSaida->setEnabled(historico);
    pintaFundo(*DBEdt_HistoricoDevolucaoSaida, historico ? CorJanela : Cinza);
    Label34->setEnabled(historico);
    SpB_HistoricoDevolucaoSaida->setEnabled(historico);
}

void TF_ApuracaoIcmsIPIDetalhe::habilitaParciais(bool habilita)
{
    for (QWidget* botao : std::initializer_list<QWidget*>{B_IncluiApuracaoParcial, B_ModificaApuracaoParcial,
                                                           B_ExcluiApuracaoParcial})
        botao->setEnabled(habilita);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1})
        item->setEnabled(habilita);
}

// Normalizes the row first, then binds the queries to its company and dates, then sets the
// controls from the period's state. Item queries and the settlement summary are only closed and
// bound here; abreConsultasDaPagina opens what the current page needs.
void TF_ApuracaoIcmsIPIDetalhe::CarregaTela()
{
    db::Query& row = linha();

    // The period starts on the first day of its month.
    if (row.editing() && !row.fieldByName("data_inicial").isNull()) {
        const db::DateTime inicio = row.fieldByName("data_inicial").asDateTime();
        // A start of 15 March becomes 1 March; a date already on the first is not written again. A
        // row that is not being edited keeps its date.
        if (inicio != shell::PrimeiroDiaMes(inicio))
            row.fieldByName("data_inicial").setAsDateTime(shell::PrimeiroDiaMes(inicio));
    }
    // Read after the correction above, so every query below gets the corrected start date.
    const db::DateTime dataInicial = row.fieldByName("data_inicial").asDateTime();
    const db::DateTime dataFinal = row.fieldByName("data_final").asDateTime();

    Q_EFDClassificacaoEstabelecimento->close();
    Q_EFDClassificacaoEstabelecimento->open();

    // Block K is mandatory from the company's validity date on.
    const db::Field& vigencia = empresa().fieldByName("data_vigencia_bloco_k");
    const bool temVigencia = !vigencia.isNull();
    // The validity date itself counts: valid from 1 March, the March period is mandatory; valid
    // from 2 March, the first mandatory one is April.
    const bool obrigatorio = temVigencia && vigencia.asDateTime().datePart() <= dataInicial;
    if (obrigatorio) {
        if (row.editing() && row.fieldByName("gera_bloco_k").asString() != "1")
            row.fieldByName("gera_bloco_k").setAsInteger(1);
        // Set on the box itself, so it shows ticked even when the row is not being edited and
        // gera_bloco_k was left alone.
        chkGeraBlocoK->setChecked(true);
        chkGeraBlocoK->setEnabled(false);
    } else {
        chkGeraBlocoK->setEnabled(true);
        // Only a new row gets the default 0; an existing one keeps the stored choice.
        if (row.state() == db::DataSetState::Insert)
            row.fieldByName("gera_bloco_k").setAsInteger(0);
    }

    repinta(*this);

    // The items and their summaries are asked when their page shows (abreConsultasDaPagina).
    const int codigoEmpresa = row.fieldByName("codigo_empresa").asInteger();
    for (db::Query* q : {Q_NotaSaidaICMS, Q_NotaEntradaICMS}) {
        q->close();
        q->paramByName("CodigoEmpresa").setAsInteger(codigoEmpresa);
        q->paramByName("DataInicial").setAsDateTime(dataInicial);
        q->paramByName("DataFinal").setAsDateTime(dataFinal);
    }
    for (db::Query* q : {Q_CFOP_SAIDA, Q_UF_SAIDA, Q_CFOP_ENTRADA, Q_UF_ENTRADA}) {
        q->close();
        q->paramByName("CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
        q->paramByName("DATA_INICIAL").setAsDateTime(dataInicial);
        q->paramByName("DATA_FINAL").setAsDateTime(dataFinal);
    }
    // The CAT 66 comparisons belong to the period loaded: their pages open them again on the
    // next visit, and only then.
    Qr_DebitoPortariaCAT->close();
    // Closing a comparison also closes its adjustments, through the afterClose handler set in
    // ligaCat66.
    Qr_CreditoPortariaCAT->close();

    abreResumosEstado();
    abreResumoFundeinfra();
    editaResumosEstado();

    Q_TabelaObrigacaoIcms->close();
    Q_TabelaObrigacaoIcms->open();

    const int id = row.fieldByName("id_apuracao_icms").asInteger();
    // A row without a key has no closing state to look up, so the captions, partial settlements
    // and payment panels below are skipped.
    if (id == 0) {
        abreConsultasDaPagina();
        return;
    }
    const apuracao::EstadoFechamento estado = apuracao::estadoFechamento(base(), id);
    const bool aberta = estado.aberta;
    btnApurar->setEnabled(aberta);
    btnReabrir->setText(QString::fromUtf8(estado.legenda()));
    habilitaParciais(aberta);

    QryResumo->close();
    const bool inserindo = row.state() == db::DataSetState::Insert;
    QryResumo->paramByName("DATA_INICIAL").setAsDateTime(dataInicial);
    QryResumo->paramByName("DATA_FINAL").setAsDateTime(dataFinal);
    // While inserting, company and settlement key go in as 0 instead of the row's values.
    QryResumo->paramByName("CODIGO_EMPRESA").setAsInteger(inserindo ? 0 : codigoEmpresa);
    QryResumo->paramByName("ID_APURACAO").setAsInteger(inserindo ? 0 : id);
    // The query stays closed with its parameters set; abreResumo opens it when TabSheet4 shows.
    // The next flag remembers that the own ICMS boxes still wait for its amount.
    m_resumoPendente = true;
    m_camposIcmsPendentes = row.fieldByName("data_fechamento").isNull();

    Q_ApuracaoParcial->close();
    Q_ApuracaoParcial->paramByName("id_apuracao_icms_principal").setAsInteger(id);
    Q_ApuracaoParcial->open();

    Panel23->setEnabled(!vazio(*Q_ResumoIcmsST));
    Panel179->setEnabled(!vazio(*Q_ResumoDIFAL));
    pnlFCP->setEnabled(!vazio(*Q_ResumoFCP));

    const bool semFechamento = row.fieldByName("data_fechamento").isNull();
    // An empty or closed summary gives false before the column is read, and an amount of exactly
    // zero does not count as payable.
    auto aPagar = [](db::Query& q, const char* coluna) {
        return !vazio(q) && q.fieldByName(coluna).asCurrency() > db::Currency();
    };
    // Each panel is tested when its turn comes: every call sets the panels again. Own ICMS
    // comes with its summary (abreResumo): a call that enables sets the same boxes in any order.
    if (Panel23->isEnabled())
        AtivaDesativaCampos("ST", aPagar(*Q_ResumoIcmsST, "imposto_recolher_icms") && semFechamento);
    // In an open period with ST lines but no DIFAL lines, Panel179 was disabled above, the ST call
    // enabled it again, and so this test passes; the DIFAL call then gets false.
    if (Panel179->isEnabled())
        AtivaDesativaCampos("DIFAL", aPagar(*Q_ResumoDIFAL, "imposto_recolher_difal") && semFechamento);
    if (pnlFCP->isEnabled())
        AtivaDesativaCampos("FCP", aPagar(*Q_ResumoFCP, "imposto_recolher_difal") && semFechamento);
    AtivaDesativaCampos("PARAMETROS", btnReabrir->text() == QStringLiteral("Fechar"));
    abreConsultasDaPagina();
    repinta(*this);
}

// Safe to repeat on every page change: a query already open is left alone. On TabSheet2 with
// another sub-page than TabS_ResumoSaidas, only the items open, not the CFOP and UF summaries.
void TF_ApuracaoIcmsIPIDetalhe::abreConsultasDaPagina()
{
    if (!MainTable || !MainTable->active())
        return;
    const auto abre = [](std::initializer_list<db::Query*> consultas) {
        for (db::Query* q : consultas)
            if (!q->active())
                q->open();
    };
    QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TabSheet2) {
        abre({Q_NotaSaidaICMS});
        if (pgDebitos->currentWidget() == TabS_ResumoSaidas)
            abre({Q_CFOP_SAIDA, Q_UF_SAIDA});
    } else if (pagina == TabSheet3) {
        abre({Q_NotaEntradaICMS});
        if (PageControlEntradas->currentWidget() == TabSheet6)
            abre({Q_CFOP_ENTRADA, Q_UF_ENTRADA});
    } else if (pagina == TabSheet4) {
        abreResumo();
    }
}

void TF_ApuracaoIcmsIPIDetalhe::abreResumo()
{
    if (!m_resumoPendente)
        return;
    // Cleared before the open, so a call arriving meanwhile does not open the summary twice.
    m_resumoPendente = false;
    QryResumo->open();
    const bool campos = m_camposIcmsPendentes;
    m_camposIcmsPendentes = false;
    // This can only enable: with nothing payable the boxes stay as they are, and the pending flag
    // is used up either way.
    if (campos && !vazio(*QryResumo) && QryResumo->fieldByName("imposto_recolher_icms").asCurrency() > db::Currency())
        AtivaDesativaCampos("ICMS", true);
}

// Drops the result at once but runs the query again only when its page is showing, otherwise on
// the next visit. The parameters stay as last bound.
void TF_ApuracaoIcmsIPIDetalhe::reabreResumo()
{
    QryResumo->close();
    m_resumoPendente = true;
    if (PageControl1->currentWidget() == TabSheet4)
        abreResumo();
}

// For a tax type, Tipo affects only the color: any call with ativa true enables the same payment
// boxes, and false does not disable them. What closes them off is the panels, set at the end from
// the period's state. Only "PARAMETROS" switches its own controls both ways.
void TF_ApuracaoIcmsIPIDetalhe::AtivaDesativaCampos(const QString& Tipo, bool ativa)
{
    const QString tipo = Tipo.toUpper();
    QColor cor = Cinza;
    if (ativa) {
        static const QStringList Impostos{"ST", "ICMS", "DIFAL", "FCP", "FUNDERSUL"};
        cor = Impostos.contains(tipo) ? QColor(Qt::black) : CorJanela;
        // For the tax types both branches give black; the closing date matters only for other
        // types, whose text takes CorJanela once the period is closed.
        const QColor fonte = linha().fieldByName("data_fechamento").isNull() ? QColor(Qt::black) : cor;
        for (QWidget* campo : std::initializer_list<QWidget*>{
                 rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms, rcbCodigoObrigacaoSt,
                 dbeCodigoReceitaSt, ddeDataVencimentoST, cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL,
                 edtDataVencimentoDIFAL, cmbCodigoObrigadoFCP, edtCodigoReceitaFCP, edtDataVencimentoFCP,
                 RxDBComboBox1, DBEdit1, DBDateEdit1}) {
            campo->setEnabled(true);
            pintaTexto(*campo, fonte);
        }
    }
    if (tipo == QStringLiteral("PARAMETROS")) {
        for (ui::DBEdit* edit : {edtNomeContador, edtCpfContador, edtCrcContador, edtEscritorioContabilidade}) {
            edit->setReadOnly(!ativa);
            pintaFundo(*edit, cor);
        }
        b_entidade->setEnabled(ativa);
        rgpAtividade->setEnabled(ativa);
        cmbClassificacaoEstabelecimento->setReadOnly(!ativa);
        pintaFundo(*cmbClassificacaoEstabelecimento, cor);
    }
    // True means open here too. The four panels follow the period and not ativa, which undoes what
    // a caller set on them before, so CarregaTela tests each one at its turn.
    const bool aberta = ApuracaoFechada(linha().fieldByName("id_apuracao_icms").asInteger());
    for (QFrame* painel : {Panel12, Panel23, Panel179, pnlFCP})
        painel->setEnabled(aberta);
    Panel263->setEnabled(true);
}

}

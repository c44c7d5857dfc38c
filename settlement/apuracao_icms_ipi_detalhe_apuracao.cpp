// "&Apurar" in the detail window: the row is saved and computed (settlement/apuracao_periodo.hpp)
// in ONE transaction, so a failure in the middle leaves the period as it was and the row in
// editing with what the user typed; the summaries then show what the database holds.
// Each Gerar* routine called on its own (outside a computation) runs as one step with its
// stamp, committing unless the caller holds a transaction.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "settlement/botao_em_curso.hpp"
#include "shell/data_base.hpp"
#include "shell/server_info.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include <optional>
#include <stdexcept>

namespace settlement {

namespace {

constexpr char MsgReabrirParaApurar[] =
    "Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! ";

// Closing and opening runs the SQL again, so rows written by a computation since the last open
// become visible.
void reabre(db::Query& query)
{
    query.close();
    query.open();
}

// Builds the argument for the Gerar* routines from loose parameters. Only these four members are
// set and the others keep their defaults, whereas apura() fills the structure from the row itself.
apuracao::LinhaApuracao periodo(int codigoEmpresa, int idApuracao, const db::DateTime& dataInicial,
                                const db::DateTime& dataFinal)
{
    apuracao::LinhaApuracao linha;
    linha.codigoEmpresa = codigoEmpresa;
    linha.idApuracao = idApuracao;
    linha.dataInicial = dataInicial;
    linha.dataFinal = dataFinal;
    return linha;
}

// What the computation changes in the row before its save, and puts back when it fails.
struct CamposApuracao {
    db::Variant ano, mes, usuario, data;

    // Must be taken before apura() writes the new values; a snapshot taken later would hold the
    // new stamp, and a failed computation would put that back.
    static CamposApuracao de(db::Query& row)
    {
        return {row.fieldByName("ano").asVariant(), row.fieldByName("mes").asVariant(),
                row.fieldByName("usuario_apuracao").asVariant(), row.fieldByName("data_apuracao").asVariant()};
    }

    // Writes only when the row is in editing, so the caller has to bring it back to editing first.
    // The four fields here are the ones apura() sets by itself; what the user typed in other
    // fields is not touched.
    void restaura(db::Query& row) const
    {
        if (!row.editing())
            return;
        row.fieldByName("ano").setValue(ano);
        row.fieldByName("mes").setValue(mes);
        row.fieldByName("usuario_apuracao").setValue(usuario);
        row.fieldByName("data_apuracao").setValue(data);
    }
};

}

// Prefers the database the row's own table uses, so that the computation and the row's save share
// one transaction. The lookup by name serves only while there is no table or it has no database,
// and finding neither raises an exception instead of returning null.
db::Database& TF_ApuracaoIcmsIPIDetalhe::base() const
{
    if (MainTable && MainTable->database())
        return *MainTable->database();
    db::Database* dataBase = db::Database::find(shell::DataBaseName);
    if (!dataBase)
        throw std::runtime_error("settlement: no database \"Data_Base\"");
    return *dataBase;
}

// Common frame of the Gerar* routines: post what is pending, run the step, stamp user and server
// time on the row, apply and commit. It needs MainTable to be set with a database, and leaves the
// row in editing both on success and, if the table is still open, on failure. The exception goes
// on to the caller, so the refresh that follows this call in each routine is skipped when the step
// fails.
void TF_ApuracaoIcmsIPIDetalhe::executaPassoApuracao(const std::function<void()>& passo)
{
    db::Query& row = *MainTable;
    db::Transaction transacao(*row.database());
    try {
        if (row.editing())
            row.post();
        passo();
        // The stamp comes after the step, so a step that throws never reaches it. The row was
        // posted above or was not in editing at all, and has to enter editing again to take the
        // two fields.
        row.edit();
        row.fieldByName("usuario_apuracao").setAsString(shell::UsuarioBanco());
        row.fieldByName("data_apuracao").setAsDateTime(shell::DataHoraServidor());
        row.post();
        row.applyUpdates();
        transacao.commit();
    } catch (...) {
        // The rollback undoes what the step wrote to the database; the row is then put back in
        // editing so that the user can go on from the same screen.
        transacao.rollback();
        if (row.active() && !row.editing())
            row.edit();
        throw;
    }
    // The row's pending changes are marked as done only when this call really ended the
    // transaction. Inside a caller's transaction they stay pending, because that caller may still
    // roll back.
    if (transacao.owner())
        row.commitUpdates();
    row.edit();
}

// Pages are addressed by object name, so renaming a page widget also changes the key used here.
void TF_ApuracaoIcmsIPIDetalhe::mostraResumo(QWidget* pagina, bool visivel)
{
    cxPageControl1->setPageVisible(pagina->objectName(), visivel);
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoIcmsFeef(int codigo_empresa, int idCodigoApuracaoICMS,
                                                      int idCodigoApuracaoParcial, const db::DateTime& DataInicial,
                                                      const db::DateTime& DataFinal)
{
    const auto linha = periodo(codigo_empresa, idCodigoApuracaoICMS, DataInicial, DataFinal);
    // The lambda captures by reference, which is fine because executaPassoApuracao runs it before
    // returning. The partial's id travels beside the period and is not part of it.
    executaPassoApuracao([&] { apuracao::calculaFeef(base(), linha, idCodigoApuracaoParcial); });
    reabreResumo();
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoFundersul(int codigo_empresa, int idCodigoApuracaoICMS,
                                                       int idCodigoApuracaoParcial, const db::DateTime& DataInicial,
                                                       const db::DateTime& DataFinal)
{
    const auto linha = periodo(codigo_empresa, idCodigoApuracaoICMS, DataInicial, DataFinal);
    bool calculado = false;
    // The step reports whether it calculated anything. When it returns false the Fundersul page
    // and its query stay just as they were.
    executaPassoApuracao([&] { calculado = apuracao::calculaFundersul(base(), linha, idCodigoApuracaoParcial); });
    if (calculado)
        mostraFundersul();
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoFundeinfra(int codigo_empresa, int idCodigoApuracaoICMS,
                                                        int idCodigoApuracaoParcial, const db::DateTime& DataInicial,
                                                        const db::DateTime& DataFinal,
                                                        const db::DateTime& DataVencimento)
{
    const auto linha = periodo(codigo_empresa, idCodigoApuracaoICMS, DataInicial, DataFinal);
    executaPassoApuracao(
        [&] { apuracao::calculaFundeinfra(base(), linha, DataVencimento, idCodigoApuracaoParcial); });
    // Refreshed without a condition: mostraFundeinfra() itself decides from the company whether
    // the page is visible.
    mostraFundeinfra();
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoIcmsST(int idCodigoApuracao)
{
    executaPassoApuracao([&] { apuracao::calculaIcmsST(base(), idCodigoApuracao); });
    mostraIcmsST();
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoDIFAL(int idCodigoApuracao)
{
    executaPassoApuracao([&] { apuracao::calculaDifal(base(), idCodigoApuracao); });
    mostraDifalFcp();
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoICMS(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS,
                                                  int P_IdCodigoApuracaoParcial, const db::DateTime& P_DataInicial,
                                                  const db::DateTime& P_DataFinal)
{
    const auto linha = periodo(P_CodigoEmpresa, P_IdCodigoApuracaoICMS, P_DataInicial, P_DataFinal);
    executaPassoApuracao([&] { apuracao::calculaIcms(base(), linha, P_IdCodigoApuracaoParcial); });
    reabreResumo();
}

// Shows the page only if the summary returned rows, so the query has to be run again before
// isEmpty() is asked. The ICMS ST, DIFAL and FCP pages follow the same rule.
void TF_ApuracaoIcmsIPIDetalhe::mostraFundersul()
{
    reabre(*Q_ResumoFundersul);
    mostraResumo(TabResumoFundersul, !Q_ResumoFundersul->isEmpty());
}

// Unlike the other summaries, visibility depends on whether the company pays the contribution, not
// on the rows found. When it does, this page also becomes the active one, so calling this changes
// the tab the user is looking at.
void TF_ApuracaoIcmsIPIDetalhe::mostraFundeinfra()
{
    abreResumoFundeinfra();
    const bool paga = GeraContribuicaoFundeinfra(MainTable->fieldByName("codigo_empresa").asInteger());
    mostraResumo(TabResumoFundeinfra, paga);
    if (paga)
        cxPageControl1->setActivePage(TabResumoFundeinfra->objectName());
}

void TF_ApuracaoIcmsIPIDetalhe::mostraIcmsST()
{
    reabre(*Q_ResumoIcmsST);
    mostraResumo(TabResumoIcmsST, !Q_ResumoIcmsST->isEmpty());
}

// One DIFAL step feeds two pages, and each is shown or hidden by its own rows: DIFAL can appear
// while FCP stays hidden.
void TF_ApuracaoIcmsIPIDetalhe::mostraDifalFcp()
{
    reabre(*Q_ResumoDIFAL);
    mostraResumo(TabResumoDIFAL, !Q_ResumoDIFAL->isEmpty());
    reabre(*Q_ResumoFCP);
    mostraResumo(TabResumoFCP, !Q_ResumoFCP->isEmpty());
}

// Does not go through executaPassoApuracao, so this call neither stamps nor saves the row.
void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoIPI(int idCodigoApuracao, const db::DateTime& dataApuracao)
{
    apuracao::gravaApuracaoIpi(base(), idCodigoApuracao, dataApuracao);
}

void TF_ApuracaoIcmsIPIDetalhe::QryResumoAfterOpen()
{
    static constexpr const char* Valores[] = {
        "valor_imposto_icms_debito", "valor_imposto_ipi_debito", "valor_imposto_icms_credito",
        "valor_imposto_ipi_credito", "outros_debitos_icms", "debitos_extra_apuracao", "estornos_credito_icms",
        "outros_credito_icms", "estornos_debito_icms", "deducao_icms", "outros_debitos_ipi",
        "estornos_credito_ipi", "outros_credito_ipi", "estornos_debito_ipi", "deducao_ipi", "saldo_credor_icms",
        "saldo_credor_ipi", "total_debito_imposto_icms", "subtotal_icms", "total_credito_imposto_icms",
        "saldo_devedor_icms", "imposto_recolher_icms", "saldocr_trans_seguinte_icms", "total_debito_imposto_ipi",
        "subtotal_ipi", "total_credito_imposto_ipi", "saldo_devedor_ipi", "imposto_recolher_ipi",
        "saldocr_trans_seguinte_ipi", "devolucao_icms", "devolucao_ipi"};
    // Columns the query does not return are skipped, so the list may name more columns than the
    // SQL has. With this format 1234.5 is shown with a thousands separator and two decimals, and
    // zero as 0.00.
    for (const char* coluna : Valores)
        if (db::Field* field = QryResumo->findField(coluna))
            field->setDisplayFormat("#,0.00");
}

// One state, read from the database by the row's id, drives the compute button, the caption of the
// reopen button and the buttons and menu actions for partials, so they cannot disagree. The
// partial window also reads that caption to decide on its parameter fields.
void TF_ApuracaoIcmsIPIDetalhe::atualizaBotoesApuracao()
{
    db::Query& row = *MainTable;
    const apuracao::EstadoFechamento estado =
        apuracao::estadoFechamento(base(), row.fieldByName("id_apuracao_icms").asInteger());
    const bool aberta = estado.aberta;
    btnApurar->setEnabled(aberta);
    btnReabrir->setText(QString::fromUtf8(estado.legenda()));
    for (QPushButton* button : {B_IncluiApuracaoParcial, B_ModificaApuracaoParcial, B_ExcluiApuracaoParcial})
        button->setEnabled(aberta);
    for (QAction* action : {Adiciona1, Modifica1, Exclui1})
        action->setEnabled(aberta);
}

void TF_ApuracaoIcmsIPIDetalhe::abreResumoDaLinha()
{
    db::Query& row = *MainTable;
    // Closed before the parameters change, and opened by reabreResumo() only after all four are
    // set. The routines that call reabreResumo() alone run with the parameters last bound here.
    QryResumo->close();
    QryResumo->paramByName("DATA_INICIAL").setFromField(row.fieldByName("data_inicial"));
    QryResumo->paramByName("DATA_FINAL").setFromField(row.fieldByName("data_final"));
    QryResumo->paramByName("CODIGO_EMPRESA").setAsInteger(row.fieldByName("codigo_empresa").asInteger());
    QryResumo->paramByName("ID_APURACAO").setAsInteger(row.fieldByName("id_apuracao_icms").asInteger());
    reabreResumo();
}

void TF_ApuracaoIcmsIPIDetalhe::btnApurarClick()
{
    // A click that arrives while the computation runs, or while it repaints the screen
    // afterwards, is dropped.
    if (m_apurando)
        return;
    // Takes the flag tested above and the button for the length of this handler. It is a local
    // object, so leaving by exception, as ui::abort() does below, ends it too.
    BotaoEmCurso emCurso(m_apurando, *btnApurar);

    db::Query& row = *MainTable;
    // A closed period is refused before anything is written. The code after this block relies on
    // ui::abort() not returning.
    if (!row.fieldByName("data_fechamento").isNull()) {
        ui::dialogs().messageDlg(QString::fromUtf8(MsgReabrirParaApurar), ui::MessageKind::Information,
                                 ui::MessageButton::Ok);
        ui::abort();
    }

    // A row that is not in editing is not computed: the click then only refreshes the screen
    // below.
    if (row.editing()) {
        apura();
        // Passes on the state that apura() left in the button through atualizaBotoesApuracao(), so
        // that a period no longer open does not get its button enabled again when the handler
        // ends.
        emCurso.habilitaAoFim(btnApurar->isEnabled());
    }

    QCoreApplication::processEvents();
    repaint();
    QCoreApplication::processEvents();
    editaResumosEstado();
    MostraAvisoInconsistencias();
    // The CAT 66 comparison follows the computation whenever its page is shown, open or not.
    if (pgDebitos->pageVisible(TabS_DebitoPortariaCAT->objectName()))
        for (db::Query* cat : {Qr_CreditoPortariaCAT, Qr_DebitoPortariaCAT})
            if (!cat->sql().text().empty())
                reabre(*cat);
}

// Runs in three stages: the row is filled and stamped, then saved and computed in one transaction,
// and only after the commit are the pages refreshed. Called with the row in editing, it leaves it
// in editing on success.
void TF_ApuracaoIcmsIPIDetalhe::apura()
{
    db::Query& row = *MainTable;
    const CamposApuracao antes = CamposApuracao::de(row);
    const db::DateTime inicio = row.fieldByName("data_inicial").asDateTime();
    // The stamp goes with the row's one save, and so with the computation's transaction.
    const apuracao::Carimbo carimbo = apuracao::Carimbo::doServidor(base());
    // Year and month come from the start date alone: a period starting on 1 March 2024 gives ano
    // 2024 and mes 3, whatever its end date.
    row.fieldByName("ano").setAsInteger(inicio.year());
    row.fieldByName("mes").setAsInteger(inicio.month());
    row.fieldByName("usuario_apuracao").setAsString(carimbo.usuario);
    row.fieldByName("data_apuracao").setAsDateTime(carimbo.dataHora);

    apuracao::ResultadoApuracao resultado;
    db::Transaction transacao(base());
    try {
        // The row must reach the database before apuraPeriodo, which works through the database.
        // OnCommit, when set, runs inside the same transaction, so its writes are rolled back
        // along with the rest.
        row.post();
        row.applyUpdates();
        if (OnCommit)
            OnCommit(0);
        // Read from the text in the control, not from a field. Text that does not parse as a date
        // is no error: the computation then receives a default DateTime.
        const std::optional<db::DateTime> vencimento = db::tryParseDateTime(DBDateEdit2->dateText().toStdString());
        resultado = apuracao::apuraPeriodo(base(), apuracao::LinhaApuracao::de(row),
                                           vencimento.value_or(db::DateTime()), carimbo);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // What the user typed stays on screen, in editing, ready to be saved or computed again.
        if (row.active() && !row.editing() && row.updateStatus() != db::UpdateStatus::Unmodified)
            row.edit();
        // Comes after edit(), since restaura() does nothing outside editing. If post() itself
        // failed, the row may never have left editing and is restored directly.
        antes.restaura(row);
        // The summaries show the period as it is stored again.
        ui::guarded([this] { recarregaResumos(); });
        throw;
    }
    // Only after a commit made here; within an outer transaction the changes must remain pending.
    if (transacao.owner())
        row.commitUpdates();

    // The pages follow the results in the order the steps made them.
    abreResumoDaLinha();
    if (resultado.fundersul)
        mostraFundersul();
    mostraFundeinfra();
    mostraIcmsST();
    mostraDifalFcp();
    // The notice waits until after the commit, so no transaction started here stays open while the
    // user reads it.
    if (!resultado.avisoDifal.isEmpty())
        ui::dialogs().messageDlg(resultado.avisoDifal, ui::MessageKind::Warning, ui::MessageButton::Ok);
    if (!row.editing())
        row.edit();
    if (row.fieldByName("id_apuracao_icms").asInteger() != 0) {
        atualizaBotoesApuracao();
        abreResumoDaLinha();
    }
}

// Runs again only the summaries that are already open and leaves page visibility alone. Fundeinfra
// is handled apart because it has its own opening routine.
void TF_ApuracaoIcmsIPIDetalhe::recarregaResumos()
{
    if (QryResumo->active())
        reabreResumo();
    for (db::Query* resumo : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (resumo->active())
            reabre(*resumo);
    if (Q_ResumoFundeinfra->active())
        abreResumoFundeinfra();
}

}

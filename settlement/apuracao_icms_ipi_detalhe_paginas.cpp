// What the pages do when they are shown: the main pages, and the CAT 66 sub-pages of
// "Débitos" and "Créditos".

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "platform/db/currency.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/clausula_in.hpp"
#include "shell/data_base.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cstdint>

namespace settlement {

// Runs when a main page becomes current. The sub-page reset comes before the check for an open
// settlement, so it happens even with no row; the branches read the current row and therefore need
// the check first. A page without a branch of its own still reaches abreConsultasDaPagina at the
// end.
void TF_ApuracaoIcmsIPIDetalhe::PageControl1Change()
{
    // QTabWidget emits currentChanged only when the index really moves. If a sub-page other than
    // the first was showing, this line runs pgDebitosChange before the rest of this method;
    // otherwise nothing fires.
    pgDebitos->setCurrentIndex(0);
    PageControlEntradas->setCurrentIndex(0);
    QWidget* pagina = PageControl1->currentWidget();
    if (!MainTable || !MainTable->active())
        return;
    db::Query& row = linha();
    if (pagina == TabSheet4) {
        if (btnReabrir->isEnabled() && btnReabrir->isVisible())
            btnReabrir->setFocus();
        // While data_apuracao is null the check is skipped, and the warning panel and its button
        // keep the visibility they had.
        if (!row.fieldByName("data_apuracao").isNull())
            MostraAvisoInconsistencias();
        gravaItensEmEdicao();
    } else if (pagina == TabSheet2 || pagina == TabSheet3) {
        // The presumed-credit columns and their store come with the invoice-item pages; the
        // button follows the period's state already.
        // A user who may not update stores no code either.
        const bool editavel =
            row.fieldByName("usuario_fechamento").asString().empty() && !NO_Update && !modoSomenteLeitura();
        // The columns follow the same flag on both pages, but only the button of the page being
        // shown is updated; the other one is set when its own page is opened.
        colunasItens(editavel);
        (pagina == TabSheet2 ? SpdB_CreditoPresumido_Debito : SpdB_CreditoPresumido_Credito)->setEnabled(editavel);
    } else if (pagina == TabApuracaoParcial) {
        // The partials are read again on each visit, with the id of the current settlement as
        // their principal.
        Q_ApuracaoParcial->close();
        Q_ApuracaoParcial->paramByName("id_apuracao_icms_principal")
            .setAsInteger(row.fieldByName("id_apuracao_icms").asInteger());
        Q_ApuracaoParcial->open();
    }
    abreConsultasDaPagina();
}

// The page's queries are opened first, then cat66Change gets the sub-page now current and the
// controls and queries of the debit side. "S" marks this side; PageControlEntradasChange passes
// "E" with the credit ones.
void TF_ApuracaoIcmsIPIDetalhe::pgDebitosChange()
{
    abreConsultasDaPagina();
    cat66Change(pgDebitos->currentWidget(), TabS_DebitoPortariaCAT, *Lbl_DebitoProcessamentoCAT,
                *Qr_DebitoPortariaCAT, *Qr_DebitoPortariaC197D197, "S");
}

void TF_ApuracaoIcmsIPIDetalhe::PageControlEntradasChange()
{
    abreConsultasDaPagina();
    cat66Change(PageControlEntradas->currentWidget(), TabS_CreditoPortariaCAT, *Lbl_CreditoProcessamentoCAT,
                *Qr_CreditoPortariaCAT, *Qr_CreditoPortariaC197D197, "E");
}

void TF_ApuracaoIcmsIPIDetalhe::MostraAvisoInconsistencias()
{
    // Every inconsistent document of the period, whatever its issue form.
    const bool pendente = ExisteNotaPendente(QStringLiteral("N"));
    // One flag drives both controls, so a period whose last pending document is gone also loses a
    // warning shown earlier.
    pnlPeriodoInconsistencia->setVisible(pendente);
    btnVisualizarDocInconsistencias->setVisible(pendente);
}

void TF_ApuracaoIcmsIPIDetalhe::gravaItensEmEdicao()
{
    for (db::Query* itens : {Q_NotaSaidaICMS, Q_NotaEntradaICMS})
        if (itens->editing()) {
            // Posting alone would end the edit state, so the row is put back into it at once and
            // the user can go on typing. A query that is not being edited is left alone.
            itens->post();
            itens->edit();
        }
}

// Tells whether the company needs the CAT 66 records: either of the first two columns being 1 is
// enough, so (0, 1) gives true and (0, 0) gives false. No row at all means false.
bool TF_ApuracaoIcmsIPIDetalhe::GeraRegistroPortariaCAT66(int codigoEmpresa)
{
    shell::ConsultaDataBase q(sql::texto("GeraRegistroPortariaCAT66"));
    q.paramByName("codigo_empresa").setAsInteger(codigoEmpresa);
    q.open();
    if (q.isEmpty())
        return false;
    return q.fields(0).asInteger() == 1 || q.fields(1).asInteger() == 1;
}

// Fills dados from the stored values of one invoice. An id of zero or below returns before
// anything is read, so dados keeps what the caller put there.
void TF_ApuracaoIcmsIPIDetalhe::BuscaDadosAlterados(long long p_idnota, DadosCreditoPresumido& dados)
{
    if (p_idnota <= 0)
        return;
    shell::ConsultaDataBase q(sql::texto("BuscaDadosAlterados"));
    q.paramByName("p_id_nota").setAsLargeInt(p_idnota);
    q.open();
    auto texto = [&](const char* coluna) { return QString::fromStdString(q.fieldByName(coluna).asString()); };
    dados.vCodAjusteDoc = texto("cod_ajuste_credito_presumido");
    dados.vCodAjusteApuracao = texto("cod_ajuste_presumido_apuracao");
    dados.vCodAjusteDesoneracao = texto("cod_ajuste_icms_desonerado");
    dados.vHistorico = q.fieldByName("id_historico_cred_presumido").asVariant();
    dados.vAliquota = q.fieldByName("aliquota_credito_presumido").asVariant();
    dados.vValor = q.fieldByName("valor_credito_presumido").asVariant();
    dados.vBase = q.fieldByName("base_credito_presumido").asVariant();
}

// Returns the number of item ids written under key 99, or 0 when the grid has no open data set
// with both needed columns. The clearing call stands before that test, so it runs even when
// nothing is inserted.
int TF_ApuracaoIcmsIPIDetalhe::GravaItensSelecionados(const QString& tipo)
{
    shell::LimpaClausulaIn(99);
    // Only "S" selects the first view; every other text falls to the second, not just "E".
    ui::DataGrid& grade = tipo == QStringLiteral("S") ? *cxGrid1DBBandedTableView1 : *cxGridDBBandedTableView1;
    db::Query* itens = grade.dataSet();
    if (!itens || !itens->active() || !itens->findField("selecionado") || !itens->findField("id_item_nota"))
        return 0;
    // The marked items the grid's filters leave, fetched or not, in one statement.
    return int(itens->execOverRows("INSERT INTO telva.clausula_in (chave, numero)", "99, q.id_item_nota",
                                   db::Query::RowScope::Marked));
}

}

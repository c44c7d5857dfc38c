// "Fechar" / "Reabrir" (btnReabrir) in the detail window. The checks and the writes are the
// settlement's work (settlement/apuracao_periodo.hpp): every check comes before any write, and
// the closing saves the row in the same transaction as its other writes, so a failure leaves
// the period as it was. A closing refused by the list's save checks puts the stamp and totals
// it had copied into the row back, so the row is never left half closed.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "settlement/apuracao_periodo.hpp"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include <utility>
#include <vector>

namespace settlement {

namespace {

constexpr char Reabrir[] = "Reabrir";

bool acimaDeZero(db::Query* query, const char* coluna)
{
    if (!query || !query->active() || query->isEmpty())
        return false;
    const db::Field* field = query->findField(coluna);
    return field && field->asCurrency() > db::Currency();
}

}

bool TF_ApuracaoIcmsIPIDetalhe::ApuracaoFechada(int idApuracao)
{
    return apuracao::estadoFechamento(base(), idApuracao).aberta;
}

QString TF_ApuracaoIcmsIPIDetalhe::ReabrirOuFechar(int)
{
    // The row's own key, whatever the caller passes; no row reads as an open period.
    const int id = MainTable && MainTable->active() ? MainTable->fieldByName("id_apuracao_icms").asInteger() : 0;
    return QString::fromUtf8(apuracao::estadoFechamento(base(), id).legenda());
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoAnterior(const db::DateTime& dataInicial)
{
    return apuracao::existeApuracaoAnterior(base(), apuracao::LinhaApuracao::de(*MainTable), dataInicial);
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoPosterior(const db::DateTime& dataFinal)
{
    return apuracao::existeApuracaoPosterior(base(), apuracao::LinhaApuracao::de(*MainTable), dataFinal);
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoAnteriorDataFechamento()
{
    return apuracao::existeApuracaoAnteriorDataFechamento(base(), apuracao::LinhaApuracao::de(*MainTable));
}

void TF_ApuracaoIcmsIPIDetalhe::btnReabrirClick()
{
    for (db::Query* resumo : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (resumo->active() && !resumo->isEmpty() && resumo->editing())
            resumo->post();

    if (ReabrirOuFechar(0) == QString::fromUtf8(Reabrir))
        reabreApuracao();
    else
        fechaApuracao();

    // The screen follows the period's new state.
    db::Query& row = *MainTable;
    const int id = row.fieldByName("id_apuracao_icms").asInteger();
    const apuracao::EstadoFechamento estado = apuracao::estadoFechamento(base(), id);
    const bool aberta = estado.aberta;
    const bool fecharAgora = !estado.fechada;
    for (QWidget* opcao : std::initializer_list<QWidget*>{chkRegistro1400, rdgRegistro1100, chkConsideracao1105_1110})
        opcao->setEnabled(aberta);
    const bool creditoPresumido = chkConsideracao1105_1110->isEnabled();
    CK_GeraRegistro_c197->setEnabled(creditoPresumido);
    for (QWidget* opcao : std::initializer_list<QWidget*>{CK_SaidaCreditoRegistro_e110, CK_SaidaRegistro_e111,
                                                          CK_DevolucaoSaidaDebito_e110, CK_DevolucaoSaidaCredito_e110,
                                                          CK_DevolucaoSaida_e111})
        opcao->setEnabled(CK_GeraRegistro_c197->isEnabled());
    const bool historico = CK_GeraRegistro_c197->isEnabled() && CK_DevolucaoSaidaDebito_e110->isChecked() &&
                           CK_DevolucaoSaidaCredito_e110->isChecked();
    for (QWidget* controle : std::initializer_list<QWidget*>{DBEdt_HistoricoDevolucaoSaida, Label34,
                                                             SpB_HistoricoDevolucaoSaida})
        controle->setEnabled(historico);

    dtpDataInicial->setReadOnly(!fecharAgora);
    QPalette cores = dtpDataInicial->palette();
    cores.setColor(QPalette::Base, fecharAgora ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    dtpDataInicial->setPalette(cores);

    AtivaDesativaCampos("ST", acimaDeZero(Q_ResumoIcmsST, "imposto_recolher_icms") && fecharAgora);
    AtivaDesativaCampos("DIFAL", acimaDeZero(Q_ResumoDIFAL, "imposto_recolher_difal") && fecharAgora);
    AtivaDesativaCampos("FCP", acimaDeZero(Q_ResumoFCP, "imposto_recolher_difal") && fecharAgora);
    AtivaDesativaCampos("FUNDERSUL", acimaDeZero(Q_ResumoFundersul, "valor") && fecharAgora);
    // Own ICMS follows its summary when that waits for its page (abreResumo).
    if (QryResumo->active())
        AtivaDesativaCampos("ICMS", acimaDeZero(QryResumo, "imposto_recolher_icms") && fecharAgora);
    else
        m_camposIcmsPendentes = fecharAgora;
    AtivaDesativaCampos("PARAMETROS", fecharAgora);

    for (QPushButton* button : {B_IncluiApuracaoParcial, B_ExcluiApuracaoParcial})
        button->setEnabled(aberta);
    Adiciona1->setEnabled(aberta);
    Exclui1->setEnabled(aberta);
    const bool blocoK = aberta && chkGeraBlocoK->isChecked();
    for (QWidget* opcao : std::initializer_list<QWidget*>{gbBlocoK, rdgBlocoKCompleto, rdgTipoDocBlocoK})
        opcao->setEnabled(blocoK);
}

void TF_ApuracaoIcmsIPIDetalhe::reabreApuracao()
{
    db::Query& row = *MainTable;
    apuracao::reabrePeriodo(base(), apuracao::LinhaApuracao::de(row));
    if (!row.editing())
        row.edit();
    row.fieldByName("data_fechamento").clear();
    row.fieldByName("usuario_fechamento").clear();
    atualizaBotoesApuracao();
}

void TF_ApuracaoIcmsIPIDetalhe::fechaApuracao()
{
    db::Query& row = *MainTable;
    // The checks read the period as the user left it: the payment data posted above, the row's
    // own payment boxes as typed.
    apuracao::verificaFechamento(base(), apuracao::LinhaApuracao::de(row));
    if (!row.editing()) {
        atualizaBotoesApuracao();
        return;
    }
    const db::DateTime inicio = row.fieldByName("data_inicial").asDateTime();
    if (row.fieldByName("id_apuracao_icms").asInteger() == 0) {
        row.fieldByName("ano").setAsInteger(inicio.year());
        row.fieldByName("mes").setAsInteger(inicio.month());
        atualizaBotoesApuracao();
        return;
    }

    // What the closing copies into the row, to put back when the closing fails.
    std::vector<std::pair<db::Field*, db::Variant>> antes;
    for (const char* coluna : {"ano", "mes", "data_fechamento", "usuario_fechamento"})
        antes.emplace_back(&row.fieldByName(coluna), row.fieldByName(coluna).asVariant());
    for (const apuracao::ColunaTotal& c : apuracao::ColunasTotaisFechamento)
        antes.emplace_back(&row.fieldByName(c.linha), row.fieldByName(c.linha).asVariant());

    atualizaBotoesApuracao();
    const apuracao::Carimbo carimbo = apuracao::Carimbo::doServidor(base());
    const apuracao::TotaisFechamento totais = apuracao::totaisFechamento(base(), apuracao::LinhaApuracao::de(row));
    row.fieldByName("ano").setAsInteger(inicio.year());
    row.fieldByName("mes").setAsInteger(inicio.month());
    row.fieldByName("data_fechamento").setAsDateTime(carimbo.dataHora);
    row.fieldByName("usuario_fechamento").setAsString(carimbo.usuario);
    for (const apuracao::ColunaTotal& c : apuracao::ColunasTotaisFechamento)
        row.fieldByName(c.linha).setValue(totais.*c.valor);

    db::Transaction transacao(base());
    try {
        // The row with what the user changed and the closing's values, then the closing's
        // other writes over the stored row, together.
        row.post();
        row.applyUpdates();
        if (OnCommit)
            OnCommit(0);
        apuracao::fechaPeriodo(base(), apuracao::LinhaApuracao::de(row), carimbo);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        if (row.active() && !row.editing() && row.updateStatus() != db::UpdateStatus::Unmodified)
            row.edit();
        if (row.editing())
            for (const auto& [field, value] : antes)
                field->setValue(value);
        atualizaBotoesApuracao();
        throw;
    }
    if (transacao.owner())
        row.commitUpdates();
    row.edit();
    // The per-state summaries show the totals the closing stored.
    for (db::Query* resumo : {Q_ResumoIcmsST, Q_ResumoDIFAL})
        if (resumo->active()) {
            resumo->close();
            resumo->open();
        }
    atualizaBotoesApuracao();
}

}

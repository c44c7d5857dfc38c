// Closing and reopening a settlement period ("Fechar" / "Reabrir" on btnReabrir).
//
// Every check comes before any write and refuses with an error the error window shows.
// The closing's writes (the row with its totals and stamp, the IPI row, the per-state
// write-back, the partials' stamps) run in ONE transaction, and so do the reopening's: a
// failure leaves the period as it was. A closing refused by the list's save checks puts the
// stamp and totals it had copied into the row back, so the row is never left half closed.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_radio_group.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"
#include "shell/server_info.hpp"
#include "shell/text_replace.hpp"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <utility>
#include <vector>

namespace settlement {

namespace {

constexpr char Reabrir[] = "Reabrir";

constexpr char SqlEstadoFechamento[] = R"(SELECT usuario_fechamento, data_fechamento
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :id_apuracao_icms)";

// Another row of TIPO 'P' of the company (not consolidated); partial settlements count.
constexpr char SqlAnteriorAberta[] = R"(SELECT 1 FROM telva_fis.apuracao_icms
 WHERE codigo_empresa = :codigo_empresa AND tipo = 'P' AND id_apuracao_icms <> :id_apuracao_icms
   AND data_final < :data_inicial AND data_fechamento IS NULL
 LIMIT 1)";

constexpr char SqlPosteriorFechada[] = R"(SELECT 1 FROM telva_fis.apuracao_icms
 WHERE codigo_empresa = :codigo_empresa AND tipo = 'P' AND id_apuracao_icms <> :id_apuracao_icms
   AND data_inicial > :data_final AND data_fechamento IS NOT NULL
 LIMIT 1)";

// A period never computed compares as the earliest date there is.
constexpr char SqlAnteriorFechadaDepois[] = R"(SELECT 1 FROM telva_fis.apuracao_icms
 WHERE codigo_empresa = :codigo_empresa AND tipo = 'P' AND id_apuracao_icms <> :id_apuracao_icms
   AND data_final < :data_inicial
   AND data_fechamento > COALESCE(CAST(:data_apuracao AS timestamp), CAST('-infinity' AS timestamp))
 LIMIT 1)";

// The settlement and its partials.
#define APURACAO_E_PARCIAIS(param)                                                                 \
    "(SELECT CAST(" param " AS numeric) UNION SELECT r.id_apuracao_icms_parcial"                    \
    " FROM telva_fis.relacionamento_apuracao_icms r WHERE r.id_apuracao_icms_principal = " param ")"

constexpr char SqlReabreApuracoes[] = "UPDATE telva_fis.apuracao_icms SET usuario_fechamento = NULL,"
                                      " data_fechamento = NULL WHERE id_apuracao_icms IN "
                                      APURACAO_E_PARCIAIS(":ID_APURACAO_ICMS");
constexpr char SqlReabreIpi[] = "UPDATE telva_fis.apuracao_ipi SET usuario_fechamento = NULL,"
                                " data_fechamento = NULL WHERE id_apuracao_ipi IN "
                                APURACAO_E_PARCIAIS(":ID_APURACAO_IPI");

#define PARCIAIS(param)                                                                            \
    "(SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r"               \
    " WHERE r.id_apuracao_icms_principal = " param ")"

constexpr char SqlFechaParciais[] = "UPDATE telva_fis.apuracao_icms SET data_fechamento = :data_fechamento,"
                                    " usuario_fechamento = :usuario_fechamento WHERE id_apuracao_icms IN "
                                    PARCIAIS(":id_apuracao_icms");
constexpr char SqlFechaIpiParciais[] = "UPDATE telva_fis.apuracao_ipi SET data_fechamento = :data_fechamento,"
                                       " usuario_fechamento = :usuario_fechamento WHERE id_apuracao_ipi IN "
                                       PARCIAIS(":id_apuracao_icms");

// The row's ICMS totals and where the summary keeps them.
constexpr std::array<std::pair<const char*, const char*>, 11> TotaisIcms{{
    {"saldo_credor_periodo_anterior", "saldo_credor_icms"},
    {"saldo_credor_transportar", "saldocr_trans_seguinte_icms"},
    {"total_debito", "total_debito_imposto_icms"},
    {"total_credito", "total_credito_imposto_icms"},
    {"saldo_devedor", "saldo_devedor_icms"},
    {"imposto_recolher", "imposto_recolher_icms"},
    {"deducao", "deducao_icms"},
    {"estorno_credito", "estornos_credito_icms"},
    {"estorno_debito", "estornos_debito_icms"},
    {"valor_saida", "valor_imposto_icms_debito"},
    {"valor_entrada", "valor_imposto_icms_credito"},
}};

[[noreturn]] void recusa(const char* text)
{
    throw shell::Erro(text);
}

bool acimaDeZero(db::Query* query, const char* coluna)
{
    if (!query || !query->active() || query->isEmpty())
        return false;
    const db::Field* field = query->findField(coluna);
    return field && field->asCurrency() > db::Currency();
}

bool encontra(db::Query& query)
{
    query.open();
    return !query.isEmpty();
}

// The payment data of every state row with an amount to pay: obligation, revenue code and
// due date, or the refusal naming the tax and the state.
void exigeRecolhimentoPorEstado(db::Query& resumo, const char* valor, const std::string& imposto)
{
    if (!resumo.active())
        return;
    resumo.disableControls();
    struct Religa {
        db::Query& q;
        ~Religa() { q.enableControls(); }
    } religa{resumo};
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        if (!(resumo.fieldByName(valor).asCurrency() > db::Currency()))
            continue;
        const std::string uf = " (" + resumo.fieldByName("uf").asString() + ").";
        if (resumo.fieldByName("id_tabela_obrigacao_icms").asLargeInt() == 0)
            throw shell::Erro("Operação não permitida! Por favor informe o Código Obrigação para o " + imposto + uf);
        if (shell::Trim(resumo.fieldByName("codigo_receita_efd").asString()).empty())
            throw shell::Erro("Operação não permitida! Por favor informe o Código Receita para o " + imposto + uf);
        if (resumo.fieldByName("data_vencimento_recolher").asDateTime().days() == 0)
            throw shell::Erro("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o " +
                              imposto + uf);
    }
    resumo.first();
}

}

TF_ApuracaoIcmsIPIDetalhe::EstadoFechamento TF_ApuracaoIcmsIPIDetalhe::estadoFechamento(int idApuracao)
{
    shell::ConsultaDataBase estado(SqlEstadoFechamento);
    estado.paramByName("id_apuracao_icms").setAsInteger(idApuracao);
    estado.open();
    if (estado.isEmpty())
        return {.aberta = true, .fechada = false};
    const bool semData = estado.fieldByName("data_fechamento").isNull();
    return {.aberta = semData && estado.fieldByName("usuario_fechamento").isNull(), .fechada = !semData};
}

bool TF_ApuracaoIcmsIPIDetalhe::ApuracaoFechada(int idApuracao)
{
    return estadoFechamento(idApuracao).aberta;
}

QString TF_ApuracaoIcmsIPIDetalhe::ReabrirOuFechar(int)
{
    // The row's own key, whatever the caller passes; no row reads as an open period.
    const int id = MainTable && MainTable->active() ? MainTable->fieldByName("id_apuracao_icms").asInteger() : 0;
    return QString::fromUtf8(estadoFechamento(id).legenda());
}

void TF_ApuracaoIcmsIPIDetalhe::parametrosDaEmpresa(db::Query& consulta)
{
    db::Query& row = *MainTable;
    consulta.paramByName("codigo_empresa").setFromField(row.fieldByName("codigo_empresa"));
    consulta.paramByName("id_apuracao_icms").setFromField(row.fieldByName("id_apuracao_icms"));
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoAnterior(const db::DateTime& dataInicial)
{
    shell::ConsultaDataBase consulta(SqlAnteriorAberta);
    parametrosDaEmpresa(consulta);
    consulta.paramByName("data_inicial").setAsDateTime(dataInicial);
    return encontra(consulta);
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoPosterior(const db::DateTime& dataFinal)
{
    shell::ConsultaDataBase consulta(SqlPosteriorFechada);
    parametrosDaEmpresa(consulta);
    consulta.paramByName("data_final").setAsDateTime(dataFinal);
    return encontra(consulta);
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoAnteriorDataFechamento()
{
    shell::ConsultaDataBase consulta(SqlAnteriorFechadaDepois);
    parametrosDaEmpresa(consulta);
    consulta.paramByName("data_inicial").setFromField(MainTable->fieldByName("data_inicial"));
    consulta.paramByName("data_apuracao").setFromField(MainTable->fieldByName("data_apuracao"));
    return encontra(consulta);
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
    const EstadoFechamento estado = estadoFechamento(id);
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
    AtivaDesativaCampos("ICMS", acimaDeZero(QryResumo, "imposto_recolher_icms") && fecharAgora);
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
    if (row.fieldByName("data_inicial").asDateTime().year() < 2012)
        recusa("Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012.");
    if (ExisteApuracaoPosterior(row.fieldByName("data_final").asDateTime()))
        recusa("Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.");

    {
        db::Transaction transacao(*row.database());
        shell::ConsultaDataBase apuracoes(SqlReabreApuracoes);
        apuracoes.paramByName("ID_APURACAO_ICMS").setFromField(row.fieldByName("id_apuracao_icms"));
        apuracoes.execSql();
        shell::ConsultaDataBase ipi(SqlReabreIpi);
        ipi.paramByName("ID_APURACAO_IPI").setFromField(row.fieldByName("id_apuracao_icms"));
        ipi.execSql();
        transacao.commit();
    }

    if (!row.editing())
        row.edit();
    row.fieldByName("data_fechamento").clear();
    row.fieldByName("usuario_fechamento").clear();
    atualizaBotoesApuracao();
}

void TF_ApuracaoIcmsIPIDetalhe::fechaApuracao()
{
    db::Query& row = *MainTable;
    // The totals come from the summary of this very period.
    if (!QryResumo->active())
        abreResumoDaLinha();
    if (ExisteApuracaoAnterior(row.fieldByName("data_inicial").asDateTime()))
        recusa("Operação não permitida! Existem períodos anteriores em aberto.");
    if (ExisteApuracaoAnteriorDataFechamento())
        recusa("Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores "
               "fechados após a apuração atual.");
    if (acimaDeZero(QryResumo, "imposto_recolher_icms")) {
        if (row.fieldByName("id_tabela_obrigacao_icms").asLargeInt() == 0)
            recusa("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
        if (shell::Trim(row.fieldByName("codigo_receita_efd").asString()).empty())
            recusa("Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio.");
        if (row.fieldByName("data_vencimento_recolher").asDateTime().days() == 0)
            recusa("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ICMS "
                   "Próprio.");
    }
    exigeRecolhimentoPorEstado(*Q_ResumoIcmsST, "imposto_recolher_icms", "ICMS ST");
    exigeRecolhimentoPorEstado(*Q_ResumoDIFAL, "imposto_recolher", "DIFAL");
    exigeRecolhimentoPorEstado(*Q_ResumoFCP, "imposto_recolher", "FCP");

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
    for (const auto& [coluna, origem] : TotaisIcms)
        antes.emplace_back(&row.fieldByName(coluna), row.fieldByName(coluna).asVariant());

    atualizaBotoesApuracao();
    row.fieldByName("ano").setAsInteger(inicio.year());
    row.fieldByName("mes").setAsInteger(inicio.month());
    row.fieldByName("data_fechamento").setAsDateTime(shell::DataHoraServidor());
    row.fieldByName("usuario_fechamento").setAsString(shell::UsuarioBanco());
    for (const auto& [coluna, origem] : TotaisIcms)
        row.fieldByName(coluna).assign(QryResumo->fieldByName(origem));

    db::Transaction transacao(*row.database());
    try {
        row.post();
        row.applyUpdates();
        if (OnCommit)
            OnCommit(0);
        GravaAtualizaApuracaoIPI(row.fieldByName("id_apuracao_icms").asInteger(),
                                 row.fieldByName("data_apuracao").asDateTime());
        GravaAtualizaApuracaoIcmsST();
        GravaAtualizaApuracaoDIFAL();
        for (const char* sql : {SqlFechaParciais, SqlFechaIpiParciais}) {
            shell::ConsultaDataBase parciais(sql);
            parciais.paramByName("data_fechamento").setFromField(row.fieldByName("data_fechamento"));
            parciais.paramByName("usuario_fechamento").setFromField(row.fieldByName("usuario_fechamento"));
            parciais.paramByName("id_apuracao_icms").setFromField(row.fieldByName("id_apuracao_icms"));
            parciais.execSql();
        }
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
    atualizaBotoesApuracao();
}

}

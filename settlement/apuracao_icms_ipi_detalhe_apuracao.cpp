// The computation of a settlement period ("&Apurar"): the row is saved, the database computes
// the funds, the per-state rows and the own ICMS, and the IPI row is written from the summary.
//
// Every write of one computation runs in ONE transaction: the row's save, the six
// procedures, the IPI row and the computation stamp are stored together or not at all, so a
// failure in the middle leaves the period as it was and the row in editing with what the user
// typed. Each Gerar* routine called on its own (outside a computation) still runs as one step
// with its stamp, committing unless the caller holds a transaction.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/data_base.hpp"
#include "shell/server_info.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace settlement {

namespace {

constexpr char MsgReabrirParaApurar[] =
    "Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! ";
constexpr char MsgDifalSemObrigacaoReceita[] =
    "Código de Obrigação e Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.";
constexpr char MsgDifalSemObrigacao[] =
    "Código de Obrigação para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.";
constexpr char MsgDifalSemReceita[] =
    "Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.";

// Periods from this day on pay Fundersul.
const db::DateTime InicioFundersul = db::DateTime::fromDate(2019, 3, 1);

constexpr char SqlFeef[] = R"(SELECT pkg_apuracao_icms.apurar_feef(
  codigo_empresa => CAST(:codigo_empresa AS numeric), p_data_inicio => CAST(:p_data_inicio AS timestamp),
  p_data_fim => CAST(:p_data_fim AS timestamp), p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric),
  p_id_apuracao_parcial => CAST(:p_id_apuracao_parcial AS numeric), p_consolidar_empresa_cnpj => 1))";

constexpr char SqlFundersul[] = R"(SELECT pkg_apuracao_icms.apurar_fundersul(
  codigo_empresa => CAST(:codigo_empresa AS numeric), p_data_inicio => CAST(:p_data_inicio AS timestamp),
  p_data_fim => CAST(:p_data_fim AS timestamp), p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric),
  p_id_apuracao_parcial => CAST(:p_id_apuracao_parcial AS numeric), p_consolidar_empresa_cnpj => 1))";

constexpr char SqlFundeinfra[] = R"(SELECT pkg_apuracao_icms.apurar_fundeinfra(
  codigo_empresa => CAST(:codigo_empresa AS numeric), p_data_inicio => CAST(:p_data_inicio AS timestamp),
  p_data_fim => CAST(:p_data_fim AS timestamp), p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric),
  p_id_apuracao_parcial => CAST(:p_id_apuracao_parcial AS numeric),
  p_data_vencimento => CAST(:p_data_vencimento AS timestamp)))";

constexpr char SqlIcmsST[] = R"(SELECT pkg_apuracao_icms_st.apurar_icms_st(
  p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric)))";

constexpr char SqlDifal[] = R"(SELECT pkg_apuracao_difal.apurar_difal(
  p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric)))";

constexpr char SqlIcms[] = R"(SELECT pkg_apuracao_icms.gerar_apuracao_icms(
  p_codigo_empresa => CAST(:p_codigo_empresa AS numeric), p_data_inicio => CAST(:p_data_inicio AS timestamp),
  p_data_final => CAST(:p_data_final AS timestamp), p_id_apuracao_icms => CAST(:p_id_apuracao_icms AS numeric),
  p_id_apuracao_parcial => CAST(:p_id_apuracao_parcial AS numeric), p_consolidar_empresa_cnpj => 1))";

// The IPI row of the settlement from the summary; the key and company are the row's.
constexpr char SqlGravaIpi[] = R"(INSERT INTO telva_fis.apuracao_ipi
  (id_apuracao_ipi, codigo_empresa, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
   imposto_recolher, saldo_credor_transportar, valor_saida, valor_entrada, saldo_devedor, total_debito,
   total_credito, ano, mes, data_inicial, data_final, tipo_escrituracao, atividade_preponderante,
   nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, usuario_apuracao, data_apuracao,
   usuario_fechamento, data_fechamento)
VALUES (:ID_APURACAO_IPI, :CODIGO_EMPRESA, :ESTORNO_CREDITO, :ESTORNO_DEBITO, :SALDO_CREDOR_PERIODO_ANTERIOR,
   :DEDUCAO, :IMPOSTO_RECOLHER, :SALDO_CREDOR_TRANSPORTAR, :VALOR_SAIDA, :VALOR_ENTRADA, :SALDO_DEVEDOR,
   :TOTAL_DEBITO, :TOTAL_CREDITO, :ANO, :MES, :DATA_INICIAL, :DATA_FINAL, :TIPO_ESCRITURACAO,
   :ATIVIDADE_PREPONDERANTE, :NOME_CONTADOR, :CPF_CONTADOR, :CRC_CONTADOR, :ID_ENTIDADE_ESCRITORIO,
   :USUARIO_APURACAO, CAST(:DATA_APURACAO AS timestamp), :USUARIO_FECHAMENTO, CAST(:DATA_FECHAMENTO AS timestamp))
ON CONFLICT (id_apuracao_ipi) DO UPDATE SET
  estorno_credito = EXCLUDED.estorno_credito, estorno_debito = EXCLUDED.estorno_debito,
  saldo_credor_periodo_anterior = EXCLUDED.saldo_credor_periodo_anterior, deducao = EXCLUDED.deducao,
  imposto_recolher = EXCLUDED.imposto_recolher, saldo_credor_transportar = EXCLUDED.saldo_credor_transportar,
  valor_saida = EXCLUDED.valor_saida, valor_entrada = EXCLUDED.valor_entrada,
  saldo_devedor = EXCLUDED.saldo_devedor, total_debito = EXCLUDED.total_debito,
  total_credito = EXCLUDED.total_credito, ano = EXCLUDED.ano, mes = EXCLUDED.mes,
  data_inicial = EXCLUDED.data_inicial, data_final = EXCLUDED.data_final,
  tipo_escrituracao = EXCLUDED.tipo_escrituracao, atividade_preponderante = EXCLUDED.atividade_preponderante,
  nome_contador = EXCLUDED.nome_contador, cpf_contador = EXCLUDED.cpf_contador,
  crc_contador = EXCLUDED.crc_contador, id_entidade_escritorio = EXCLUDED.id_entidade_escritorio,
  usuario_apuracao = EXCLUDED.usuario_apuracao, data_apuracao = EXCLUDED.data_apuracao,
  usuario_fechamento = EXCLUDED.usuario_fechamento, data_fechamento = EXCLUDED.data_fechamento
WHERE telva_fis.apuracao_ipi.codigo_empresa = EXCLUDED.codigo_empresa)";

// The DIFAL of the period's entries whose adjustment code asks for a payment (third and fourth
// characters "70"), by the company's DIFAL revenue and obligation codes.
constexpr char SqlDiferencialAliquota[] = R"(SELECT /*PRG# Q_DiferencialAliquota*/
       p.codigo_receita_difal, COALESCE(p.id_tabela_obrigacao_difal, 0) AS id_tabela_obrigacao_difal,
       SUM(TRUNC(COALESCE(n.valor_icms_diferencial, 0), 2)) AS valor_difal
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  JOIN telva_fis.v_nota_entrada_icms n ON n.codigo_empresa = a.codigo_empresa
   AND n.data_saida_entrada BETWEEN a.data_inicial AND a.data_final
  LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.categoria
  LEFT JOIN telva_fis.parametro_livros p ON p.codigo_empresa = a.codigo_empresa
 WHERE a.id_apuracao_icms = :id_apuracao_icms
   AND COALESCE(n.cod_sit, '00') NOT IN ('02', '03', '04', '05')
   AND n.diferencial_aliquota_icms > 0
   AND SUBSTR(TRIM(COALESCE(NULLIF(TRIM(n.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota)), 3, 2) = '70'
   AND e.gerar_registro_c197 = 1
 GROUP BY p.codigo_receita_difal, p.id_tabela_obrigacao_difal)";

void reabre(db::Query& query)
{
    query.close();
    query.open();
}

db::DateTime soData(const db::DateTime& value)
{
    return db::DateTime(std::floor(value.days()));
}

// Binds a period step's company, dates, settlement and partial keys.
void parametrosPeriodo(db::Query& bloco, const char* empresa, const char* inicio, const char* fim, int codigoEmpresa,
                       int idApuracao, int idParcial, const db::DateTime& dataInicial, const db::DateTime& dataFinal)
{
    bloco.paramByName(empresa).setAsInteger(codigoEmpresa);
    bloco.paramByName(inicio).setAsDateTime(dataInicial);
    bloco.paramByName(fim).setAsDateTime(dataFinal);
    bloco.paramByName("p_id_apuracao_icms").setAsInteger(idApuracao);
    bloco.paramByName("p_id_apuracao_parcial").setAsInteger(idParcial);
}

// What the computation changes in the row before its save, and puts back when it fails.
struct CamposApuracao {
    db::Variant ano, mes, usuario, data;

    static CamposApuracao de(db::Query& row)
    {
        return {row.fieldByName("ano").asVariant(), row.fieldByName("mes").asVariant(),
                row.fieldByName("usuario_apuracao").asVariant(), row.fieldByName("data_apuracao").asVariant()};
    }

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

void TF_ApuracaoIcmsIPIDetalhe::executaPassoApuracao(db::Query& bloco)
{
    if (m_apurando) {
        // Inside "&Apurar": the computation saved the row and stamps it once, in its own
        // transaction, which this step joins.
        bloco.open();
        return;
    }
    db::Query& row = *MainTable;
    db::Transaction transacao(*row.database());
    try {
        if (row.editing())
            row.post();
        bloco.open();
        row.edit();
        row.fieldByName("usuario_apuracao").setAsString(shell::UsuarioBanco());
        row.fieldByName("data_apuracao").setAsDateTime(shell::DataHoraServidor());
        row.post();
        row.applyUpdates();
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        if (row.active() && !row.editing())
            row.edit();
        throw;
    }
    if (transacao.owner())
        row.commitUpdates();
    row.edit();
}

void TF_ApuracaoIcmsIPIDetalhe::mostraResumo(QWidget* pagina, bool visivel)
{
    cxPageControl1->setPageVisible(pagina->objectName(), visivel);
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoIcmsFeef(int codigo_empresa, int idCodigoApuracaoICMS,
                                                      int idCodigoApuracaoParcial, const db::DateTime& DataInicial,
                                                      const db::DateTime& DataFinal)
{
    shell::ConsultaDataBase bloco(SqlFeef);
    parametrosPeriodo(bloco, "codigo_empresa", "p_data_inicio", "p_data_fim", codigo_empresa, idCodigoApuracaoICMS,
                      idCodigoApuracaoParcial, DataInicial, DataFinal);
    executaPassoApuracao(bloco);
    reabre(*QryResumo);
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoFundersul(int codigo_empresa, int idCodigoApuracaoICMS,
                                                       int idCodigoApuracaoParcial, const db::DateTime& DataInicial,
                                                       const db::DateTime& DataFinal)
{
    if (DataInicial < InicioFundersul)
        return;
    shell::ConsultaDataBase bloco(SqlFundersul);
    parametrosPeriodo(bloco, "codigo_empresa", "p_data_inicio", "p_data_fim", codigo_empresa, idCodigoApuracaoICMS,
                      idCodigoApuracaoParcial, DataInicial, DataFinal);
    executaPassoApuracao(bloco);
    reabre(*Q_ResumoFundersul);
    mostraResumo(TabResumoFundersul, !Q_ResumoFundersul->isEmpty());
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoFundeinfra(int codigo_empresa, int idCodigoApuracaoICMS,
                                                        int idCodigoApuracaoParcial, const db::DateTime& DataInicial,
                                                        const db::DateTime& DataFinal,
                                                        const db::DateTime& DataVencimento)
{
    shell::ConsultaDataBase bloco(SqlFundeinfra);
    parametrosPeriodo(bloco, "codigo_empresa", "p_data_inicio", "p_data_fim", codigo_empresa, idCodigoApuracaoICMS,
                      idCodigoApuracaoParcial, DataInicial, DataFinal);
    // No date typed: the routine takes the fund's own due date.
    db::Param& vencimento = bloco.paramByName("p_data_vencimento");
    if (DataVencimento.days() == 0)
        vencimento.clear();
    else
        vencimento.setAsDateTime(DataVencimento);
    executaPassoApuracao(bloco);
    abreResumoFundeinfra();
    const bool paga = GeraContribuicaoFundeinfra(MainTable->fieldByName("codigo_empresa").asInteger());
    mostraResumo(TabResumoFundeinfra, paga);
    if (paga)
        cxPageControl1->setActivePage(TabResumoFundeinfra->objectName());
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoIcmsST(int idCodigoApuracao)
{
    shell::ConsultaDataBase bloco(SqlIcmsST);
    bloco.paramByName("p_id_apuracao_icms").setAsInteger(idCodigoApuracao);
    executaPassoApuracao(bloco);
    reabre(*Q_ResumoIcmsST);
    mostraResumo(TabResumoIcmsST, !Q_ResumoIcmsST->isEmpty());
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoDIFAL(int idCodigoApuracao)
{
    shell::ConsultaDataBase bloco(SqlDifal);
    bloco.paramByName("p_id_apuracao_icms").setAsInteger(idCodigoApuracao);
    executaPassoApuracao(bloco);
    reabre(*Q_ResumoDIFAL);
    mostraResumo(TabResumoDIFAL, !Q_ResumoDIFAL->isEmpty());
    reabre(*Q_ResumoFCP);
    mostraResumo(TabResumoFCP, !Q_ResumoFCP->isEmpty());
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoICMS(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS,
                                                  int P_IdCodigoApuracaoParcial, const db::DateTime& P_DataInicial,
                                                  const db::DateTime& P_DataFinal)
{
    shell::ConsultaDataBase bloco(SqlIcms);
    parametrosPeriodo(bloco, "p_codigo_empresa", "p_data_inicio", "p_data_final", P_CodigoEmpresa,
                      P_IdCodigoApuracaoICMS, P_IdCodigoApuracaoParcial, P_DataInicial, P_DataFinal);
    executaPassoApuracao(bloco);
    reabre(*QryResumo);
}

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoIPI(int idCodigoApuracao, const db::DateTime& dataApuracao)
{
    db::Query& row = *MainTable;
    db::Query& resumo = *QryResumo;
    shell::ConsultaDataBase grava(SqlGravaIpi);
    auto doResumo = [&](const char* param, const char* coluna) {
        grava.paramByName(param).setFromField(resumo.fieldByName(coluna));
    };
    auto daLinha = [&](const char* coluna) { grava.paramByName(coluna).setFromField(row.fieldByName(coluna)); };
    grava.paramByName("ID_APURACAO_IPI").setAsInteger(idCodigoApuracao);
    daLinha("CODIGO_EMPRESA");
    doResumo("ESTORNO_CREDITO", "estornos_credito_ipi");
    doResumo("ESTORNO_DEBITO", "estornos_debito_ipi");
    doResumo("SALDO_CREDOR_PERIODO_ANTERIOR", "saldo_credor_ipi");
    doResumo("DEDUCAO", "deducao_ipi");
    // Negative when the deductions exceed the balance: the summary's rule, kept as it is.
    doResumo("IMPOSTO_RECOLHER", "imposto_recolher_ipi");
    doResumo("SALDO_CREDOR_TRANSPORTAR", "saldocr_trans_seguinte_ipi");
    doResumo("VALOR_SAIDA", "valor_imposto_ipi_debito");
    doResumo("VALOR_ENTRADA", "valor_imposto_ipi_credito");
    doResumo("SALDO_DEVEDOR", "saldo_devedor_ipi");
    doResumo("TOTAL_DEBITO", "total_debito_imposto_ipi");
    doResumo("TOTAL_CREDITO", "total_credito_imposto_ipi");
    for (const char* coluna : {"ANO", "MES", "DATA_INICIAL", "DATA_FINAL", "TIPO_ESCRITURACAO",
                               "ATIVIDADE_PREPONDERANTE", "NOME_CONTADOR", "CPF_CONTADOR", "CRC_CONTADOR",
                               "ID_ENTIDADE_ESCRITORIO", "USUARIO_APURACAO", "USUARIO_FECHAMENTO",
                               "DATA_FECHAMENTO"})
        daLinha(coluna);
    grava.paramByName("DATA_APURACAO").setAsDateTime(soData(dataApuracao));
    grava.execSql();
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
    for (const char* coluna : Valores)
        if (db::Field* field = QryResumo->findField(coluna))
            field->setDisplayFormat("#,0.00");
}

void TF_ApuracaoIcmsIPIDetalhe::avisaParametrosDifal(int idApuracao)
{
    db::Query& difal = *Q_DiferencialAliquota;
    difal.close();
    difal.setDatabaseName(shell::DataBaseName);
    difal.setSql(SqlDiferencialAliquota);
    difal.paramByName("id_apuracao_icms").setAsInteger(idApuracao);
    difal.open();
    if (difal.isEmpty())
        return;
    const bool semObrigacao = difal.fieldByName("id_tabela_obrigacao_difal").asInteger() == 0;
    const bool semReceita = difal.fieldByName("codigo_receita_difal").asString().empty();
    const char* aviso = semObrigacao ? (semReceita ? MsgDifalSemObrigacaoReceita : MsgDifalSemObrigacao)
                                     : (semReceita ? MsgDifalSemReceita : nullptr);
    if (aviso)
        ui::dialogs().messageDlg(QString::fromUtf8(aviso), ui::MessageKind::Information, ui::MessageButton::Ok);
}

void TF_ApuracaoIcmsIPIDetalhe::atualizaBotoesApuracao()
{
    db::Query& row = *MainTable;
    const EstadoFechamento estado = estadoFechamento(row.fieldByName("id_apuracao_icms").asInteger());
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
    QryResumo->close();
    QryResumo->paramByName("DATA_INICIAL").setFromField(row.fieldByName("data_inicial"));
    QryResumo->paramByName("DATA_FINAL").setFromField(row.fieldByName("data_final"));
    QryResumo->paramByName("CODIGO_EMPRESA").setFromField(row.fieldByName("codigo_empresa"));
    QryResumo->paramByName("ID_APURACAO").setFromField(row.fieldByName("id_apuracao_icms"));
    QryResumo->open();
}

void TF_ApuracaoIcmsIPIDetalhe::btnApurarClick()
{
    // A click that arrives while the computation runs, or while it repaints the screen
    // afterwards, is dropped.
    if (m_apurando)
        return;
    struct EmCurso {
        TF_ApuracaoIcmsIPIDetalhe& janela;
        bool habilitado;
        explicit EmCurso(TF_ApuracaoIcmsIPIDetalhe& w) : janela(w), habilitado(w.btnApurar->isEnabled())
        {
            janela.m_apurando = true;
            janela.btnApurar->setEnabled(false);
        }
        ~EmCurso()
        {
            janela.m_apurando = false;
            janela.btnApurar->setEnabled(habilitado);
        }
    } emCurso(*this);

    db::Query& row = *MainTable;
    if (!row.fieldByName("data_fechamento").isNull()) {
        ui::dialogs().messageDlg(QString::fromUtf8(MsgReabrirParaApurar), ui::MessageKind::Information,
                                 ui::MessageButton::Ok);
        ui::abort();
    }

    if (row.editing()) {
        apura();
        emCurso.habilitado = btnApurar->isEnabled();
    }

    QCoreApplication::processEvents();
    repaint();
    QCoreApplication::processEvents();
    editaResumosEstado();
    MostraAvisoInconsistencias();
    if (pgDebitos->pageVisible(TabS_DebitoPortariaCAT->objectName()))
        for (db::Query* cat : {Qr_CreditoPortariaCAT, Qr_DebitoPortariaCAT})
            if (cat->active())
                reabre(*cat);
}

void TF_ApuracaoIcmsIPIDetalhe::apura()
{
    db::Query& row = *MainTable;
    const CamposApuracao antes = CamposApuracao::de(row);
    const db::DateTime inicio = row.fieldByName("data_inicial").asDateTime();
    row.fieldByName("ano").setAsInteger(inicio.year());
    row.fieldByName("mes").setAsInteger(inicio.month());
    // The stamp goes with the row's one save, and so with the computation's transaction.
    row.fieldByName("usuario_apuracao").setAsString(shell::UsuarioBanco());
    const db::DateTime agora = shell::DataHoraServidor();
    row.fieldByName("data_apuracao").setAsDateTime(agora);

    db::Database& base = *row.database();
    db::Transaction transacao(base);
    try {
        row.post();
        row.applyUpdates();
        if (OnCommit)
            OnCommit(0);
        const int empresa = row.fieldByName("codigo_empresa").asInteger();
        const int id = row.fieldByName("id_apuracao_icms").asInteger();
        const db::DateTime dataInicial = row.fieldByName("data_inicial").asDateTime();
        const db::DateTime dataFinal = row.fieldByName("data_final").asDateTime();
        // The summary of a row inserted just now still reads the empty period of the new
        // row; the IPI row is written from it, so it follows the saved row from here on.
        abreResumoDaLinha();

        GerarApuracaoIcmsFeef(empresa, id, 0, dataInicial, dataFinal);
        GerarApuracaoFundersul(empresa, id, 0, dataInicial, dataFinal);
        const std::optional<db::DateTime> vencimento = db::tryParseDateTime(DBDateEdit2->dateText().toStdString());
        GerarApuracaoFundeinfra(empresa, id, 0, dataInicial, dataFinal, vencimento.value_or(db::DateTime()));
        GravaAtualizaApuracaoIPI(id, agora);
        GerarApuracaoIcmsST(id);
        GerarApuracaoDIFAL(id);
        GerarApuracaoICMS(empresa, id, 0, dataInicial, dataFinal);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // What the user typed stays on screen, in editing, ready to be saved or computed again.
        if (row.active() && !row.editing() && row.updateStatus() != db::UpdateStatus::Unmodified)
            row.edit();
        antes.restaura(row);
        // The summaries show the period as it is stored again.
        ui::guarded([this] { recarregaResumos(); });
        throw;
    }
    if (transacao.owner())
        row.commitUpdates();

    avisaParametrosDifal(row.fieldByName("id_apuracao_icms").asInteger());
    if (!row.editing())
        row.edit();
    if (row.fieldByName("id_apuracao_icms").asInteger() != 0) {
        atualizaBotoesApuracao();
        abreResumoDaLinha();
    }
}

void TF_ApuracaoIcmsIPIDetalhe::recarregaResumos()
{
    if (QryResumo->active())
        reabre(*QryResumo);
    for (db::Query* resumo : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (resumo->active())
            reabre(*resumo);
}

}

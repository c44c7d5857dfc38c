// Closing and reopening a settlement period. Every check comes before any write and refuses
// with an error the error window shows; the writes of each run in one transaction.

#include "settlement/apuracao_periodo.hpp"

#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/recolhimento_apuracao.hpp"
#include "shell/module_error.hpp"

namespace settlement::apuracao {

namespace {

// Being noreturn, it tells the compiler that code after a refusal is not reached.
[[noreturn]] void recusa(const std::string& text)
{
    throw shell::Erro(text);
}

void parametrosDaEmpresa(db::Query& consulta, const LinhaApuracao& linha)
{
    consulta.paramByName("codigo_empresa").setAsInteger(linha.codigoEmpresa);
    consulta.paramByName("id_apuracao_icms").setAsInteger(linha.idApuracao);
}

// The caller binds the parameters first; only whether a row came back matters, not its contents.
bool encontra(db::Query& query)
{
    query.open();
    return !query.isEmpty();
}

// Shared by the checks and the closing totals, so both judge the same period and the same summary
// statement.
void abreResumo(db::Query& resumo, const LinhaApuracao& linha)
{
    resumo.setSql(sql::texto("QryResumo"));
    resumo.paramByName("DATA_INICIAL").setAsDateTime(linha.dataInicial);
    resumo.paramByName("DATA_FINAL").setAsDateTime(linha.dataFinal);
    resumo.paramByName("CODIGO_EMPRESA").setAsInteger(linha.codigoEmpresa);
    resumo.paramByName("ID_APURACAO").setAsInteger(linha.idApuracao);
    resumo.open();
}

// The statement name varies but the parameters do not, so any statement passed here must accept
// the closing date, the closing user and the settlement id.
void carimbaParciais(db::Database& base, const char* consulta, const LinhaApuracao& linha, const Carimbo& carimbo)
{
    db::Query parciais(base);
    parciais.setSql(sql::texto(consulta));
    parciais.paramByName("data_fechamento").setAsDateTime(carimbo.dataHora);
    parciais.paramByName("usuario_fechamento").setAsString(carimbo.usuario);
    parciais.paramByName("id_apuracao_icms").setAsInteger(linha.idApuracao);
    parciais.execSql();
}

}

// Open and closed are not exact opposites: open needs both the closing date and user to be null,
// closed needs only the date. A row with a user but no date is neither. A settlement that is not
// found returns the default state.
EstadoFechamento estadoFechamento(db::Database& base, int idApuracao)
{
    db::Query estado(base);
    estado.setSql(sql::texto("EstadoFechamento"));
    estado.paramByName("id_apuracao_icms").setAsInteger(idApuracao);
    estado.open();
    if (estado.isEmpty())
        return {};
    const bool semData = estado.fieldByName("data_fechamento").isNull();
    return {.aberta = semData && estado.fieldByName("usuario_fechamento").isNull(), .fechada = !semData};
}

// The date is separate from linha so that a caller can test a start other than the stored one;
// verificaFechamento passes the row's own.
bool existeApuracaoAnterior(db::Database& base, const LinhaApuracao& linha, const db::DateTime& dataInicial)
{
    db::Query consulta(base);
    consulta.setSql(sql::texto("ExisteApuracaoAnterior"));
    parametrosDaEmpresa(consulta, linha);
    consulta.paramByName("data_inicial").setAsDateTime(dataInicial);
    return encontra(consulta);
}

bool existeApuracaoPosterior(db::Database& base, const LinhaApuracao& linha, const db::DateTime& dataFinal)
{
    db::Query consulta(base);
    consulta.setSql(sql::texto("ExisteApuracaoPosterior"));
    parametrosDaEmpresa(consulta, linha);
    consulta.paramByName("data_final").setAsDateTime(dataFinal);
    return encontra(consulta);
}

// Looks for earlier periods closed after this one was computed, which would make its figures out
// of date. The computation date is passed on as the variant it is held in, because it may be null.
bool existeApuracaoAnteriorDataFechamento(db::Database& base, const LinhaApuracao& linha)
{
    db::Query consulta(base);
    consulta.setSql(sql::texto("ExisteApuracaoAnteriorDataFechamento"));
    parametrosDaEmpresa(consulta, linha);
    consulta.paramByName("data_inicial").setAsDateTime(linha.dataInicial);
    consulta.paramByName("data_apuracao").setValue(linha.dataApuracao);
    return encontra(consulta);
}

// Periods have to be closed from the oldest to the newest: an earlier one still open stops the
// closing. The checks that each tax due has its collection follow, own ICMS from the summary and
// ST, DIFAL and FCP state by state.
void verificaFechamento(db::Database& base, const LinhaApuracao& linha)
{
    if (existeApuracaoAnterior(base, linha, linha.dataInicial))
        recusa("Operação não permitida! Existem períodos anteriores em aberto.");
    if (existeApuracaoAnteriorDataFechamento(base, linha))
        recusa("Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores "
               "fechados após a apuração atual.");
    db::Query resumo(base);
    abreResumo(resumo, linha);
    exigeRecolhimentoIcmsProprio(resumo.fieldByName("imposto_recolher_icms"), linha);
    // The amount column is named imposto_recolher_icms in the ST summary but imposto_recolher in
    // the DIFAL and FCP ones, so the names cannot be shared.
    exigeRecolhimentoPorEstado(base, "Q_ResumoIcmsST", linha.idApuracao, "imposto_recolher_icms", "ICMS ST");
    exigeRecolhimentoPorEstado(base, "Q_ResumoDIFAL", linha.idApuracao, "imposto_recolher", "DIFAL");
    exigeRecolhimentoPorEstado(base, "Q_ResumoFCP", linha.idApuracao, "imposto_recolher", "FCP");
}

// The column list has to agree with both the per-state summary and the update statement named
// here, so a change in either means changing the list.
void gravaTotaisIcmsST(db::Database& base, int idApuracao)
{
    gravaTotaisPorEstado(base, "Q_ResumoIcmsST", "GravaAtualizaApuracaoIcmsST", "id_apuracao_icms_st",
                         {"total_debito_imposto_icms", "outros_debitos_icms", "total_credito_imposto_icms",
                          "outros_credito_icms", "estornos_credito_icms", "estornos_debito_icms",
                          "saldo_devedor_icms", "imposto_recolher_icms", "saldocr_trans_seguinte_icms",
                          "deducao_icms"},
                         idApuracao);
}

// Works like the ST totals with the DIFAL names, plus one more column, devolucao_difal.
void gravaTotaisDifal(db::Database& base, int idApuracao)
{
    gravaTotaisPorEstado(base, "Q_ResumoDIFAL", "GravaAtualizaApuracaoDIFAL", "id_apuracao_difal",
                         {"total_debito_imposto_difal", "outros_debitos_difal", "total_credito_imposto_difal",
                          "outros_credito_difal", "estornos_credito_difal", "estornos_debito_difal",
                          "saldo_devedor_difal", "imposto_recolher_difal", "saldocr_trans_seguinte_difal",
                          "deducao_difal", "devolucao_difal"},
                         idApuracao);
}

// Ties each summary column to the member that holds its total. The first name does double duty, as
// the summary field read by totaisFechamento and as the parameter bound by fechaPeriodo. The size
// is fixed at 11: a further row needs it raised, and removing a row without lowering it would
// leave an entry with null pointers for both loops to use.
const std::array<ColunaTotal, 11> ColunasTotaisFechamento{{
    {"saldo_credor_icms", "saldo_credor_periodo_anterior", &TotaisFechamento::saldoCredorPeriodoAnterior},
    {"saldocr_trans_seguinte_icms", "saldo_credor_transportar", &TotaisFechamento::saldoCredorTransportar},
    {"total_debito_imposto_icms", "total_debito", &TotaisFechamento::totalDebito},
    {"total_credito_imposto_icms", "total_credito", &TotaisFechamento::totalCredito},
    {"saldo_devedor_icms", "saldo_devedor", &TotaisFechamento::saldoDevedor},
    {"imposto_recolher_icms", "imposto_recolher", &TotaisFechamento::impostoRecolher},
    {"deducao_icms", "deducao", &TotaisFechamento::deducao},
    {"estornos_credito_icms", "estorno_credito", &TotaisFechamento::estornoCredito},
    {"estornos_debito_icms", "estorno_debito", &TotaisFechamento::estornoDebito},
    {"valor_imposto_icms_debito", "valor_saida", &TotaisFechamento::valorSaida},
    {"valor_imposto_icms_credito", "valor_entrada", &TotaisFechamento::valorEntrada},
}};

TotaisFechamento totaisFechamento(db::Database& base, const LinhaApuracao& linha)
{
    db::Query resumo(base);
    abreResumo(resumo, linha);
    TotaisFechamento totais;
    // For example, saldo_devedor_icms is read into saldoDevedor here and later bound to the
    // closing statement's parameter of the same name. Values stay variants, so no rounding through
    // a double takes place.
    for (const ColunaTotal& c : ColunasTotaisFechamento)
        totais.*c.valor = resumo.fieldByName(c.resumo).asVariant();
    return totais;
}

ResultadoFechamento fechaPeriodo(db::Database& base, const LinhaApuracao& linha, const Carimbo& carimbo)
{
    // The checks and the totals both come before the transaction, so a refusal leaves nothing to
    // undo and the totals describe the period as it stood before the closing stamp.
    verificaFechamento(base, linha);
    ResultadoFechamento resultado{.carimbo = carimbo, .totais = totaisFechamento(base, linha)};
    db::Transaction transacao(base);
    db::Query fecha(base);
    fecha.setSql(sql::texto("FechaApuracao"));
    fecha.paramByName("ano").setAsInteger(linha.dataInicial.year());
    fecha.paramByName("mes").setAsInteger(linha.dataInicial.month());
    fecha.paramByName("data_fechamento").setAsDateTime(carimbo.dataHora);
    fecha.paramByName("usuario_fechamento").setAsString(carimbo.usuario);
    fecha.paramByName("id_apuracao_icms").setAsInteger(linha.idApuracao);
    for (const ColunaTotal& c : ColunasTotaisFechamento)
        fecha.paramByName(c.resumo).setValue(resultado.totais.*c.valor);
    // The closing row is written before the IPI row, the state totals and the partials, all in one
    // transaction; an exception in any of them skips the commit.
    fecha.execSql();
    // The IPI row carries the closing stamp and the date of the last computation.
    gravaApuracaoIpi(base, linha.idApuracao,
                     linha.dataApuracao.isNull() ? db::DateTime() : linha.dataApuracao.toDateTime());
    gravaTotaisIcmsST(base, linha.idApuracao);
    gravaTotaisDifal(base, linha.idApuracao);
    // The partials and their IPI rows get the same user and time as the settlement itself, which
    // keeps the whole closing recognisable as one event.
    carimbaParciais(base, "FechaParciais", linha, carimbo);
    carimbaParciais(base, "FechaParciaisIpi", linha, carimbo);
    transacao.commit();
    return resultado;
}

ResultadoFechamento fechaPeriodo(db::Database& base, const LinhaApuracao& linha)
{
    return fechaPeriodo(base, linha, Carimbo::doServidor(base));
}

void reabrePeriodo(db::Database& base, const LinhaApuracao& linha)
{
    // A period starting in 2011 is refused and one starting in 2012 passes; the end date plays no
    // part.
    if (linha.dataInicial.year() < 2012)
        recusa("Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012.");
    // The mirror image of closing: later closed periods block this one, so they have to be
    // reopened first, from the newest back.
    if (existeApuracaoPosterior(base, linha, linha.dataFinal))
        recusa("Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.");
    db::Transaction transacao(base);
    db::Query apuracoes(base);
    apuracoes.setSql(sql::texto("ReabreApuracoes"));
    apuracoes.paramByName("ID_APURACAO_ICMS").setAsInteger(linha.idApuracao);
    apuracoes.execSql();
    db::Query ipi(base);
    ipi.setSql(sql::texto("ReabreApuracoesIpi"));
    // The IPI statement names its parameter differently but takes the same settlement id, and both
    // statements commit together, so the ICMS and IPI sides reopen as one.
    ipi.paramByName("ID_APURACAO_IPI").setAsInteger(linha.idApuracao);
    ipi.execSql();
    transacao.commit();
}

}

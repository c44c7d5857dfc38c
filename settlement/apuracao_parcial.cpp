// Partial settlements: period checks, link, deletion and computation.

#include "settlement/apuracao_parcial.hpp"

#include "platform/db/errors.hpp"
#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/recolhimento_apuracao.hpp"
#include "shell/module_error.hpp"
#include "shell/text_replace.hpp"


namespace settlement::apuracao {

namespace {

// Leaves by exception and not by a dialog. A function that refuses inside a transaction therefore
// does not reach its commit.
[[noreturn]] void recusa(const std::string& text)
{
    throw shell::Erro(text);
}

// Any row returned counts as an overlap. The partial's own key goes along with the company and the
// period, so the search is made on behalf of that partial.
bool sobrepoeOutraParcial(db::Database& base, const LinhaApuracao& parcial)
{
    db::Query q(base);
    q.setSql(sql::texto("ParcialSobreposta"));
    q.paramByName("codigo_empresa").setAsInteger(parcial.codigoEmpresa);
    q.paramByName("id_apuracao_icms").setAsInteger(parcial.idApuracao);
    q.paramByName("data_inicial").setAsDateTime(parcial.dataInicial);
    q.paramByName("data_final").setAsDateTime(parcial.dataFinal);
    q.open();
    return !q.isEmpty();
}

// Shared by the check before the save and the one under the lock, so the user reads the same
// refusal from either.
constexpr char MsgSobreposta[] = "Já existe Apuração Parcial para o Período Informado! Por favor, verifique!";

}

// Returns the text to show, or an empty string when the period is acceptable. The date rules come
// first and the database is asked last. With a principal of 01/03 to 31/03, a partial of 01/03 to
// 15/03 passes the date rules, 01/03 to 31/03 is refused as equal, and 20/03 to 10/03 is refused
// as inverted although both days lie inside.
QString recusaPeriodoParcial(db::Database& base, const LinhaApuracao& principal, const LinhaApuracao& parcial)
{
    // Both limits are inclusive, so a partial may start on the principal's first day or end on its
    // last.
    auto dentro = [&](const db::DateTime& d) { return d >= principal.dataInicial && d <= principal.dataFinal; };
    if (!dentro(parcial.dataInicial) || !dentro(parcial.dataFinal))
        return QStringLiteral("Não é permitido informar um período que não esteja dentro do período da Apuração "
                              "Principal! Por favor, verifique!");
    if (parcial.dataInicial == principal.dataInicial && parcial.dataFinal == principal.dataFinal)
        return QStringLiteral("Não é permitido informar um período parcial que seja igual ao da Apuração Principal! "
                              "Por favor, verifique!");
    if (parcial.dataFinal < parcial.dataInicial)
        return QStringLiteral("Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!");
    if (sobrepoeOutraParcial(base, parcial))
        return QString::fromUtf8(MsgSobreposta);
    return {};
}

// Serialises period changes of one company. Call it inside the transaction that makes the change,
// before the overlap check, because the lock serves only while that transaction lasts. False means
// that a concurrent change got in the way; the callers refuse the period just as they do for an
// overlap.
bool travaPeriodosEmpresa(db::Database& base, int codigoEmpresa)
{
    db::Query trava(base);
    trava.setSql(sql::texto("TravaPeriodosEmpresa"));
    trava.paramByName("codigo_empresa").setAsInteger(codigoEmpresa);
    try {
        trava.open();
    } catch (const db::DatabaseError& erro) {
        // 40001 is the SQL standard's state for a serialization failure. Other database errors are
        // passed on, so that a broken connection or statement is not reported as an occupied
        // period.
        if (erro.sqlState() != "40001")
            throw;
        return false;
    }
    return true;
}

// Links a saved partial to its principal. The transaction opens first, then the lock is taken, and
// only then is the overlap looked for: the || skips the search when the lock fails. Searching
// before the lock would let two users both find the period free.
void ligaParcial(db::Database& base, const LinhaApuracao& parcial, int idPrincipal)
{
    db::Transaction transacao(base);
    // The check before the save ran without the lock: two users saving overlapping partials
    // at once meet here, and the second is refused.
    if (!travaPeriodosEmpresa(base, parcial.codigoEmpresa) || sobrepoeOutraParcial(base, parcial))
        recusa(MsgSobreposta);
    db::Query liga(base);
    liga.setSql(sql::texto("ParcialLigacao"));
    liga.paramByName("id_apuracao_icms_parcial").setAsInteger(parcial.idApuracao);
    liga.paramByName("id_apuracao_icms_principal").setAsInteger(idPrincipal);
    liga.execSql();
    transacao.commit();
}

// Removes what hangs from a partial and returns how many rows of each kind went. The partial's own
// row is left for excluiParcial. When a payable it generated is already paid or posted, the
// deletion is refused before anything is removed.
DependentesExcluidos excluiDependentesParcial(db::Database& base, int idParcial, int idPrincipal)
{
    db::Transaction transacao(base);
    db::Query baixados(base);
    baixados.setSql(sql::texto("ParcialTitulosBaixados"));
    baixados.paramByName("id_apuracao_parcial").setAsInteger(idParcial);
    baixados.open();
    // One such title is enough to refuse; the message names the first one returned.
    if (!baixados.isEmpty())
        recusa("Não é permitido excluir a Apuração Parcial: o título a pagar " +
               baixados.fieldByName("numero_titulo").asString() +
               " gerado por ela já foi pago ou contabilizado no Financeiro! Por favor, verifique!");
    db::Query exclui(base);
    exclui.setSql(sql::texto("ParcialExcluiDependentes"));
    exclui.paramByName("P_ID_APURACAO_PARCIAL").setAsInteger(idParcial);
    exclui.paramByName("P_ID_APURACAO_ICMS").setAsInteger(idPrincipal);
    // Opened and not executed, because the statement hands back a row with the counts.
    exclui.open();
    // Filled by position, so the order here must follow the members of DependentesExcluidos. The
    // fields have to be read before the close below.
    DependentesExcluidos excluidos{exclui.fieldByName("custos").asInteger(),  exclui.fieldByName("titulos").asInteger(),
                                   exclui.fieldByName("historicos").asInteger(), exclui.fieldByName("ipi").asInteger(),
                                   exclui.fieldByName("st").asInteger(),      exclui.fieldByName("ligacao").asInteger()};
    exclui.close();
    transacao.commit();
    return excluidos;
}

// The dependents go first and the row last. A refusal over a paid title leaves this function
// before the row's own deletion is tried.
DependentesExcluidos excluiParcial(db::Database& base, int idParcial, int idPrincipal)
{
    db::Transaction transacao(base);
    DependentesExcluidos excluidos = excluiDependentesParcial(base, idParcial, idPrincipal);
    db::Query linha(base);
    linha.setSql(sql::texto("ParcialExclui"));
    linha.paramByName("id_apuracao_icms").setAsInteger(idParcial);
    linha.execSql();
    transacao.commit();
    return excluidos;
}

// Reads a partial by its key and refuses when there is none. idPrincipal is optional: with a null
// pointer the principal's key is simply not handed back.
LinhaApuracao linhaParcial(db::Database& base, int idParcial, int* idPrincipal)
{
    db::Query q(base);
    q.setSql(sql::texto("ParcialLinha"));
    q.paramByName("id_apuracao_icms").setAsInteger(idParcial);
    q.open();
    if (q.isEmpty())
        recusa("Apuração Parcial " + std::to_string(idParcial) + " não encontrada.");
    if (idPrincipal)
        *idPrincipal = q.fieldByName("id_apuracao_icms_principal").asInteger();
    return LinhaApuracao::de(q);
}

// Can be called repeatedly on the same query: it closes the old result, sets the new parameters
// and leaves the query open for the caller to read. The statement is loaded only when the query
// has no text yet, so a query that already carries one keeps it.
void abreResumoParcial(db::Query& resumo, const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                       int codigoEmpresa, int idParcial, int idPrincipal)
{
    resumo.close();
    if (resumo.sql().text().empty())
        resumo.setSql(sql::texto("ParcialQryResumo"));
    resumo.paramByName("DATA_INICIAL").setAsDateTime(dataInicial);
    resumo.paramByName("DATA_FINAL").setAsDateTime(dataFinal);
    resumo.paramByName("CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
    resumo.paramByName("ID_APURACAO").setAsInteger(idParcial);
    resumo.paramByName("ID_APURACAO_PRINCIPAL").setAsInteger(idPrincipal);
    resumo.open();
}

// Opens a fresh summary on each call, so the IPI is written from figures that include what the
// caller has just stored in the same transaction.
void gravaApuracaoIpiParcial(db::Database& base, const LinhaApuracao& parcial, int idPrincipal,
                             const db::DateTime& dataApuracao)
{
    db::Query resumo(base);
    abreResumoParcial(resumo, parcial.dataInicial, parcial.dataFinal, parcial.codigoEmpresa, parcial.idApuracao,
                      idPrincipal);
    gravaIpiDoResumo(base, resumo, parcial.idApuracao, dataApuracao);
}

// Computes a partial in one transaction: the stamp, the funds, own ICMS, IPI, ICMS ST and DIFAL
// are committed together or not at all. Two rows are in play, so watch which one each call gets:
// periodo selects the data, while parcial.idApuracao is where the results go.
Carimbo apuraParcial(db::Database& base, const LinhaApuracao& principal, const LinhaApuracao& parcial,
                     const db::DateTime& vencimentoFundeinfra, const Carimbo& carimbo)
{
    // A closed partial is refused before the transaction opens, so neither its stamp nor its
    // figures are touched.
    if (estadoFechamento(base, parcial.idApuracao).fechada)
        recusa("Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique! ");
    // The fund and own ICMS routines take the principal's company and key with the partial's
    // days, and write into the partial.
    LinhaApuracao periodo = principal;
    // Only the days are replaced. For a principal of 01/03 to 31/03 and a partial of 01/03 to
    // 15/03, periodo keeps the principal's key and company but covers 15 days.
    periodo.dataInicial = parcial.dataInicial;
    periodo.dataFinal = parcial.dataFinal;

    db::Transaction transacao(base);
    db::Query carimba(base);
    carimba.setSql(sql::texto("CarimbaApuracao"));
    // Year and month follow the partial's first day.
    carimba.paramByName("ano").setAsInteger(parcial.dataInicial.year());
    carimba.paramByName("mes").setAsInteger(parcial.dataInicial.month());
    carimba.paramByName("usuario_apuracao").setAsString(carimbo.usuario);
    carimba.paramByName("data_apuracao").setAsDateTime(carimbo.dataHora);
    carimba.paramByName("id_apuracao_icms").setAsInteger(parcial.idApuracao);
    carimba.execSql();
    calculaFeef(base, periodo, parcial.idApuracao);
    calculaFundeinfra(base, periodo, vencimentoFundeinfra, parcial.idApuracao);
    calculaIcms(base, periodo, parcial.idApuracao);
    // Takes the partial itself and not periodo, with the principal's key apart, because the
    // summary needs both keys. It runs after calculaIcms and uses the same date and time as the
    // stamp above.
    gravaApuracaoIpiParcial(base, parcial, principal.idApuracao, carimbo.dataHora);
    calculaIcmsST(base, parcial.idApuracao);
    calculaDifal(base, parcial.idApuracao);
    transacao.commit();
    return carimbo;
}

// Returns normally only when every check passes; each refusal leaves by exception, so the first
// one hides those after it. The test for earlier settlements looks at the principal, the
// collection checks at the partial.
void verificaRecolhimentoParcial(db::Database& base, const LinhaApuracao& principal, const LinhaApuracao& parcial)
{
    if (existeApuracaoAnteriorDataFechamento(base, principal))
        recusa("Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores "
               "fechados após a apuração atual.");
    db::Query resumo(base);
    abreResumoParcial(resumo, parcial.dataInicial, parcial.dataFinal, parcial.codigoEmpresa, parcial.idApuracao,
                      principal.idApuracao);
    // Own ICMS is checked on one field of the summary, so the summary must be open by now. ICMS ST
    // and DIFAL are checked by state, each through its own statement and amount column.
    exigeRecolhimentoIcmsProprio(resumo.fieldByName("imposto_recolher_icms"), parcial);
    exigeRecolhimentoPorEstado(base, "ParcialResumoIcmsST", parcial.idApuracao, "imposto_recolher_icms", "ICMS ST");
    exigeRecolhimentoPorEstado(base, "ParcialResumoDIFAL", parcial.idApuracao, "imposto_recolher_difal", "DIFAL");
}

// Stores the totals of the summaries in the partial's rows: own ICMS, IPI, ICMS ST and DIFAL,
// under one commit.
void gravaTotaisParcial(db::Database& base, const LinhaApuracao& parcial)
{
    int idPrincipal = 0;
    // Called for the principal's key alone; the returned row is not used. It also refuses a
    // partial that no longer exists before the transaction starts.
    linhaParcial(base, parcial.idApuracao, &idPrincipal);
    db::Transaction transacao(base);
    db::Query resumo(base);
    abreResumoParcial(resumo, parcial.dataInicial, parcial.dataFinal, parcial.codigoEmpresa, parcial.idApuracao,
                      idPrincipal);
    db::Query grava(base);
    grava.setSql(sql::texto("ParcialGravaTotais"));
    // One list serves both sides: each name is a field of the summary and a parameter of
    // ParcialGravaTotais. A column added here must exist in both statements.
    for (const char* coluna :
         {"saldo_credor_icms", "saldocr_trans_seguinte_icms", "total_debito_imposto_icms", "total_credito_imposto_icms",
          "saldo_devedor_icms", "imposto_recolher_icms", "deducao_icms", "estornos_credito_icms", "estornos_debito_icms",
          "valor_imposto_icms_debito", "valor_imposto_icms_credito"})
        grava.paramByName(coluna).setFromField(resumo.fieldByName(coluna));
    grava.paramByName("id_apuracao_icms").setAsInteger(parcial.idApuracao);
    grava.execSql();
    // A partial without a settlement date passes a default DateTime, since a null variant is not
    // converted.
    gravaApuracaoIpiParcial(base, parcial, idPrincipal,
                            parcial.dataApuracao.isNull() ? db::DateTime() : parcial.dataApuracao.toDateTime());
    gravaTotaisPorEstado(base, "ParcialResumoIcmsST", "GravaAtualizaApuracaoIcmsST", "id_apuracao_icms_st",
                         {"total_debito_imposto_icms", "outros_debitos_icms", "total_credito_imposto_icms",
                          "outros_credito_icms", "estornos_credito_icms", "estornos_debito_icms",
                          "saldo_devedor_icms", "imposto_recolher_icms", "saldocr_trans_seguinte_icms",
                          "deducao_icms"},
                         parcial.idApuracao);
    // Besides the totals, the DIFAL list carries the obligation table's key, the revenue code and
    // the due date, which the ICMS ST list does not have.
    gravaTotaisPorEstado(base, "ParcialResumoDIFAL", "ParcialGravaTotaisDIFAL", "id_apuracao_difal",
                         {"total_debito_imposto_difal", "outros_debitos_difal", "total_credito_imposto_difal",
                          "outros_credito_difal", "estornos_credito_difal", "estornos_debito_difal",
                          "saldo_devedor_difal", "imposto_recolher_difal", "saldocr_trans_seguinte_difal",
                          "deducao_difal", "devolucao_difal", "id_tabela_obrigacao_icms", "codigo_receita_efd",
                          "data_vencimento_recolher"},
                         parcial.idApuracao);
    transacao.commit();
}

}

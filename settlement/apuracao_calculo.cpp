// The computation of a settlement period: the database computes the funds, the per-state rows
// and the own ICMS; the IPI row is written from the period's summary.

#include "settlement/apuracao_periodo.hpp"

#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/recolhimento_apuracao.hpp"
#include "shell/module_error.hpp"


namespace settlement::apuracao {

namespace {

// One text for each combination of missing DIFAL parameters; avisoParametrosDifal picks between
// them.
constexpr char MsgDifalSemObrigacaoReceita[] =
    "Código de Obrigação e Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.";
constexpr char MsgDifalSemObrigacao[] =
    "Código de Obrigação para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.";
constexpr char MsgDifalSemReceita[] =
    "Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.";

// Compared with the first day of the period: one starting on 28 February 2019 is skipped, one
// starting on 1 March 2019 is computed.
const db::DateTime InicioFundersul = db::DateTime::fromDate(2019, 3, 1);

// Binds a period routine's company, dates, settlement and partial keys.
void parametrosPeriodo(db::Query& bloco, const char* empresa, const char* inicio, const char* fim,
                       const LinhaApuracao& linha, int idParcial)
{
    // The company and date parameter names come from the caller because the routines differ: the
    // own ICMS one uses p_codigo_empresa and p_data_final where the funds use codigo_empresa and
    // p_data_fim. The settlement and partial names are common to all of them.
    bloco.paramByName(empresa).setAsInteger(linha.codigoEmpresa);
    bloco.paramByName(inicio).setAsDateTime(linha.dataInicial);
    bloco.paramByName(fim).setAsDateTime(linha.dataFinal);
    bloco.paramByName("p_id_apuracao_icms").setAsInteger(linha.idApuracao);
    bloco.paramByName("p_id_apuracao_parcial").setAsInteger(idParcial);
}

// Runs one routine in a transaction of its own, or in the caller's.
void executa(db::Database& base, db::Query& bloco)
{
    db::Transaction transacao(base);
    // The routine runs when the query is opened; whatever it returns is not read. A failure here
    // skips the commit.
    bloco.open();
    transacao.commit();
}

}

// User and time come from one row of a single query, so they belong together and do not depend on
// the workstation's clock.
Carimbo Carimbo::doServidor(db::Database& base)
{
    db::Query q(base);
    q.setSql(sql::texto("CarimboServidor"));
    q.open();
    return {q.fieldByName("usuario").asString(), q.fieldByName("data_hora").asDateTime()};
}

void calculaFeef(db::Database& base, const LinhaApuracao& linha, int idParcial)
{
    db::Query bloco(base);
    bloco.setSql(sql::texto("GerarApuracaoIcmsFeef"));
    parametrosPeriodo(bloco, "codigo_empresa", "p_data_inicio", "p_data_fim", linha, idParcial);
    executa(base, bloco);
}

// Returns whether the routine ran, which apuraPeriodo passes on in its result. An earlier period
// returns false without touching the database.
bool calculaFundersul(db::Database& base, const LinhaApuracao& linha, int idParcial)
{
    if (linha.dataInicial < InicioFundersul)
        return false;
    db::Query bloco(base);
    bloco.setSql(sql::texto("GerarApuracaoFundersul"));
    parametrosPeriodo(bloco, "codigo_empresa", "p_data_inicio", "p_data_fim", linha, idParcial);
    executa(base, bloco);
    return true;
}

void calculaFundeinfra(db::Database& base, const LinhaApuracao& linha, const db::DateTime& vencimento, int idParcial)
{
    db::Query bloco(base);
    bloco.setSql(sql::texto("GerarApuracaoFundeinfra"));
    parametrosPeriodo(bloco, "codigo_empresa", "p_data_inicio", "p_data_fim", linha, idParcial);
    db::Param& data = bloco.paramByName("p_data_vencimento");
    // Day zero stands for "no due date"; the parameter is cleared then, so that day zero is not
    // sent as a real date.
    if (vencimento.days() == 0)
        data.clear();
    else
        data.setAsDateTime(vencimento);
    executa(base, bloco);
}

void calculaIcmsST(db::Database& base, int idApuracao)
{
    db::Query bloco(base);
    bloco.setSql(sql::texto("GerarApuracaoIcmsST"));
    bloco.paramByName("p_id_apuracao_icms").setAsInteger(idApuracao);
    executa(base, bloco);
}

void calculaDifal(db::Database& base, int idApuracao)
{
    db::Query bloco(base);
    bloco.setSql(sql::texto("GerarApuracaoDIFAL"));
    bloco.paramByName("p_id_apuracao_icms").setAsInteger(idApuracao);
    executa(base, bloco);
}

void calculaIcms(db::Database& base, const LinhaApuracao& linha, int idParcial)
{
    db::Query bloco(base);
    bloco.setSql(sql::texto("GerarApuracaoICMS"));
    parametrosPeriodo(bloco, "p_codigo_empresa", "p_data_inicio", "p_data_final", linha, idParcial);
    executa(base, bloco);
}

// Takes the period and company from the stored settlement row instead of from the caller, so an id
// is enough. Both apuraPeriodo and fechaPeriodo use it, each passing the computation date to
// record.
void gravaApuracaoIpi(db::Database& base, int idApuracao, const db::DateTime& dataApuracao)
{
    db::Query linha(base);
    linha.setSql(sql::texto("PeriodoDaApuracao"));
    linha.paramByName("id").setAsInteger(idApuracao);
    linha.open();
    // Without a settlement row there is no period to summarise, so nothing is written and no error
    // is raised.
    if (linha.isEmpty())
        return;

    db::Query resumo(base);
    resumo.setSql(sql::texto("QryResumo"));
    resumo.paramByName("DATA_INICIAL").setFromField(linha.fieldByName("data_inicial"));
    resumo.paramByName("DATA_FINAL").setFromField(linha.fieldByName("data_final"));
    resumo.paramByName("CODIGO_EMPRESA").setAsInteger(linha.fieldByName("codigo_empresa").asInteger());
    resumo.paramByName("ID_APURACAO").setAsInteger(idApuracao);
    resumo.open();

    gravaIpiDoResumo(base, resumo, idApuracao, dataApuracao);
}

// Returns an empty text when there is nothing to warn about, which includes a settlement with no
// DIFAL row. Only the row on which the query opens is examined.
QString avisoParametrosDifal(db::Database& base, int idApuracao)
{
    db::Query difal(base);
    difal.setSql(sql::texto("Q_DiferencialAliquota"));
    difal.paramByName("id_apuracao_icms").setAsInteger(idApuracao);
    difal.open();
    if (difal.isEmpty())
        return {};
    const bool semObrigacao = difal.fieldByName("id_tabela_obrigacao_difal").asInteger() == 0;
    const bool semReceita = difal.fieldByName("codigo_receita_difal").asString().empty();
    // With obligation 0 and an empty revenue code the combined message is chosen; with obligation
    // 5 and an empty code, only the revenue one; with both filled in, nullptr, which becomes an
    // empty QString.
    const char* aviso = semObrigacao ? (semReceita ? MsgDifalSemObrigacaoReceita : MsgDifalSemObrigacao)
                                     : (semReceita ? MsgDifalSemReceita : nullptr);
    return aviso ? QString::fromUtf8(aviso) : QString();
}

ResultadoApuracao apuraPeriodo(db::Database& base, const LinhaApuracao& linha, const db::DateTime& vencimentoFundeinfra,
                               const Carimbo& carimbo)
{
    // Refused before any write. Only the closing date counts here, not the closing user.
    if (estadoFechamento(base, linha.idApuracao).fechada)
        throw shell::Erro("Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! ");
    ResultadoApuracao resultado{.carimbo = carimbo};
    // The routines below open transactions of their own, which join this one, so the stamp and
    // every computed part are committed together at the end.
    db::Transaction transacao(base);
    db::Query carimba(base);
    carimba.setSql(sql::texto("CarimbaApuracao"));
    // Year and month come from the first day of the period: a start on 1 March 2024 stores 2024
    // and 3.
    carimba.paramByName("ano").setAsInteger(linha.dataInicial.year());
    carimba.paramByName("mes").setAsInteger(linha.dataInicial.month());
    carimba.paramByName("usuario_apuracao").setAsString(carimbo.usuario);
    carimba.paramByName("data_apuracao").setAsDateTime(carimbo.dataHora);
    carimba.paramByName("id_apuracao_icms").setAsInteger(linha.idApuracao);
    carimba.execSql();

    calculaFeef(base, linha);
    resultado.fundersul = calculaFundersul(base, linha);
    calculaFundeinfra(base, linha, vencimentoFundeinfra);
    // Records the same server time as the settlement's own stamp, so the IPI row and the
    // settlement show one computation date.
    gravaApuracaoIpi(base, linha.idApuracao, carimbo.dataHora);
    calculaIcmsST(base, linha.idApuracao);
    calculaDifal(base, linha.idApuracao);
    calculaIcms(base, linha);
    transacao.commit();
    // Read after the commit, so the DIFAL rows just computed are the ones examined and a missing
    // parameter only warns without undoing the computation.
    resultado.avisoDifal = avisoParametrosDifal(base, linha.idApuracao);
    return resultado;
}

ResultadoApuracao apuraPeriodo(db::Database& base, const LinhaApuracao& linha, const db::DateTime& vencimentoFundeinfra)
{
    return apuraPeriodo(base, linha, vencimentoFundeinfra, Carimbo::doServidor(base));
}

}

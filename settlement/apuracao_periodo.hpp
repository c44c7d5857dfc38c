#pragma once

// The settlement's work apart from its windows: the computation of a period, its closing and
// reopening, and the checks before its EFD file. Each function takes the connection and the
// settlement row's values, runs its writes in one transaction (it starts one, or joins the
// one the caller holds: the detail window saves the row in it first, so row and results are
// stored together or not at all) and returns what the window shows. Refusals are
// shell::Erro with the Portuguese text the error window shows; database errors propagate.

#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"

#include <QString>

#include <array>
#include <string>

namespace db {
class Database;
class Query;
}

namespace settlement::apuracao {

// What the work needs of a settlement row (TELVA_FIS.APURACAO_ICMS) as the window holds it.
struct LinhaApuracao {
    int idApuracao = 0;
    int codigoEmpresa = 0;
    db::DateTime dataInicial;
    db::DateTime dataFinal;
    db::Variant dataApuracao;    // null: never computed
    db::Variant dataFechamento;  // null: open
    long long idTabelaObrigacaoIcms = 0;
    std::string codigoReceitaEfd;
    db::DateTime dataVencimentoRecolher;
    int geraBlocoK = 0;
    std::string versaoEfd;
    db::Variant idEntidadeEscritorio;

    // The values of the current row of the settlement list's main query.
    static LinhaApuracao de(db::Query& linha);
};

// Who computed or closed, and when: the database user and the server's time.
struct Carimbo {
    std::string usuario;
    db::DateTime dataHora;

    static Carimbo doServidor(db::Database& base);
};

// --- computation ----------------------------------------------------------------------------

// One database routine each; idParcial is the partial settlement (the computation passes 0).
void calculaFeef(db::Database& base, const LinhaApuracao& linha, int idParcial = 0);
// Periods from 1 March 2019 on pay Fundersul; false (nothing called) before that day.
bool calculaFundersul(db::Database& base, const LinhaApuracao& linha, int idParcial = 0);
// A due date of 0 lets the routine take the fund's own.
void calculaFundeinfra(db::Database& base, const LinhaApuracao& linha, const db::DateTime& vencimento,
                       int idParcial = 0);
void calculaIcmsST(db::Database& base, int idApuracao);
void calculaDifal(db::Database& base, int idApuracao);
void calculaIcms(db::Database& base, const LinhaApuracao& linha, int idParcial = 0);

// Writes (inserts or replaces) the settlement's IPI row from the period's summary and the
// stored settlement row; dataApuracao is stored without its time of day.
void gravaApuracaoIpi(db::Database& base, int idApuracao, const db::DateTime& dataApuracao);

// The warning on the company's DIFAL payment parameters when the period's entries have DIFAL to
// pay; empty when none is due.
QString avisoParametrosDifal(db::Database& base, int idApuracao);

struct ResultadoApuracao {
    Carimbo carimbo;  // the computation stamp now stored in the row
    bool fundersul = false;  // whether the Fundersul routine ran
    QString avisoDifal;
};

// The whole computation of an open, stored period: the row's year, month and computation
// stamp, FEEF, Fundersul, Fundeinfra, the IPI row, ICMS-ST, DIFAL and own ICMS, in this
// order, in one transaction. A closed period is refused.
ResultadoApuracao apuraPeriodo(db::Database& base, const LinhaApuracao& linha, const db::DateTime& vencimentoFundeinfra,
                               const Carimbo& carimbo);
ResultadoApuracao apuraPeriodo(db::Database& base, const LinhaApuracao& linha,
                               const db::DateTime& vencimentoFundeinfra = db::DateTime());

// --- closing and reopening ------------------------------------------------------------------

// The stored state of a settlement: open when it has neither closing user nor date (or is not
// stored), closed when it has the date.
struct EstadoFechamento {
    bool aberta = true;
    bool fechada = false;
    const char* legenda() const { return fechada ? "Reabrir" : "Fechar"; }
};
EstadoFechamento estadoFechamento(db::Database& base, int idApuracao);

// Another row of TIPO 'P' of the company (partials included) open before dataInicial; closed
// after dataFinal; before the period and closed after its last computation.
bool existeApuracaoAnterior(db::Database& base, const LinhaApuracao& linha, const db::DateTime& dataInicial);
bool existeApuracaoPosterior(db::Database& base, const LinhaApuracao& linha, const db::DateTime& dataFinal);
bool existeApuracaoAnteriorDataFechamento(db::Database& base, const LinhaApuracao& linha);

// Every check of the closing, in order, before anything is written: earlier periods, own ICMS
// and each ICMS-ST, DIFAL and FCP state row with an amount to pay.
void verificaFechamento(db::Database& base, const LinhaApuracao& linha);

// The eleven ICMS totals the closing copies into the row, as the summary gives them.
struct TotaisFechamento {
    db::Variant saldoCredorPeriodoAnterior, saldoCredorTransportar, totalDebito, totalCredito, saldoDevedor,
        impostoRecolher, deducao, estornoCredito, estornoDebito, valorSaida, valorEntrada;
};

// Each of the totals: its column in the period's summary (and the closing's parameter), its
// column in the settlement row, and its member.
struct ColunaTotal {
    const char* resumo;
    const char* linha;
    db::Variant TotaisFechamento::*valor;
};
extern const std::array<ColunaTotal, 11> ColunasTotaisFechamento;

// The totals as the period's summary gives them now.
TotaisFechamento totaisFechamento(db::Database& base, const LinhaApuracao& linha);

struct ResultadoFechamento {
    Carimbo carimbo;
    TotaisFechamento totais;
};

// Closes a stored, open period after verificaFechamento: the totals and closing stamp into the
// row, the IPI row with the stamp, the per-state totals, the partials and their IPI rows
// stamped; one transaction.
ResultadoFechamento fechaPeriodo(db::Database& base, const LinhaApuracao& linha, const Carimbo& carimbo);
ResultadoFechamento fechaPeriodo(db::Database& base, const LinhaApuracao& linha);

// The per-state closing write-back: each ICMS-ST (DIFAL) state row gets its summary's totals.
void gravaTotaisIcmsST(db::Database& base, int idApuracao);
void gravaTotaisDifal(db::Database& base, int idApuracao);

// Reopens a closed period (refused before 2012 and while a later period is closed): the
// stamps of the row, its partials and their IPI rows cleared, in one transaction.
void reabrePeriodo(db::Database& base, const LinhaApuracao& linha);

// --- checks before the EFD file -------------------------------------------------------------

// What the checks before the EFD writer found, in the order the window asks and refuses.
struct VerificacaoEfd {
    // "Em Digitação" or "Em Processamento" documents outside the contingency forms.
    bool notasPendentes = false;
    // Unauthorised documents of the contingency forms (the user is asked).
    bool notasContingencia = false;
    bool periodoFechado = false;
    // With block K on and the period ended: the open production orders ("" when none).
    QString ordensAbertas;
    // Layout 007: the refusal about the accountant's e-mail ("" when it is there).
    QString recusaEmail;
};
VerificacaoEfd verificaGeracaoEfd(db::Database& base, const LinhaApuracao& linha);

// The period's inconsistent documents (the database's own judgement), all, outside the
// contingency forms and of the contingency forms; the last day counts whole.
struct NotasInconsistentes {
    int total = 0;
    int semContingencia = 0;
    int contingencia = 0;
};
NotasInconsistentes notasInconsistentes(db::Database& base, const LinhaApuracao& linha);
// At most ten open production orders of the period past their production time, "id-date" each,
// then " e mais ..." when there are more.
QString ordensProducaoAbertas(db::Database& base, const LinhaApuracao& linha, const db::DateTime& hoje);

}

#pragma once

// The work of a partial settlement apart from its window: the checks of its period, the link to
// its principal, its deletion with what hangs from it, and its computation. A partial is a
// settlement row of its own (TELVA_FIS.APURACAO_ICMS) whose period lies inside its principal's;
// one row of TELVA_FIS.RELACIONAMENTO_APURACAO_ICMS links them.
//
// Each function joins the caller's transaction or runs its writes in one of its own, so the
// partial's row, its link and its dependents are stored or removed together. Refusals of
// the database's state are shell::Erro with the text the user reads; database errors propagate.

#include "settlement/apuracao_periodo.hpp"

#include <QString>

namespace db {
class Database;
class Query;
}

namespace settlement::apuracao {

// The message of the first check of a partial's period that fails ("" when all pass): inside
// the principal's period, not the whole of it, start not after end, no overlap with another
// partial of the company.
QString recusaPeriodoParcial(db::Database& base, const LinhaApuracao& principal, const LinhaApuracao& parcial);

// Takes the company's periods lock until the transaction ends: two sessions storing periods of
// one company meet on it. False when this session's snapshot is older than a period stored
// meanwhile (REPEATABLE READ or SERIALIZABLE): the caller refuses as if the period were taken.
bool travaPeriodosEmpresa(db::Database& base, int codigoEmpresa);

// Links the partial to its principal (moves an existing link), under the company's periods
// lock; an overlap that another session stored meanwhile is refused.
void ligaParcial(db::Database& base, const LinhaApuracao& parcial, int idPrincipal);

// What deleting a partial removed besides its row.
struct DependentesExcluidos {
    int custos = 0, titulos = 0, historicos = 0, ipi = 0, st = 0, ligacao = 0;
};

// Removes the partial's payables with their cost rows, its Fundeinfra entries and their copies
// in the principal, its IPI and ICMS-ST rows with their items, and its link. Refused, with
// nothing removed, while a payable of the partial is paid or posted in the finance module.
DependentesExcluidos excluiDependentesParcial(db::Database& base, int idParcial, int idPrincipal);
// The same and the partial's own row, in one transaction.
DependentesExcluidos excluiParcial(db::Database& base, int idParcial, int idPrincipal);

// A stored partial settlement as the work needs it (with its principal's key).
LinhaApuracao linhaParcial(db::Database& base, int idParcial, int* idPrincipal = nullptr);

// Opens the partial's ICMS and IPI summary; with codigoEmpresa and idParcial 0 it is all zeros
// (a partial not yet stored).
void abreResumoParcial(db::Query& resumo, const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                       int codigoEmpresa, int idParcial, int idPrincipal);

// The computation of a stored, open partial, in one transaction: its year, month and stamp,
// then FEEF, Fundeinfra and own ICMS (with the principal's company and key and the partial's
// days), its IPI row, its ICMS-ST and its DIFAL. A closed partial is refused.
Carimbo apuraParcial(db::Database& base, const LinhaApuracao& principal, const LinhaApuracao& parcial,
                     const db::DateTime& vencimentoFundeinfra, const Carimbo& carimbo);

// The payment data that a partial needs once computed: no earlier period closed after the
// principal's computation, and the obligation, revenue code and due date of own ICMS and of
// each ICMS-ST and DIFAL state row with an amount to pay.
void verificaRecolhimentoParcial(db::Database& base, const LinhaApuracao& principal, const LinhaApuracao& parcial);

// The summary's totals into the partial's row, its IPI row and its state rows, one transaction.
void gravaTotaisParcial(db::Database& base, const LinhaApuracao& parcial);

// The partial's IPI row from its summary, stamped with dataApuracao (date only).
void gravaApuracaoIpiParcial(db::Database& base, const LinhaApuracao& parcial, int idPrincipal,
                             const db::DateTime& dataApuracao);

}

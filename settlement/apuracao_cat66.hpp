#pragma once

// The CAT 66 comparison of a settlement's period: per document, CST, CFOP and rate, the values
// the state declaration takes beside those of the document summary registers, with the CAT 66
// document adjustments (TELVA_NFE.NOTA_FISCAL_AJUSTE, 'PC') stored for each line. The
// adjustments are computed by the database (ATUALIZA_PORTARIA_CAT66) for the settlement and one
// kind of notes.

#include "platform/db/date_time.hpp"

namespace db {
class Database;
class Query;
}

namespace settlement::apuracao {

enum class NotasCat66 { Saidas, Entradas };

// Sets the comparison's SQL (once) and opens it for the company's consolidated period; every
// value column gets "#,0.00".
void abreComparacaoCat66(db::Query& comparacao, NotasCat66 notas, int codigoEmpresa, const db::DateTime& dataInicial,
                         const db::DateTime& dataFinal);
// The adjustments stored for the comparison's current line (closed when it has none).
void abreAjustesCat66(db::Query& ajustes, NotasCat66 notas, db::Query& comparacao, int idApuracao);

// Whether the comparison asks for a refresh: it has lines and no adjustment stored at all.
bool precisaAtualizarCat66(db::Query& comparacao);

// Computes and stores the settlement's CAT 66 adjustments for one kind of notes, in one
// transaction (the caller's, when it holds one); returns how many were stored.
int atualizaPortariaCat66(db::Database& base, int codigoEmpresa, int idApuracao, const db::DateTime& dataInicial,
                          const db::DateTime& dataFinal, NotasCat66 notas);

}

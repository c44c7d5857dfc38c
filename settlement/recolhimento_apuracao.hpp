#pragma once

// What a settlement and a partial settlement share: the payment data that an amount to pay
// needs before the period closes, and the totals written back from the summary (each state
// row, the IPI row). Refusals are shell::Erro with the text the user
// reads; database errors propagate.

#include "settlement/apuracao_periodo.hpp"

#include <initializer_list>
#include <string>

namespace db {
class DateTime;
class Field;
class Query;
}

namespace settlement::apuracao {

// A summary amount above zero (null counts as zero).
bool acimaDeZero(const db::Field& valor);

// The own ICMS to pay needs its obligation code, revenue code and due date on the row.
void exigeRecolhimentoIcmsProprio(const db::Field& impostoRecolher, const LinhaApuracao& linha);

// Every state row of `consulta` with an amount to pay in column `valor` needs its obligation
// code, revenue code and due date; the refusal names the tax and the state.
void exigeRecolhimentoPorEstado(db::Database& base, const char* consulta, int idApuracao, const char* valor,
                                const std::string& imposto);

// The summary's `colunas` into each state row, through the statement `gravaSql` keyed by the
// summary column `chave`; all rows in one transaction (joined when the caller holds one).
void gravaTotaisPorEstado(db::Database& base, const char* resumoSql, const char* gravaSql, const char* chave,
                          std::initializer_list<const char*> colunas, int idApuracao);

// The IPI row of settlement `idApuracao` from its open summary `resumo`, dated on the day of
// `dataApuracao`.
void gravaIpiDoResumo(db::Database& base, db::Query& resumo, int idApuracao, const db::DateTime& dataApuracao);

}

#pragma once

// The scratch lists of TELVA.CLAUSULA_IN: rows grouped by a numeric key that other queries
// read through a sub-select on the key. The rows are the connection's own (a per-session
// view), so two users filling the same key never share rows.

#include "platform/db/variant.hpp"

#include <string>

namespace shell {

// Deletes every row of the key.
void LimpaClausulaIn(int key);

// Inserts one row of the key with the value in the column of its kind, bound typed:
//   SmallInt, Integer, Int64, Byte, Single, Double, Currency   NUMERO
//   Date                                                       DATA
//   String                                                     CARACTER
// A whole number goes as an integer, so that a list read back by an integer or numeric key
// compares exactly. Any other kind (Empty, Null, Boolean, OleStr, Word, LongWord, ByRef,
// Array) inserts nothing and raises shell::Erro "Tipo de dado inválido!".
void GravaClausulaIn(int key, const db::Variant& value);

// A value as GravaClausulaIn writes it, for a writer that inserts many rows in one statement:
// its column (a name above, in lower case) and its text as the server reads it for that
// column. Raises shell::Erro "Tipo de dado inválido!" for the kinds GravaClausulaIn refuses.
struct ValorClausulaIn {
    std::string coluna;
    std::string texto;
};
ValorClausulaIn ValorParaClausulaIn(const db::Variant& value);

}

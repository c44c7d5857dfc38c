#pragma once

// One-value reads: a column of a row found by its key, a column of the configuration row,
// the next value of a sequence.
//
// Table, column and sequence names go into the SQL text and are checked first
// (sql_identifier.hpp: IdentificadorInvalido, no statement runs); tables and columns go in
// quoted, so a name is always a table or a column (never current_user or another keyword). An extra condition of
// BuscaValorCampo is SQL text of the caller's own code and goes in as it stands: never pass
// a value typed by a user there. Database errors reach the caller unchanged unless said.

#include "platform/db/variant.hpp"

#include <cstdint>
#include <string>

namespace shell {

// "SELECT column FROM table WHERE keyColumn = :1" [AND (condition)] with the key bound as a
// text the server converts to the key column's type whatever its DateStyle (numbers with a
// decimal point, dates as ISO timestamps). The first column of the first row, or Null when
// no row matches.
db::Variant BuscaValorCampo(const std::string& table, const std::string& column,
                            const std::string& keyColumn, const std::string& condition,
                            const db::Variant& key);

// The column of TELVA.CONFIG_TELVA (its first row), or Null when the table is empty.
db::Variant LeConfiguracao(const std::string& column);

// nextval of the sequence named (blanks around the name ignored). A sequence that does not
// exist raises shell::Erro "Sequence <name> não existe!"; every other failure (a lost
// connection, missing rights) reaches the caller unchanged.
std::int64_t ProximoSequencial(const std::string& sequence);

}

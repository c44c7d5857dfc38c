#pragma once

// The WHERE and ORDER BY rewriting of the search, filter and consult windows: pure functions
// over the SQL lines of a query, around the marker lines "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */". A marker is found by a line that contains it; where a window
// looks for the last one, the markers of a wrapped caller's SQL (earlier lines) stay alone.
//
// What a user types never becomes SQL text: values go as bound parameters (the text, a date
// read as dd/mm/yyyy, a number that parsed as one), and a column name of the query's own
// columns as a quoted identifier (Identificador).

#include "platform/db/variant.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Field;
}

namespace framework {

using LinhasSql = std::vector<std::string>;

inline constexpr char MarcaWhere[] = "/* Clausula WHERE */";
inline constexpr char MarcaOrderBy[] = "/* Clausula ORDER BY */";

// 'text' with every ' doubled.
std::string Literal(std::string_view text);
// The text with PostgreSQL's LIKE escape character (\) escaped, so that a typed backslash is
// a backslash; % and _ stay the wildcards that the user may type.
std::string EscapaLike(std::string_view text);

// A value that a rewritten clause refers to by its parameter name.
struct ValorLigado {
    std::string nome;
    db::Variant valor;
};
using ValoresLigados = std::vector<ValorLigado>;
// "name" with every " doubled.
std::string Identificador(std::string_view name);

// Index of the last (first) line that contains text, or -1.
int UltimaLinhaCom(const LinhasSql& lines, std::string_view text);
int PrimeiraLinhaCom(const LinhasSql& lines, std::string_view text);

// --- search dialogs ------------------------------------------------------------------------

// The caller's SELECT wrapped so that a WHERE and an ORDER BY can follow it:
// "SELECT * FROM (", the caller's lines, ") T", the two markers and, with an order column,
// "ORDER BY " and the trimmed name quoted.
LinhasSql EnvolvePesquisa(std::string_view sql, std::string_view orderField);

enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// How the search compares a column: the quoted name, in Upper( ) or Lower( ). Columns that
// are not text are turned into text first, as the ERP's database does on its own: numbers
// by CAST, dates as dd/mm/yyyy. `comoTexto` also asks for it (LIKE needs a text).
enum class TipoColuna { Texto, Numero, Data };
// Date and DateTime are dates, the integer types, Numeric and Float numbers, the rest text.
TipoColuna tipoDaColuna(const db::Field& field);
std::string ExpressaoColuna(std::string_view column, TipoColuna type, ModoCaixa mode,
                            bool comoTexto);

// The typed value in the case of the mode (upper, lower, as typed).
std::string ValorNoModo(std::string_view value, ModoCaixa mode);

// The operator and the parameter of the search's value, ending with a blank, and the value
// that goes in it (trimmed): "Contendo" LIKE with %v%, "Iniciado" LIKE with v%, "Finalizado"
// LIKE with %v, any other operator as it stands with the value as typed.
inline constexpr char ParametroPesquisa[] = "pesquisa_valor";
struct PredicadoLigado {
    std::string sql;
    db::Variant valor;
};
PredicadoLigado Predicado(std::string_view operador, std::string_view valor);
bool OperadorLike(std::string_view operador);

// The search: the previous WHERE marker and clause (from the last WHERE marker up to the last
// ORDER BY marker) give way to the marker and "WHERE " + condition; the ORDER BY part stays.
// Without a WHERE marker the two lines go before the ORDER BY marker (or at the end).
LinhasSql TrocaWhere(const LinhasSql& lines, std::string_view condition);

// A title click of the search: from the last ORDER BY marker on, the lines give way to the
// marker and "ORDER BY " + the quoted column (ascending).
LinhasSql OrdenaPesquisa(const LinhasSql& lines, std::string_view column);

// A title click of the search driven by a query parameter: the text is cut at its first
// WHERE and first ORDER BY clause (any case; the words inside literals, quoted names,
// comments, parentheses or longer names do not count) and put back with the clicked column,
// which alternates ASC and DESC when clicked again.
std::string OrdenaGridPorColuna(std::string_view sql, std::string_view column);

// --- consult windows -----------------------------------------------------------------------

// A title click of a consult window: the last ORDER BY marker and what follows give way to
// the marker and "ORDER BY " + the quoted column; the WHERE marker is added first when the
// text had no ORDER BY marker.
LinhasSql CliqueTituloConsulta(const LinhasSql& lines, std::string_view column);

// --- filter dialog -------------------------------------------------------------------------

// One criterion as the user wrote it (blank-padded texts are trimmed here).
struct Criterio {
    std::string conector;  // "E", "OU"; ignored on the first criterion
    std::string campo;
    std::string operador;  // "IGUAL", "ENTRE", "CONTENDO", ... "NULO", "DENTRO"
    std::string valor1;
    std::string valor2;
};

// A column of the main query: its own name (the one written into the SQL) and its kind.
struct ColunaConsulta {
    std::string nome;
    TipoColuna tipo;
};
// Finds a column by the name a criterion gives; throws db::FieldNotFound for any other name.
using BuscaColuna = std::function<ColunaConsulta(std::string_view name)>;

enum class EstadoFiltro {
    Pronto,
    DataInvalida,      // a value on a date column that is no dd/mm/yyyy date
    CriterioInvalido,  // a value on a numeric column that is no number, or an unknown operator
};

struct FiltroMontado {
    EstadoFiltro estado = EstadoFiltro::Pronto;
    LinhasSql sql;      // the lines up to the new WHERE clause (with it, when there are criteria)
    LinhasSql orderBy;  // the ORDER BY part that followed, to go back after the clause
    ValoresLigados valores;  // the criteria's values, by the parameter names in the clause
};

// Prefix of the parameters that a filter clause binds (":filtro_1", ":filtro_2", ...).
inline constexpr char PrefixoParametroFiltro[] = "filtro_";

// The main query's lines with the previous filter removed (from the last WHERE marker on,
// the ORDER BY part kept apart) and one line per criterion after the marker and "WHERE ".
// Every criterion is read: an unreadable date or an unknown column anywhere in the list
// wins over an invalid criterion before it.
FiltroMontado MontaFiltro(const LinhasSql& lines, const std::vector<Criterio>& criterios,
                          const BuscaColuna& coluna);

// The SQL operator of a criterion's operator, or empty when there is none of that name.
std::string OperadorFiltro(std::string_view operador);

}

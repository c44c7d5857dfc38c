/*
 * Rewrites SELECT texts for searching, sorting and filtering. Most functions work on a list of
 * lines, find the last marker lines, cut what stood there and write the markers again, so that the
 * next call finds its place; OrdenaGridPorColuna instead locates the clauses in the text by its
 * words. For a filter, each criterion passes through OperadorFiltro for its operator and
 * valorCriterio for its values, which end up as named parameters beside the SQL. The line
 * functions return new lists and leave their input unchanged.
 */
#include "framework/sql_where.hpp"

#include "platform/db/date_time.hpp"
#include "platform/db/field.hpp"
#include "platform/db/format.hpp"
#include "platform/db/sql_parser.hpp"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstddef>

namespace framework {

namespace {

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Doubles the quote character inside the text, so it cannot end the quoted part early: a"b in
// double quotes becomes "a""b". An empty text gives just the two quotes.
std::string quoted(std::string_view text, char quote)
{
    std::string result(1, quote);
    for (char c : text) {
        result += c;
        if (c == quote)
            result += quote;
    }
    result += quote;
    return result;
}

// ASCII only, so that offsets stay those of the UTF-8 text.
std::string asciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Accepts both kinds of line end: "a\r\nb\n" gives "a" and "b". Blank lines in the middle are
// kept, but the empty rest after a final line break adds no line.
LinhasSql splitLines(std::string_view text)
{
    LinhasSql lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (end == std::string_view::npos) {
            if (!line.empty())
                lines.emplace_back(line);
            break;
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Where the clauses of the statement itself begin: the first WHERE and the first ORDER BY
// of the statement itself (db::topLevelWords), as whole words.
struct Clausulas {
    std::size_t where = std::string::npos;
    std::size_t orderBy = std::string::npos;
    std::size_t orderByEnd = std::string::npos;  // after "by"
};

// The scan ends at the first ORDER BY, so a WHERE that is found always stands before it. In
// "select a from t where x=1 order by a" where is 16, orderBy 26 and orderByEnd 34.
Clausulas clausulasDoTexto(std::string_view text)
{
    Clausulas found;
    const std::vector<db::SqlWord> words = db::topLevelWords(text);
    for (std::size_t w = 0; w < words.size() && found.orderBy == std::string::npos; ++w) {
        if (found.where == std::string::npos && db::isKeyword(text, words[w], "where"))
            found.where = words[w].at;
        // The test for the last word comes before words[w + 1] is read. An ORDER without BY is
        // passed over and the scan goes on.
        if (!db::isKeyword(text, words[w], "order") || w + 1 == words.size() || !db::isKeyword(text, words[w + 1], "by"))
            continue;
        // ORDER and BY apart only by white space.
        const std::size_t gap = words[w].at + words[w].size;
        // The words list alone does not show what lies between the two words, so the text is
        // checked: a comment between ORDER and BY makes the pair not count.
        const std::string_view between = text.substr(gap, words[w + 1].at - gap);
        if (!between.empty() && between.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) {
            found.orderBy = words[w].at;
            found.orderByEnd = words[w + 1].at + 2;
        }
    }
    return found;
}

// Upper and Lower follow the Unicode rules whatever the database's character type, so that
// "joão" typed in capitals finds "João" as the client upper-cases it too.
constexpr char caseCollation[] = " COLLATE \"und-x-icu\"";

}

std::string Literal(std::string_view text)
{
    return quoted(text, '\'');
}

std::string Identificador(std::string_view name)
{
    return quoted(name, '"');
}

std::string EscapaLike(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            result += '\\';
        result += c;
    }
    return result;
}

int UltimaLinhaCom(const LinhasSql& lines, std::string_view text)
{
    // The size is made an int before 1 is taken away; for an empty list that gives -1 and the loop
    // does not run, where an unsigned size would wrap round.
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[std::size_t(i)].find(text) != std::string::npos)
            return i;
    return -1;
}

int PrimeiraLinhaCom(const LinhasSql& lines, std::string_view text)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return int(i);
    return -1;
}

LinhasSql EnvolvePesquisa(std::string_view sql, std::string_view orderField)
{
    LinhasSql lines{"SELECT * FROM ("};
    for (std::string& line : splitLines(sql))
        lines.push_back(std::move(line));
    // PostgreSQL 15 wants a name for a sub-select in FROM.
    lines.push_back(") T");
    lines.push_back(MarcaWhere);
    // Written even without an order field, so that TrocaWhere has a line to stop at and
    // OrdenaPesquisa one to cut from.
    lines.push_back(MarcaOrderBy);
    orderField = trimmed(orderField);
    if (!orderField.empty())
        lines.push_back("ORDER BY " + Identificador(orderField));
    return lines;
}

TipoColuna tipoDaColuna(const db::Field& field)
{
    const db::FieldType type = field.dataType();
    if (type == db::FieldType::Date || type == db::FieldType::DateTime)
        return TipoColuna::Data;
    if (db::isNumericType(type))
        return TipoColuna::Numero;
    return TipoColuna::Texto;
}

// The conversion to text goes inside the case function, since Upper, Lower and COLLATE work on
// text. A date column "D" in capitals mode becomes Upper(TO_CHAR("D", 'DD/MM/YYYY') COLLATE
// "und-x-icu"). With Identico and no request for text the bare name is returned, so numbers and
// dates are compared as such.
std::string ExpressaoColuna(std::string_view column, TipoColuna type, ModoCaixa mode,
                            bool comoTexto)
{
    std::string expression = Identificador(column);
    const bool text = comoTexto || mode != ModoCaixa::Identico;
    if (text && type == TipoColuna::Numero)
        expression = "CAST(" + expression + " AS varchar)";
    else if (text && type == TipoColuna::Data)
        expression = "TO_CHAR(" + expression + ", 'DD/MM/YYYY')";
    switch (mode) {
    case ModoCaixa::Maiusculas:
        return "Upper(" + expression + caseCollation + ")";
    case ModoCaixa::Minusculas:
        return "Lower(" + expression + caseCollation + ")";
    case ModoCaixa::Identico:
        break;
    }
    return expression;
}

// The counterpart of ExpressaoColuna for the value: both need the same mode, or a capitalised
// column would be compared with a value in mixed case. The change of case goes through QString to
// cover accented letters; Identico returns the bytes untouched.
std::string ValorNoModo(std::string_view value, ModoCaixa mode)
{
    const QString text = QString::fromUtf8(value.data(), qsizetype(value.size()));
    switch (mode) {
    case ModoCaixa::Maiusculas:
        return text.toUpper().toStdString();
    case ModoCaixa::Minusculas:
        return text.toLower().toStdString();
    case ModoCaixa::Identico:
        break;
    }
    return std::string(value);
}

// The comparison is exact, so the filter dialog's names in capitals, such as "CONTENDO", do not
// match here.
bool OperadorLike(std::string_view operador)
{
    return operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
}

PredicadoLigado Predicado(std::string_view operador, std::string_view valor)
{
    // Trimmed before the wildcards go on: " ana " with "Contendo" binds "%ana%". Blanks left
    // inside the wildcards would have to match too.
    const std::string value(trimmed(valor));
    const std::string param = std::string(":") + ParametroPesquisa + " ";
    if (operador == "Contendo")
        return {"LIKE " + param, db::Variant("%" + EscapaLike(value) + "%")};
    if (operador == "Iniciado")
        return {"LIKE " + param, db::Variant(EscapaLike(value) + "%")};
    if (operador == "Finalizado")
        return {"LIKE " + param, db::Variant("%" + EscapaLike(value))};
    // The operator goes into the SQL text unchanged, so it must already be an SQL operator such as
    // ">=".
    return {std::string(operador) + " " + param, db::Variant(value)};
}

LinhasSql TrocaWhere(const LinhasSql& lines, std::string_view condition)
{
    LinhasSql result = lines;
    const int where = UltimaLinhaCom(result, MarcaWhere);
    const int orderBy = UltimaLinhaCom(result, MarcaOrderBy);
    // Still a valid position after the erase, since only lines from this index on are removed.
    int at = where;
    if (where >= 0 && orderBy > where)
        result.erase(result.begin() + where, result.begin() + orderBy);
    else if (where >= 0)
        result.erase(result.begin() + where, result.end());
    else
        at = orderBy >= 0 ? orderBy : int(result.size());
    result.insert(result.begin() + at, MarcaWhere);
    result.insert(result.begin() + at + 1, "WHERE " + std::string(condition));
    return result;
}

LinhasSql OrdenaPesquisa(const LinhasSql& lines, std::string_view column)
{
    LinhasSql result = lines;
    const int orderBy = UltimaLinhaCom(result, MarcaOrderBy);
    if (orderBy >= 0)
        result.erase(result.begin() + orderBy, result.end());
    result.push_back(MarcaOrderBy);
    result.push_back("ORDER BY " + Identificador(column));
    return result;
}

std::string OrdenaGridPorColuna(std::string_view sql, std::string_view column)
{
    std::string_view text = sql;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const Clausulas clausulas = clausulasDoTexto(text);
    const std::size_t where = clausulas.where;
    const std::size_t orderBy = clausulas.orderBy;
    const std::string field = Identificador(column);

    // Without either clause orderBy is npos, and std::min turns that into the text's length, so
    // the head is the whole text.
    const std::size_t headEnd = where != std::string::npos ? where : std::min(orderBy, text.size());
    std::string result(trimmed(text.substr(0, headEnd)));
    if (where != std::string::npos) {
        // 5 is the length of "where"; the keyword is skipped here and written again in lower case
        // below.
        const std::size_t from = std::min(where + 5, text.size());
        const std::size_t to = orderBy != std::string::npos && orderBy > where ? orderBy : text.size();
        result += " where " + std::string(trimmed(text.substr(from, to > from ? to - from : 0)));
    }
    std::string_view orderPart;
    if (orderBy != std::string::npos)
        orderPart = trimmed(text.substr(std::min(clausulas.orderByEnd, text.size())));

    // The direction comment this function wrote last time tells the second click.
    const std::string ascending = asciiLower(field) + " asc /* order asc */";
    const bool wasAscending = orderBy != std::string::npos &&
                              asciiLower(std::string(orderPart)).compare(0, ascending.size(), ascending) == 0;
    const char* direction = wasAscending ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */";
    if (orderPart != field)
        result += " order by " + field + direction;
    return result;
}

LinhasSql CliqueTituloConsulta(const LinhasSql& lines, std::string_view column)
{
    LinhasSql result = lines;
    const int orderBy = UltimaLinhaCom(result, MarcaOrderBy);
    if (orderBy > 0)
        result.erase(result.begin() + orderBy, result.end());
    if (orderBy < 0)
        result.push_back(MarcaWhere);
    result.push_back(MarcaOrderBy);
    result.push_back("ORDER BY " + Identificador(column));
    return result;
}

// --- filter dialog -------------------------------------------------------------------------

std::string OperadorFiltro(std::string_view operador)
{
    // Names match exactly, in capitals and with a single blank inside. A new entry gets one plain
    // bound value; an operator whose value has another form, like a list, a range or a pattern,
    // also needs its case in valorCriterio.
    static constexpr std::pair<std::string_view, std::string_view> table[] = {
        {"ENTRE", "BETWEEN"},     {"INICIADO", "LIKE"},   {"FINALIZADO", "LIKE"},
        {"CONTENDO", "LIKE"},     {"IGUAL", "="},         {"MAIOR", ">"},
        {"MAIOR IGUAL", ">="},    {"MENOR", "<"},         {"MENOR IGUAL", "<="},
        {"DIFERENTE", "<>"},      {"NULO", "IS NULL"},    {"DENTRO", "IN"},
    };
    for (const auto& [name, sql] : table)
        if (name == operador)
            return std::string(sql);
    return {};
}

namespace {

// valor has a meaning only while estado is Pronto; decimal tells valorCriterio to wrap the
// parameter in a CAST.
struct Valor {
    EstadoFiltro estado = EstadoFiltro::Pronto;
    db::Variant valor;
    bool decimal = false;  // a decimal text, read by the server as numeric
};

// One value of a criterion in the form its column's kind allows, to be bound.
Valor formaValor(std::string_view value, TipoColuna type)
{
    switch (type) {
    case TipoColuna::Texto:
        return {EstadoFiltro::Pronto, db::Variant(std::string(value))};
    case TipoColuna::Data: {
        // A zero date counts as unreadable. A value with a time loses it further down: 45000.75
        // days is bound as 45000.
        const auto date = db::tryParseDateTime(value);
        if (!date || date->isZero())
            return {EstadoFiltro::DataInvalida, {}};
        // The day alone, as TO_DATE of the typed date gave it.
        return {EstadoFiltro::Pronto, db::Variant(db::DateTime(std::floor(date->days())))};
    }
    case TipoColuna::Numero: {
        std::string text(trimmed(value));
        // Lets only the characters of a written number reach the parser, so words such as "inf"
        // are refused whatever the parser accepts. An empty text passes this test and is left to
        // tryParseFloat.
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == ',' ||
                   c == '.' || c == 'e' || c == 'E';
        });
        if (!plain || !db::tryParseFloat(text))
            return {EstadoFiltro::CriterioInvalido, {}};
        // Exact, never through a double: a whole number goes as an integer (so an index on an
        // integer key serves it), any other as the typed decimal for the server to read.
        std::replace(text.begin(), text.end(), ',', '.');
        // "42" is bound as an integer, while "1,5" has become "1.5" and goes as decimal text.
        // Digits that tryParseInteger does not take also fall through to the decimal form.
        if (text.find_first_of(".eE") == std::string::npos)
            if (const auto whole = db::tryParseInteger(text))
                return {EstadoFiltro::Pronto, db::Variant(static_cast<long long>(*whole))};
        return {EstadoFiltro::Pronto, db::Variant(text), true};
    }
    }
    return {EstadoFiltro::CriterioInvalido, {}};
}

// sql is what stands to the right of the operator; it is empty for an operator without a value.
struct ValorCriterio {
    EstadoFiltro estado = EstadoFiltro::Pronto;
    std::string sql;
};

// The criterion's value part of the clause, its values added to `valores`.
ValorCriterio valorCriterio(const Criterio& criterio, std::string_view operador, TipoColuna type,
                            ValoresLigados& valores)
{
    // Remembered so that fail can take back the values this criterion has already added; otherwise
    // a list that breaks at its third item would leave two parameters that no clause uses.
    const std::size_t before = valores.size();
    const auto bind = [&](const Valor& value) {
        // The number comes from the list shared by all criteria, so names do not repeat: with two
        // values already bound the next is filtro_3, written as :filtro_3 or, for a decimal,
        // CAST(:filtro_3 AS numeric).
        const std::string name = PrefixoParametroFiltro + std::to_string(valores.size() + 1);
        valores.push_back({name, value.valor});
        return value.decimal ? "CAST(:" + name + " AS numeric)" : ":" + name;
    };
    const auto fail = [&](EstadoFiltro estado) {
        valores.resize(before);
        return ValorCriterio{estado, {}};
    };
    // The default result is Pronto with no SQL, as IS NULL takes no value.
    if (operador == "NULO")
        return {};
    if (operador == "DENTRO") {
        std::string list;
        std::string_view rest = criterio.valor1;
        // Each item is trimmed, checked and bound on its own: "1, 2,3" gives
        // (:filtro_1,:filtro_2,:filtro_3). The comma always separates, so "1,5" means the two
        // values 1 and 5 here, not a decimal.
        for (;;) {
            const std::size_t comma = rest.find(',');
            const Valor item = formaValor(trimmed(rest.substr(0, comma)), type);
            if (item.estado != EstadoFiltro::Pronto)
                return fail(item.estado);
            list += (list.empty() ? "" : ",") + bind(item);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        return {EstadoFiltro::Pronto, "(" + list + ")"};
    }
    // The wildcards are added before formaValor checks the value. On a numeric column the % is not
    // a character of a number, so these three operators end as CriterioInvalido there.
    const bool like = operador == "INICIADO" || operador == "FINALIZADO" || operador == "CONTENDO";
    std::string value = like ? EscapaLike(trimmed(criterio.valor1)) : std::string(trimmed(criterio.valor1));
    if (operador == "INICIADO")
        value += "%";
    else if (operador == "FINALIZADO")
        value = "%" + value;
    else if (operador == "CONTENDO")
        value = "%" + value + "%";
    const Valor first = formaValor(value, type);
    if (first.estado != EstadoFiltro::Pronto)
        return fail(first.estado);
    const std::string firstSql = bind(first);
    if (operador != "ENTRE")
        return {EstadoFiltro::Pronto, firstSql};
    // The first value is bound by now, so its parameter has the lower number, as in :filtro_1 AND
    // :filtro_2. If this one is unreadable, fail removes the first as well.
    const Valor second = formaValor(trimmed(criterio.valor2), type);
    if (second.estado != EstadoFiltro::Pronto)
        return fail(second.estado);
    return {EstadoFiltro::Pronto, firstSql + " AND " + bind(second)};
}

}

// Splits the old text into the part before the filter and the ORDER BY part, then adds the new
// clause to the first. The caller has to append orderBy itself and bind valores, and should test
// estado first, because sql may hold only some of the criteria when it is not Pronto.
FiltroMontado MontaFiltro(const LinhasSql& lines, const std::vector<Criterio>& criterios,
                          const BuscaColuna& coluna)
{
    FiltroMontado result;
    result.sql = lines;
    const int where = UltimaLinhaCom(result.sql, MarcaWhere);
    const int orderBy = UltimaLinhaCom(result.sql, MarcaOrderBy);
    if (orderBy > 0) {
        result.orderBy.assign(result.sql.begin() + orderBy, result.sql.end());
        result.sql.erase(result.sql.begin() + orderBy, result.sql.end());
    }
    // The size is that of the shortened list: a WHERE marker that stood after the ORDER BY marker
    // has already moved out with the sort and must not be used as an index here.
    if (where > 0 && where < int(result.sql.size()))
        result.sql.erase(result.sql.begin() + where, result.sql.end());

    // An invalid criterion spoils the clause but the others are still read: a later
    // unreadable date or unknown column stops the filter with its own message or error.
    bool invalido = false;
    // Turns false only when a criterion has been written, so the line that opens the clause gets
    // no connector even if earlier criteria were skipped.
    bool first = true;
    for (const Criterio& criterio : criterios) {
        const std::string operador(trimmed(criterio.operador));
        const std::string sqlOperator = OperadorFiltro(operador);
        // Looked up before the operator is judged, so an unknown column raises its error even when
        // the operator is unknown too.
        const ColunaConsulta column = coluna(trimmed(criterio.campo));
        if (sqlOperator.empty()) {
            invalido = true;
            continue;
        }
        const ValorCriterio value = valorCriterio(criterio, operador, column.tipo, result.valores);
        // Ends the whole filter at once, while an invalid criterion is only noted and the loop
        // goes on.
        if (value.estado == EstadoFiltro::DataInvalida) {
            result.estado = value.estado;
            return result;
        }
        if (value.estado != EstadoFiltro::Pronto) {
            invalido = true;
            continue;
        }
        std::string connector;
        if (!first) {
            const std::string_view written = trimmed(criterio.conector);
            // Only the exact "OU" gives OR; any other text, a blank one included, means AND.
            connector = written == "OU" ? "OR" : "AND";
        }
        // With no criterion written, neither the marker nor WHERE is added, and sql ends where the
        // old filter began.
        if (first) {
            result.sql.push_back(MarcaWhere);
            result.sql.push_back("WHERE ");
        }
        // Two criteria give lines such as "IDADE" >= :filtro_1 and AND "NOME" LIKE :filtro_2. No
        // parentheses are written, so in a mix of both connectors AND binds tighter than OR, as
        // SQL defines. The name comes from the column that was found, not from the criterion's
        // text.
        result.sql.push_back(connector + "  " + Identificador(column.nome) + " " + sqlOperator + " " +
                             value.sql);
        first = false;
    }
    if (invalido)
        result.estado = EstadoFiltro::CriterioInvalido;
    return result;
}

}

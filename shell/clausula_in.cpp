#include "shell/clausula_in.hpp"

#include "shell/data_base.hpp"
#include "shell/module_error.hpp"

#include "platform/db/param.hpp"

#include <cmath>

namespace shell {

namespace {

const char* columnFor(db::VariantKind kind)
{
    switch (kind) {
    case db::VariantKind::SmallInt:
    case db::VariantKind::Integer:
    case db::VariantKind::Int64:
    case db::VariantKind::Single:
    case db::VariantKind::Double:
    case db::VariantKind::Currency:
    case db::VariantKind::Byte:
        return "NUMERO";
    case db::VariantKind::Date:
        return "DATA";
    case db::VariantKind::String:
        return "CARACTER";
    default:
        return nullptr;
    }
}

// NUMERO is numeric and the lists are read back by key and number: a floating value goes as
// the integer it holds, or as its shortest decimal text for the server to read as numeric,
// never as a float8 that compares inexactly.
db::Variant asBoundNumber(const db::Variant& value)
{
    if (value.kind() != db::VariantKind::Single && value.kind() != db::VariantKind::Double)
        return value;
    const double number = value.toDouble();
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
        return db::Variant(static_cast<long long>(number));
    db::Param typed("numero");
    typed.setValue(value);
    return db::Variant(typed.bound().text.value_or(std::string()));
}

}

void LimpaClausulaIn(int key)
{
    ConsultaDataBase query("DELETE FROM TELVA.CLAUSULA_IN WHERE CHAVE = :Chave");
    query.paramByName("Chave").setAsInteger(key);
    query.execSql();
}

ValorClausulaIn ValorParaClausulaIn(const db::Variant& value)
{
    const char* column = columnFor(value.kind());
    if (!column)
        throw Erro("Tipo de dado inválido!");
    db::Param typed("dados");
    typed.setValue(asBoundNumber(value));
    ValorClausulaIn valor{column, typed.bound().text.value_or(std::string())};
    for (char& c : valor.coluna)
        c = char(c - 'A' + 'a');
    return valor;
}

void GravaClausulaIn(int key, const db::Variant& value)
{
    const char* column = columnFor(value.kind());
    if (!column)
        throw Erro("Tipo de dado inválido!");
    ConsultaDataBase query(std::string("INSERT INTO TELVA.CLAUSULA_IN (CHAVE, ") + column
                           + ") VALUES (:CHAVE, :DADOS)");
    query.paramByName("CHAVE").setAsInteger(key);
    // Typed: a date goes as a timestamp and a number as a number, so the server's DateStyle
    // and numeric format play no part.
    query.paramByName("DADOS").setValue(asBoundNumber(value));
    query.execSql();
}

}

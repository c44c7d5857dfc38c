#include "shell/clausula_in.hpp"

#include "shell/data_base.hpp"
#include "shell/module_error.hpp"

namespace shell {

namespace {

const char* columnFor(db::VariantKind kind)
{
    switch (kind) {
    case db::VariantKind::SmallInt:
    case db::VariantKind::Integer:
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

}

void LimpaClausulaIn(int key)
{
    ConsultaDataBase query("DELETE FROM TELVA.CLAUSULA_IN WHERE CHAVE = :Chave");
    query.paramByName("Chave").setAsInteger(key);
    query.execSql();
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
    query.paramByName("DADOS").setValue(value);
    query.execSql();
}

}

#include "shell/lookup.hpp"

#include "platform/db/errors.hpp"
#include "platform/db/param.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"
#include "shell/sql_identifier.hpp"
#include "shell/text_replace.hpp"

namespace shell {

namespace {

// The key as the server reads it for any column type: the text a typed parameter of the
// value would carry (ISO timestamp, decimal point), sent untyped so that the comparison
// takes the key column's type, as the ERP's database converts a text key implicitly.
db::Variant keyAsServerText(const db::Variant& key)
{
    db::Param typed("key");
    typed.setValue(key);
    const db::Param::Bound bound = typed.bound();
    return bound.text ? db::Variant(*bound.text) : db::Variant::null();
}

db::Variant firstValue(db::Query& query)
{
    query.open();
    if (query.isEmpty())
        return db::Variant::null();
    return query.fields(0).asVariant();
}

}

db::Variant BuscaValorCampo(const std::string& table, const std::string& column,
                            const std::string& keyColumn, const std::string& condition,
                            const db::Variant& key)
{
    ConsultaDataBase query;
    query.sql().add("SELECT " + IdentificadorCitado(column) + " FROM " + IdentificadorCitado(table)
                    + " WHERE " + IdentificadorCitado(keyColumn) + " = :1");
    if (!condition.empty())
        query.sql().add("AND (" + condition + ")");
    query.paramByName("1").setValue(keyAsServerText(key));
    return firstValue(query);
}

db::Variant LeConfiguracao(const std::string& column)
{
    ConsultaDataBase query("SELECT " + IdentificadorCitado(column) + " FROM TELVA.CONFIG_TELVA");
    return firstValue(query);
}

std::int64_t ProximoSequencial(const std::string& sequence)
{
    const std::string name = Trim(sequence);
    ExigeIdentificador(name);
    // The name is also bound, not spliced: nextval takes it as a regclass text.
    ConsultaDataBase query("SELECT nextval(:sequencia) SEQUENCIAL FROM DUAL");
    query.paramByName("sequencia").setAsString(name);
    try {
        query.open();
    } catch (const db::DatabaseError& error) {
        if (error.sqlState() == "42P01")
            throw Erro("Sequence " + name + " não existe!");
        throw;
    }
    return query.fieldByName("SEQUENCIAL").asLargeInt();
}

}

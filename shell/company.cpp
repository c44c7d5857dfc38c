/*
 * Reads company data with a new query per call; the current company is whatever
 * pkg_telva.get_empresa() answers on the connection, and nothing is cached here, so a company
 * switch shows at the next call.
 */
#include "shell/company.hpp"

#include "shell/data_base.hpp"

#include <QString>

namespace shell {

db::Variant EmpresaAtual()
{
    ConsultaDataBase query("select pkg_telva.get_empresa() EMPRESA from dual");
    query.open();
    return db::Variant(query.fieldByName("EMPRESA").asInteger());
}

std::string NomeEmpresa(std::int64_t codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return "<Todas>";
    ConsultaDataBase query(
        "select RAZAO_SOCIAL NOME from TELVA_FIS.EMPRESA where Codigo_Empresa = :empresa");
    query.paramByName("empresa").setAsLargeInt(codigoEmpresa);
    query.open();
    if (query.isEmpty())
        return {};
    // Upper-cased through QString so that accented letters change too, which a byte-by-byte
    // conversion of UTF-8 would miss.
    return QString::fromStdString(query.fieldByName("NOME").asString()).toUpper().toStdString();
}

std::unique_ptr<QPixmap> LogotipoEmpresa()
{
    try {
        ConsultaDataBase query(
            "select LOGOTIPO from TELVA_FIS.EMPRESA where CODIGO_EMPRESA = pkg_telva.get_empresa()");
        query.open();
        if (query.isEmpty() || query.fieldByName("LOGOTIPO").isNull())
            return nullptr;
        // The string carries its own length, so zero bytes inside the picture do not cut it short.
        const std::string bytes = query.fieldByName("LOGOTIPO").asString();
        auto logo = std::make_unique<QPixmap>();
        if (!logo->loadFromData(reinterpret_cast<const uchar*>(bytes.data()), uint(bytes.size())))
            return nullptr;
        return logo;
    } catch (...) {
        // A missing logo must never stop a report or window that only decorates with it.
        return nullptr;
    }
}

}

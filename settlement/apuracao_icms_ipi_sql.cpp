/*
 * Loads a statement by name from the Qt resources and puts its shared fragments in place, reading
 * the resource again on each call.
 */
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "shell/sql_fragments.hpp"

#include <QFile>
#include <QString>

#include <optional>
#include <stdexcept>

namespace settlement::sql {

namespace {

// Returns nullopt when the resource cannot be opened, which keeps a missing file distinct from an
// empty one. texto turns a missing statement into an exception.
std::optional<std::string> recurso(std::string_view pasta, std::string_view nome)
{
    QFile file(QString::fromUtf8(pasta.data(), qsizetype(pasta.size())) +
               QString::fromUtf8(nome.data(), qsizetype(nome.size())) + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

}

std::string texto(std::string_view nome)
{
    const std::optional<std::string> proprio = recurso(":/settlement/", nome);
    if (!proprio)
        throw std::runtime_error("settlement: statement " + std::string(nome) + " not found");
    return shell::comFragmentos(
        *proprio, [](std::string_view fragmento) { return recurso(":/settlement/shared/", fragmento); }, "settlement");
}

}

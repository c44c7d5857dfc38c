#include "settlement/apuracao_icms_ipi_sql.hpp"

#include <QFile>
#include <QString>

#include <stdexcept>

namespace settlement::sql {

std::string texto(std::string_view nome)
{
    QFile file(QStringLiteral(":/settlement/") + QString::fromUtf8(nome.data(), qsizetype(nome.size()))
               + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("settlement: statement " + std::string(nome) + " not found");
    return file.readAll().toStdString();
}

}

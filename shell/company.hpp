#pragma once

// The current company of the connection, and a company's name and logo.

#include "platform/db/variant.hpp"

#include <QPixmap>

#include <cstdint>
#include <memory>
#include <string>

namespace shell {

// pkg_telva.get_empresa() as a 32-bit Integer variant (0 when the connection has none).
db::Variant EmpresaAtual();

// "<Todas>" for a code of 0 or less, without touching the database; otherwise the company's
// RAZAO_SOCIAL in upper case, or "" when there is no such company.
std::string NomeEmpresa(std::int64_t codigoEmpresa);

// The logo of the current company as a new pixmap owned by the caller; null when there is no
// row, no logo, a logo that is no picture, or any error (never throws).
std::unique_ptr<QPixmap> LogotipoEmpresa();

}

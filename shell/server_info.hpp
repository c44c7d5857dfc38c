#pragma once

// What the server says about the connection: its user and its clock. Every stamp of the
// module takes the server's time; the local clock serves only the start-up comparison.

#include "platform/db/date_time.hpp"

#include <string>

namespace shell {

// The connected user in upper case, as the ERP's database names its users ("TELVA" is the
// schema owner).
std::string UsuarioBanco();

// The server's date and time, LOCALTIMESTAMP(0) of the connection.
db::DateTime DataHoraServidor();

}

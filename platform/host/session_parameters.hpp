#pragma once

#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

namespace host {

// Writes the connection parameters as the ERP does before it calls the module: one row of
// TELVA.TELVA_SESSION per parameter, named "*BDE*" + name, numbered in order. Throws
// std::runtime_error with the server's text on failure.
void writeSessionParameters(PGconn* conn, const std::vector<std::pair<std::string, std::string>>& parameters);

// How many "*BDE*" rows the connection still has (the module deletes them when it reads them).
int countSessionParameters(PGconn* conn);

}

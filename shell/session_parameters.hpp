#pragma once

// LeParametrosSessao: the connection parameters the host left for the module.

#include <string>

namespace shell {

// Reads the rows of TELVA.TELVA_SESSION whose name begins with "*BDE*" (a literal prefix),
// in n_value order, as one "NAME=VALUE" line each - the name with every "*BDE*" removed
// (case-sensitive), the value as text (null is empty) - and then deletes those rows. Runs on
// "Data_Base". A failing statement raises; when the delete fails the rows stay. A name or
// value with a CR or LF raises shell::Erro before anything is deleted.
std::string LeParametrosSessao();

}

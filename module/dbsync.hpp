#pragma once

// DBSync: binds the module to the host's connection.

#include "platform/db/text_lines.hpp"

#include <libpq-fe.h>

namespace shell {

// In this order: makes sure the module's application object exists; installs the error
// window as the application-wide exception handler; closes Database1 with its datasets;
// attaches it to `handle` (borrowed: the module never closes it, and no login runs); reads
// and deletes the host's connection parameters (LeParametrosSessao); attaches again with
// exactly those parameters; makes the parameter LANGUAGE (an integer; 1 when absent or not a
// number) the active language.
// A failing read raises to the host; Database1 then stays attached to `handle` with its
// previous parameters, and the language is not changed. Throws std::logic_error when the
// data module does not exist (before the start-up or after LibExit).
// In the scripted mode it first installs the scripted dialog service.
void DBSync(PGconn* handle);

// The LANGUAGE of a parameter list: an integer, 1 when absent or not a number.
int IdiomaDosParametros(const db::TextLines& parametros);

}

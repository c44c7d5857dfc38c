#pragma once

// Names that routines put into SQL text themselves (tables, columns, sequences): only a plain
// identifier - an ASCII letter or '_' first, then letters, digits, '_' or '$' - optionally
// qualified by a schema written the same way ("telva_fis.empresa"). Anything else could change
// the statement, so it is refused before the statement is built.

#include <string>
#include <string_view>

namespace shell {

bool IdentificadorValido(std::string_view name);

// The name itself when valid; throws IdentificadorInvalido otherwise.
const std::string& ExigeIdentificador(const std::string& name);

// A valid name as a quoted identifier, each part folded to lower case as the server folds an
// unquoted name ("TELVA_FIS.EMPRESA" is "telva_fis"."empresa"): it always names a table or a
// column, never a keyword or a function such as current_user. Throws IdentificadorInvalido.
std::string IdentificadorCitado(const std::string& name);

}

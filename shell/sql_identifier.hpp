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

}

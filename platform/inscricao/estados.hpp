#pragma once

#include <string_view>

namespace inscricao {

// Checks `numero` (separators already removed, letters upper-cased) against the
// registration rule of `uf` (two upper-case letters). Unknown states are invalid.
bool valida(std::string_view uf, std::string_view numero);

}  // namespace inscricao

#pragma once

// The values a declaration writer hands its queries by name: each query takes those of its
// parameters that it names (bound typed, never spliced into the text).

#include "platform/db/query.hpp"
#include "platform/db/variant.hpp"

#include <string>
#include <utility>
#include <vector>

namespace declaracoes {

using ValoresConsulta = std::vector<std::pair<std::string, db::Variant>>;

inline void ligaParametros(db::Query& consulta, const ValoresConsulta& valores)
{
    for (const auto& [nome, valor] : valores)
        if (db::Param* parametro = consulta.params().find(nome))
            parametro->setValue(valor);
}

}

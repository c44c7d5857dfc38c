#pragma once

// RunValues: the named values of one run - what the window hands over (codigo_empresa,
// id_apuracao_icms, data_inicial, data_final, codigo_finalidade, options) and the columns of
// the rows kept by Keep::FirstRow (the 0000 row's settlement options), and "leiaute", the code
// of the layout the run writes (set by the run unless given). Every parameter of
// every query that no parent gives is taken from here by name, ignoring case; a missing
// name is an error of the register that needs it.

#include "platform/db/variant.hpp"

#include <map>
#include <string>
#include <string_view>

namespace efd::engine {

class RunValues {
public:
    void set(std::string_view name, db::Variant value) { m_values[fold(name)] = std::move(value); }
    bool has(std::string_view name) const { return m_values.count(fold(name)) != 0; }
    // Null when absent.
    db::Variant get(std::string_view name) const;
    const db::Variant* find(std::string_view name) const;

private:
    static std::string fold(std::string_view name);

    std::map<std::string, db::Variant> m_values;
};

}

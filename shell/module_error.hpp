#pragma once

// The errors the module raises itself for the user to read: a Portuguese text that the error
// window shows as it stands (the translation function passes unknown texts unchanged).

#include <stdexcept>
#include <string>

namespace shell {

class Erro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table, column or sequence name that a routine would put into SQL text and that is not a
// plain (optionally schema-qualified) identifier. Raised before any statement runs.
class IdentificadorInvalido : public Erro {
public:
    explicit IdentificadorInvalido(const std::string& name);
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

}

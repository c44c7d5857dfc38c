/*
 * Words the refusal around the name and keeps the bare name for name().
 */
#include "shell/module_error.hpp"

namespace shell {

IdentificadorInvalido::IdentificadorInvalido(const std::string& name)
    : Erro("Nome inválido para o comando SQL: \"" + name + "\"")
    , m_name(name)
{
}

}

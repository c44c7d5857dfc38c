/*
 * Each call reads the process environment afresh; a variable set to nothing stays a present, empty
 * setting, unlike an unset one.
 */
#include "shell/installation_settings.hpp"

#include <cstdlib>

namespace shell {

namespace {

std::optional<std::string> setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}

std::string NomeProduto()
{
    // Here, unset and set to nothing come out alike.
    return setting("APURACAO_NOME_PRODUTO").value_or(std::string());
}

ConfiguracaoInstalacao ConfiguracaoInstalacao::fromEnvironment()
{
    return {
        .serverName = setting("APURACAO_SERVER_NAME"),
        .userName = setting("APURACAO_USER_NAME"),
        .password = setting("APURACAO_PASSWORD"),
        .rolePassword = setting("APURACAO_ROLE_PASSWORD"),
    };
}

}

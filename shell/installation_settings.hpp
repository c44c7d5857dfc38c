#pragma once

// The settings of an installation that an own login of the module needs, taken from the
// environment of the host process:
//   APURACAO_SERVER_NAME    the database: a name, or a full libpq conninfo ("host=... dbname=...")
//   APURACAO_USER_NAME      the login user
//   APURACAO_PASSWORD       the login password
//   APURACAO_ROLE_PASSWORD  the password of the role TELVA_USER that the login enables
// An unset variable leaves the setting out (libpq then uses its own defaults; a missing role
// password fails the role check). The passwords are never shown, logged or put into an error
// text: nothing in the module prints these values.

#include <optional>
#include <string>

namespace shell {

struct ConfiguracaoInstalacao {
    std::optional<std::string> serverName;
    std::optional<std::string> userName;
    std::optional<std::string> password;
    std::optional<std::string> rolePassword;

    static ConfiguracaoInstalacao fromEnvironment();
};

// The product's name that printed reports carry in their footer: APURACAO_NOME_PRODUTO of
// the environment, empty when unset.
std::string NomeProduto();

}

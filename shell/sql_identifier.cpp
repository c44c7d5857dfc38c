/*
 * Checks names character by character against ASCII ranges, independent of the locale. Quoting
 * goes through the same check first, so no quote character can occur inside a name and none needs
 * escaping.
 */
#include "shell/sql_identifier.hpp"

#include "shell/module_error.hpp"

namespace shell {

namespace {

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool plainIdentifier(std::string_view part)
{
    // The empty test must precede front(); it also refuses "a." and ".a".
    if (part.empty() || !isLetter(part.front()))
        return false;
    for (char c : part.substr(1))
        if (!isLetter(c) && !isDigit(c) && c != '$')
            return false;
    return true;
}

}

bool IdentificadorValido(std::string_view name)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return plainIdentifier(name);
    // Only the first dot splits: "a.b.c" leaves "b.c", which fails on its dot.
    return plainIdentifier(name.substr(0, dot)) && plainIdentifier(name.substr(dot + 1));
}

const std::string& ExigeIdentificador(const std::string& name)
{
    if (!IdentificadorValido(name))
        throw IdentificadorInvalido(name);
    // This is the caller's own string, so a result obtained from a temporary must not be kept.
    return name;
}

std::string IdentificadorCitado(const std::string& name)
{
    ExigeIdentificador(name);
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '.')
            quoted += "\".\"";
        else
            quoted += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return quoted + "\"";
}

}

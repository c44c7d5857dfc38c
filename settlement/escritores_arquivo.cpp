/*
 * Keeps one process-wide table of writer functions by kind: registering a kind again replaces its
 * writer, and a lookup hands out a pointer into the table.
 */
#include "settlement/escritores_arquivo.hpp"

#include <map>

namespace settlement {

namespace {

std::map<std::string, Escritor>& escritores()
{
    static std::map<std::string, Escritor> registrados;
    return registrados;
}

}

void registraEscritor(const std::string& tipo, Escritor escritor)
{
    escritores()[tipo] = std::move(escritor);
}

// The pointer goes stale once its kind is removed.
const Escritor* escritorArquivo(const std::string& tipo)
{
    const auto found = escritores().find(tipo);
    return found == escritores().end() ? nullptr : &found->second;
}

void removeEscritor(const std::string& tipo)
{
    escritores().erase(tipo);
}

}

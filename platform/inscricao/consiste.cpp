#include "platform/inscricao/consiste_inscricao_estadual.h"

#include "estados.hpp"

#include <cstddef>

namespace {

// Longer than any state's format, so anything beyond it is invalid anyway.
constexpr std::size_t kMaximo = 14;

bool separador(char c)
{
    return c == '.' || c == '-' || c == '/' || c == ' ';
}

bool digito(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII only: accented Windows-1252 letters never appear in a registration.
bool letra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char maiuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

extern "C" int ConsisteInscricaoEstadual(const char* inscricao, const char* uf)
{
    if (!inscricao || !uf)
        return 1;

    // Stops at the first non-letter, so a short code never reads past its terminator.
    char estado[2];
    for (std::size_t i = 0; i < 2; ++i) {
        if (!letra(uf[i]))
            return 1;
        estado[i] = maiuscula(uf[i]);
    }
    if (uf[2] != '\0')
        return 1;

    char numero[kMaximo];
    std::size_t tamanho = 0;
    for (const char* p = inscricao; *p; ++p) {
        if (separador(*p))
            continue;
        if ((!digito(*p) && !letra(*p)) || tamanho == kMaximo)
            return 1;
        numero[tamanho++] = maiuscula(*p);
    }
    return inscricao::valida({estado, 2}, {numero, tamanho}) ? 0 : 1;
}

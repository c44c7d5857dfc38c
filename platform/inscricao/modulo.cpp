/*
 * Reduces a run of digits to a weighted sum, and that sum to one check digit.
 */
#include "modulo.hpp"

#include <algorithm>

namespace inscricao {

bool so_digitos(std::string_view texto)
{
    return !texto.empty()
           && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int soma_ponderada(std::string_view digitos, std::span<const int> pesos)
{
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size() && i < digitos.size(); ++i)
        soma += (digitos[i] - '0') * pesos[i];
    return soma;
}

int modulo11(int soma)
{
    const int resto = soma % 11;
    // Sum 24 leaves 2 and gives 9; sum 23 leaves 1 and gives 0.
    return resto < 2 ? 0 : 11 - resto;
}

int modulo11_menos_dez(int soma)
{
    const int dv = 11 - soma % 11;
    // Sum 12 gives 10, hence 0; sum 22 gives 11, hence 1.
    return dv >= 10 ? dv - 10 : dv;
}

int resto11(int soma)
{
    return soma % 11 % 10;
}

int modulo10(int soma)
{
    // The outer remainder turns 10 into 0, as for sum 30.
    return (10 - soma % 10) % 10;
}

int resto9(int soma)
{
    return soma % 9;
}

}  // namespace inscricao

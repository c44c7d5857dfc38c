#pragma once

#include <span>
#include <string_view>

// Arithmetic shared by the per-state check-digit rules.
namespace inscricao {

// Digits only, at least one.
bool so_digitos(std::string_view texto);

// Sum of digit * weight, pairing weights with the leading digits of `digitos`.
int soma_ponderada(std::string_view digitos, std::span<const int> pesos);

// How a weighted sum becomes a check digit.
using Calculo = int (*)(int soma);

// 11 - (sum mod 11); results 10 and 11 give 0. The common modulus 11 rule.
int modulo11(int soma);
// 11 - (sum mod 11); results 10 and 11 give 0 and 1 (RO, PE 14 digits).
int modulo11_menos_dez(int soma);
// Units digit of (sum mod 11) (SP).
int resto11(int soma);
// 10 - (sum mod 10); 10 gives 0 (BA modulus 10 series).
int modulo10(int soma);
// sum mod 9 (RR).
int resto9(int soma);

}  // namespace inscricao

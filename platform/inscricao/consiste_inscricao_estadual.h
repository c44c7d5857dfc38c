#pragma once

// State registration (inscrição estadual) check, exported under the name the
// ERP already calls.
//
// inscricao: zero-terminated ASCII/Windows-1252 text. ".", "-", "/" and blanks
//            are separators and ignored; any other non-alphanumeric character
//            makes the number invalid.
// uf:        two-letter state code, upper or lower case.
//
// Returns 0 when the number is a well-formed registration of that state (length,
// fixed prefix and check digits), 1 otherwise, including null pointers and
// unknown state codes.

#define INSCRICAO_EXPORTA __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

INSCRICAO_EXPORTA int ConsisteInscricaoEstadual(const char* inscricao, const char* uf);

#ifdef __cplusplus
}
#endif

#pragma once

// ValidaInscricaoEstadual: the state-registration (inscrição estadual) check of the file
// writers, done by the check library libDllInscE32.so.
//
// The library is loaded at each call by its full path in the module's own folder (the folder
// of the library that holds this code, found with dladdr), never through the library search
// path, and unloaded again before the call returns.

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

inline constexpr char BibliotecaInscricao[] = "libDllInscE32.so";

// 0 for the exact text "ISENTO" without loading anything. Otherwise the registration without
// its dots and the state code, in Windows-1252, go to ConsisteInscricaoEstadual and its
// result comes back unchanged: 1 means invalid, callers read every other value as valid.
// Throws shell::Erro:
//   "DllInscE32.Dll Checagem Inscrição Estadual não carregada"   the library cannot be loaded
//   "Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual"
//                                                                 it lacks the entry point
int ValidaInscricaoEstadual(const std::string& inscricao, const std::string& uf);

// The folder the library is loaded from.
std::filesystem::path PastaBibliotecaInscricao();

// For tests: loads from `folder` instead of the module's folder (nullopt: the module's again).
void DefinePastaBibliotecaInscricao(std::optional<std::filesystem::path> folder);

// Keeps the library mapped while it lives, so that the checks of one long pass (every
// participant of a file) do not map and unmap it at each call. Each check still loads it by
// its full path and fails as it would; a library that cannot be loaded is simply not kept.
class BibliotecaInscricaoMantida {
public:
    BibliotecaInscricaoMantida();
    ~BibliotecaInscricaoMantida();
    BibliotecaInscricaoMantida(const BibliotecaInscricaoMantida&) = delete;
    BibliotecaInscricaoMantida& operator=(const BibliotecaInscricaoMantida&) = delete;

private:
    void* m_handle = nullptr;
};

}

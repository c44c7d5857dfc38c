#pragma once

// The scripts of the scripted mode: one function per script, run on the window that
// Ex_F_ApuracaoIcmsIPI opens. Later features add their steps to the demo road here.

#include "platform/ui/form.hpp"

#include <filesystem>
#include <functional>
#include <string_view>

namespace shell::script {

struct Contexto {
    std::filesystem::path pastaSaida;
    bool modal;
};

// Acts on the open window; the runner closes it afterwards.
using Roteiro = void (*)(ui::Form& janela, const Contexto& contexto);

// The scripts live above the shell (they drive the settlement windows); the module registers
// them when it loads.
void Registra(std::string_view nome, Roteiro roteiro);
// The script of that name, or null.
Roteiro Procura(std::string_view nome);

// Opens `janela` through `abre` (the clock check and show of AbreApuracao) and, in the
// scripted mode, runs the named script on it once it is open: on the modal path inside its
// modal run, which then ends with OK; on the other after `abre` returns, then closes it.
// A window that `abre` does not show runs no script. Outside the scripted mode: abre() only.
// When the script met a window it did not expect (ScriptDialogs::inesperadas), each one is
// printed on stderr and std::runtime_error is raised to the host, which ends with a failure.
void AbreComRoteiro(ui::Form& janela, bool modal, const std::function<void()>& abre);

}

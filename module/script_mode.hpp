#pragma once

// The scripted mode of the host (apuracao-host --script NAME --out DIR): the host sets
// APURACAO_SCRIPT and APURACAO_OUT before it loads the module. The module then stands the
// script's user in for the real one (ScriptDialogs, installed at DBSync, so nothing waits for
// a person), prints one line to stdout for each step it takes ("module: ..."), and runs the
// named script on the window that Ex_F_ApuracaoIcmsIPI opens (script_runner.hpp).
// Outside the scripted mode every function here does nothing.

#include <filesystem>
#include <string>
#include <string_view>

namespace shell::script {

bool Ativo();
// The script's name; empty outside the scripted mode.
std::string Nome();
// Where the script saves what it produces (APURACAO_OUT; the working folder when unset).
std::filesystem::path PastaSaida();

// Prints "module: " + line and flushes, in the scripted mode only.
void Relata(std::string_view line);

// Installs ScriptDialogs as the dialog service, once per process.
void InstalaDialogos();

}

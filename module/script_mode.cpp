/*
 * Reads the scripted mode from the environment at each call, so there is no state to set up, and
 * gives the reports and the dialog installation their common switch.
 */
#include "module/script_mode.hpp"

#include "module/script_dialogs.hpp"

#include <cstdio>
#include <cstdlib>

namespace shell::script {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one count as the same.
    return value ? value : "";
}

}

bool Ativo()
{
    return !Nome().empty();
}

std::string Nome()
{
    return environment("APURACAO_SCRIPT");
}

std::filesystem::path PastaSaida()
{
    const std::string out = environment("APURACAO_OUT");
    return out.empty() ? std::filesystem::current_path() : std::filesystem::path(out);
}

void Relata(std::string_view line)
{
    if (!Ativo())
        return;
    // The host prints through the same stdout, so the lines of both stay in order.
    std::printf("module: %.*s\n", int(line.size()), line.data());
    std::fflush(stdout);
}

void InstalaDialogos()
{
    // A second instance would lose the queued handlers and the unexpected events already noted.
    if (ScriptDialogs::instalado())
        return;
    ui::setDialogs(std::make_unique<ScriptDialogs>());
}

}

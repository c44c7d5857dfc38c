/*
 * Keeps the scripts by name and runs the chosen one around the opening of a window. On the modal
 * path the script is handed to ScriptDialogs before the opening; on the other it runs once the
 * opening has returned. Either way the unexpected events are collected last and turned into an
 * exception.
 */
#include "module/script_runner.hpp"

#include "module/script_dialogs.hpp"
#include "module/script_mode.hpp"
#include <QPointer>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

namespace shell::script {

namespace {

std::map<std::string, Roteiro, std::less<>>& roteiros()
{
    // Created at first use, so scripts can register during static initialisation in whatever order
    // the files are initialised.
    static std::map<std::string, Roteiro, std::less<>> registrados;
    return registrados;
}

void executa(Roteiro roteiro, ui::Form& janela, bool modal)
{
    Relata("settlement window opened (" + std::string(modal ? "modal" : "not modal") + ")");
    roteiro(janela, {.pastaSaida = PastaSaida(), .modal = modal});
}

}

void Registra(std::string_view nome, Roteiro roteiro)
{
    // Registering a name again replaces the earlier script.
    roteiros()[std::string(nome)] = roteiro;
}

Roteiro Procura(std::string_view nome)
{
    const auto found = roteiros().find(nome);
    return found == roteiros().end() ? nullptr : found->second;
}

void AbreComRoteiro(ui::Form& janela, bool modal, const std::function<void()>& abre)
{
    if (!Ativo()) {
        abre();
        return;
    }
    const Roteiro roteiro = Procura(Nome());
    if (!roteiro) {
        std::fflush(stdout);
        std::fprintf(stderr, "module: no script named \"%s\"; the window closes at once\n", Nome().c_str());
    }
    // Turns null if the window is deleted while `abre` runs, which is how the freed case below is
    // told apart.
    QPointer<ui::Form> aberta(&janela);
    auto* dialogos = dynamic_cast<ScriptDialogs*>(&ui::dialogs());
    // Must be set before `abre`, which on the modal path returns only after the window has closed.
    if (modal && roteiro && dialogos) {
        dialogos->esperaJanela(&janela, [&](QWidget&) {
            executa(roteiro, janela, true);
            return ui::ModalResult::Ok;
        });
    }
    // The waiting script holds references to this call's locals, so it is withdrawn on every exit,
    // also when `abre` throws.
    struct Limpa {
        ScriptDialogs* dialogos;
        ~Limpa()
        {
            if (dialogos)
                dialogos->esperaJanela(nullptr, {});
        }
    } limpa{dialogos};
    abre();
    if (!aberta) {
        Relata("settlement window freed");
    } else if (!modal && roteiro && aberta->isVisible()) {
        executa(roteiro, *aberta, false);
        aberta->close();
        Relata("settlement window closed");
    }
    if (!dialogos)
        return;
    // Taking the list also empties it, so the next window opened starts with none.
    const std::vector<std::string> inesperadas = dialogos->retiraInesperadas();
    if (inesperadas.empty())
        return;
    std::fflush(stdout);
    for (const std::string& linha : inesperadas)
        std::fprintf(stderr, "module: script \"%s\" did not expect %s\n", Nome().c_str(), linha.c_str());
    throw std::runtime_error("script \"" + Nome() + "\" met " + std::to_string(inesperadas.size()) +
                             " window(s) it did not expect; the first: " + inesperadas.front());
}

}

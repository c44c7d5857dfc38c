/*
 * Saves a picture of the given window into the context's output folder and reports the path it was
 * written to.
 */
#include "shell/scripts.hpp"

#include "platform/ui/snapshot.hpp"
#include "shell/script_mode.hpp"

#include <QString>

namespace shell::script {

void RoteiroDemo(ui::Form& janela, const Contexto& contexto)
{
    const std::filesystem::path lista = contexto.pastaSaida / "lista.png";
    ui::saveSnapshot(janela, QString::fromStdString(lista.string()));
    Relata("demo: " + lista.string() + " saved");
}

}

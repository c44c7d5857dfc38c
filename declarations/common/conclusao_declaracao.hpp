#pragma once

// The end of every declaration run, one rule for all of them: the run's files (the
// declaration and, where it has them, its inconsistency files) are put in place together, and
// then the settlement's generation stamp and the run's own database work are saved, the stamp
// inside the run's transaction where the run has one (the settlement's save joins it and
// commits it), so that its rows and the stamp are saved by one commit or not at all. A failure
// at any of these steps takes every new file back out and puts the earlier ones back, so that
// a failed run leaves the earlier files and the stamp as they were; the error is raised (or,
// when an earlier file cannot go back, shell::RestoreFailed, which says where it waits).
// Header-only, like the other shared steps, so that each writer's library carries its copy.

#include "shell/text/output_file.hpp"

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace declaracoes {

// Saves the settlement's stamp of one generation (who generated the file and when). The
// settlement hands it to the writer; empty when the writer runs on its own.
using Carimbo = std::function<void()>;

namespace detalhe {

inline void conclui(std::span<shell::OutputFile* const> arquivos, const std::function<void()>& depois)
{
    if (arquivos.empty()) {
        depois();
        return;
    }
    arquivos.front()->complete([&] { conclui(arquivos.subspan(1), depois); });
}

}

// Puts `arquivos` in place in their order (a null entry is skipped), then runs `carimbo` (may
// be empty) and `trabalho` (the commit of the run's transaction, which the stamp joins; may be
// empty), as above.
inline void concluiDeclaracao(std::initializer_list<shell::OutputFile*> arquivos, const Carimbo& carimbo,
                              const std::function<void()>& trabalho = {})
{
    std::vector<shell::OutputFile*> presentes;
    for (shell::OutputFile* arquivo : arquivos)
        if (arquivo)
            presentes.push_back(arquivo);
    detalhe::conclui(presentes, [&] {
        if (carimbo)
            carimbo();
        if (trabalho)
            trabalho();
    });
}

}

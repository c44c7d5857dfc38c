#pragma once

// The file of a family's layout while another user edits the month, over a block C fixture of
// layouts 005 to 013 (nota, item, apura, abre and the window of its run).

#include "tests/efd/engine/edit_during_run.hpp"

namespace efdtest {

template <class BlocoC>
class UmEstado : public BlocoC {
protected:
    using BlocoC::BlocoC;

    // Three documents of one item (an exit and two entries), the month computed and the window
    // open; the file is then of the state at the run's start while another user cancels the
    // first, moves the second to participant 71 with its amounts raised, and renames
    // participant 70 and product 601, committed while the run waits for them.
    void esperaArquivoDoInicioDaGeracao()
    {
        this->nota(1, 1);
        this->item(1, 1);
        this->nota(2, 0);
        this->item(2, 1);
        this->nota(3, 0);
        this->item(3, 1);
        this->apura();
        this->abre();
        const auto changes = changesOf({.cancelled = 1, .changed = 2, .other = 71, .renamed = 70, .material = "601"});
        expectFileOfTheRunsStart(this->database, changes, "telva_nfe.nota_fiscal",
                                 [this] { this->janela->executaGeracao(); }, this->caminho(), EFD_GUIDE_DIR);
    }
};

}

// The file of layout 004 while another user edits the month: an invoice cancelled, another
// moved to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them.

#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

namespace efdtest {
namespace {

using UmEstado002_004 = Documentos002_004;

TEST_F(UmEstado002_004, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    nota({.id = 1});
    nota({.id = 2, .tipo = 0, .emitente = 1});
    nota({.id = 3, .tipo = 0, .emitente = 1});
    apura();
    abre();

    expectFileOfTheRunsStart(database,
                             changesOf({.cancelled = 1, .changed = 2, .other = 70, .renamed = 72, .material = "601"}),
                             "telva_nfe.nota_fiscal", [this] { janela->executaGeracao(); }, caminho(), EFD_GUIDE_DIR);
}

}
}

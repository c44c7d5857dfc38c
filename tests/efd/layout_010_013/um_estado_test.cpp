// The file of layout 013 while another user edits the month: an invoice cancelled, another
// moved to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them.

#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

TEST_F(BlocoC, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    nota(1, 1);
    item(1, 1);
    nota(2, 0);
    item(2, 1);
    nota(3, 0);
    item(3, 1);
    apura();
    abre();

    expectFileOfTheRunsStart(database,
                             changesOf({.cancelled = 1, .changed = 2, .other = 71, .renamed = 70, .material = "601"}),
                             "telva_nfe.nota_fiscal", [this] { janela->executaGeracao(); }, caminho(), EFD_GUIDE_DIR);
}

}
}

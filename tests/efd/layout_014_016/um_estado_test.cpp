// The file of layout 016 while another user edits the month: an invoice cancelled, another
// moved to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them.

#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

TEST_F(BlocoCFixture, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    nota({.id = 1});
    item(1, 1);
    nota({.id = 2, .tipo = 0});
    item(2, 1, "cfop = '2102'");
    nota({.id = 3, .tipo = 0});
    item(3, 1, "cfop = '2102'");
    abre(leiaute);
    apura();

    expectFileOfTheRunsStart(database,
                             changesOf({.cancelled = 1, .changed = 2, .other = 71, .renamed = 70, .material = "601"}),
                             "telva_nfe.nota_fiscal", [this] { janela->executaGeracao(); }, caminho(), EFD_GUIDE_DIR);
}

}
}

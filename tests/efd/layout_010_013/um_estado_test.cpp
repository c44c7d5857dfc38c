// The file of layout 013 while another user edits the month: an invoice cancelled, another
// moved to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them.

#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"
#include "tests/efd/um_estado.hpp"

namespace efdtest {
namespace {

using UmEstado010_013 = UmEstado<BlocoC>;

TEST_F(UmEstado010_013, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    esperaArquivoDoInicioDaGeracao();
}

}
}

// The file of layout 007 while another user edits the month: an invoice cancelled, another
// moved to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them.

#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

class UmEstado005_007 : public BlocoC005_007 {
protected:
    UmEstado005_007() : BlocoC005_007("007") {}
};

TEST_F(UmEstado005_007, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (71, 71, 'CLIENTE DA CAPITAL LTDA', 'J', '33444555000181',"
         " '110.042.490.114', 'SP', 9002, 'RUA B', '2', 'CENTRO')");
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

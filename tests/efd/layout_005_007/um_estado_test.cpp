// The file of layout 007 while another user edits the month: an invoice cancelled, another
// moved to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them.

#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"
#include "tests/efd/um_estado.hpp"

namespace efdtest {
namespace {

class UmEstado005_007 : public UmEstado<BlocoC005_007> {
protected:
    UmEstado005_007() : UmEstado<BlocoC005_007>("007") {}
};

TEST_F(UmEstado005_007, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES (71, 71, 'CLIENTE DA CAPITAL LTDA', 'J', '33444555000181',"
         " '110.042.490.114', 'SP', 9002, 'RUA B', '2', 'CENTRO')");
    esperaArquivoDoInicioDaGeracao();
}

}
}

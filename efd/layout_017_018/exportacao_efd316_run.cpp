#include "efd/layout_017_018/exportacao_efd316.hpp"

#include "efd/layout_017_018/layout_018_run.hpp"

namespace efd {

void TF_ExportacaoEFD316::executaGeracao()
{
    layout018::executa(*this);
}

}

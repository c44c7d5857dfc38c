// The settlement list that the window works on.

#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

namespace settlement {

void TF_ApuracaoIcmsIPIDetalhe::ligaLista(QWidget* owner)
{
    auto* lista = qobject_cast<TF_ApuracaoIcmsIPI*>(owner);
    if (!lista)
        lista = F_ApuracaoIcmsIPI.data();
    if (lista)
        ligaLista(lista->QryEmpresa, lista->DsEmpresa, lista->DS_MainTable);
}

}

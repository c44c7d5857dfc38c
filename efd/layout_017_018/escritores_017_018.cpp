/*
 * Ties the codes "EFD017" and "EFD018" to callbacks that open the matching writer window through
 * geraJanelaEfd. Each callback passes its own global pointer, whose type tells which window class
 * belongs to the code.
 */
#include "efd/layout_017_018/escritores_017_018.hpp"

#include "efd/layout_017_018/exportacao_efd312.hpp"
#include "efd/layout_017_018/exportacao_efd316.hpp"
#include "efd/layout_017_018/gera_janela_efd.hpp"
#include "settlement/escritores_arquivo.hpp"

namespace efd {

QPointer<TF_ExportacaoEFD316> F_ExportacaoEFD316;
QPointer<TF_ExportacaoEFD312> F_ExportacaoEFD312;

void registraEscritoresLayout017_018()
{
    settlement::registraEscritor("EFD017", [](const settlement::ArgumentosEscritor& a) {
        return geraJanelaEfd(a, F_ExportacaoEFD312);
    });
    settlement::registraEscritor("EFD018", [](const settlement::ArgumentosEscritor& a) {
        return geraJanelaEfd(a, F_ExportacaoEFD316);
    });
}

}

/*
 * Ties the codes EFD014, EFD015 and EFD016 to geraEfd, each with the window pointer of its own
 * layout, so the settlement can look up these writers once registraEscritoresLayout014_016 has
 * run.
 */
#include "efd/layout_014_016/escritores_014_016.hpp"

#include "efd/layout_014_016/exportacao_efd308.hpp"
#include "efd/layout_017_018/abre_escritor_efd.hpp"
#include "settlement/escritores_arquivo.hpp"

namespace efd {

void registraEscritoresLayout014_016()
{
    settlement::registraEscritor("EFD014", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD303);
    });
    settlement::registraEscritor("EFD015", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD306);
    });
    settlement::registraEscritor("EFD016", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD308);
    });
}

}

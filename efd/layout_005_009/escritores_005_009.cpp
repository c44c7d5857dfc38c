/*
 * Ties the codes EFD009 and EFD008 to callbacks that hand the settlement's arguments and a window
 * pointer to geraEfd.
 */
#include "efd/layout_005_009/escritores_005_009.hpp"

#include "efd/layout_005_009/exportacao_efd213.hpp"
#include "efd/layout_005_009/exportacao_efd214.hpp"
#include "efd/layout_017_018/abre_escritor_efd.hpp"
#include "settlement/escritores_arquivo.hpp"

namespace efd {

// A QPointer turns null by itself when its window is destroyed.
QPointer<TF_ExportacaoEFD213> F_ExportacaoEFD213;
QPointer<TF_ExportacaoEFD214> F_ExportacaoEFD214;

// Registers EFD009 alone; EFD008 needs its own call below.
void registraEscritoresLayout005_009()
{
    settlement::registraEscritor("EFD009", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD214);
    });
}

void registraEscritorLayout008()
{
    settlement::registraEscritor("EFD008", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD213);
    });
}

}

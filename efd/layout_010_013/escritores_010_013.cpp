/*
 * Ties each layout code the settlement may ask for, "EFD010" to "EFD013", to a lambda that passes
 * the call's arguments and that layout's window pointer to geraEfd. The registration has to run
 * before the settlement looks up one of these codes.
 */
#include "efd/layout_010_013/escritores_010_013.hpp"

#include "efd/layout_010_013/exportacao_efd_010_013.hpp"
#include "efd/layout_017_018/abre_escritor_efd.hpp"
#include "settlement/escritores_arquivo.hpp"

namespace efd {

// A QPointer turns null by itself once its window is destroyed.
QPointer<TF_ExportacaoEFD301> F_ExportacaoEFD301;
QPointer<TF_ExportacaoEFD221> F_ExportacaoEFD221;
QPointer<TF_ExportacaoEFD219> F_ExportacaoEFD219;
QPointer<TF_ExportacaoEFD218> F_ExportacaoEFD218;

void registraEscritoresLayout010_013()
{
    settlement::registraEscritor("EFD013", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD301);
    });
    settlement::registraEscritor("EFD012", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD221);
    });
    settlement::registraEscritor("EFD011", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD219);
    });
    settlement::registraEscritor("EFD010", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD218);
    });
}

}

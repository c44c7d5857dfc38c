/*
 * Connects the file codes "EFD007", "EFD006" and "EFD005" to the windows that write them. Each
 * registered function passes geraEfd the settlement's arguments, the window pointer of that layout
 * and a factory that builds the window from the owner and arguments it receives.
 */
#include "efd/layout_005_007/escritores_005_007.hpp"

#include "efd/layout_005_007/exportacao_efd_005_007.hpp"
#include "efd/layout_017_018/abre_escritor_efd.hpp"
#include "settlement/escritores_arquivo.hpp"

namespace efd {

// A QPointer turns null by itself when its window is destroyed, so these globals do not dangle
// once a window is gone.
QPointer<TF_ExportacaoEFD211> F_ExportacaoEFD211;
QPointer<TF_ExportacaoEFD209B> F_ExportacaoEFD209B;
QPointer<TF_ExportacaoEFD204B> F_ExportacaoEFD204B;

void registraEscritoresLayout005_007()
{
    // Layout 007 takes the block 1010 flag; 006 and 005 neither that nor the account.
    settlement::registraEscritor("EFD007", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD211, [](QWidget* dono, const settlement::ArgumentosEscritor& b) {
            return new TF_ExportacaoEFD211(dono, b.CodigoEmpresa, b.IdApuracao, b.geraBloco1010, b.dataInicial,
                                           b.dataFinal, b.caminhoArquivo);
        });
    });
    // The number in a class name is not the layout code: 006 is written by 209B and 005 by 204B.
    settlement::registraEscritor("EFD006", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD209B, [](QWidget* dono, const settlement::ArgumentosEscritor& b) {
            return new TF_ExportacaoEFD209B(dono, b.CodigoEmpresa, b.IdApuracao, b.dataInicial, b.dataFinal,
                                            b.caminhoArquivo);
        });
    });
    settlement::registraEscritor("EFD005", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD204B, [](QWidget* dono, const settlement::ArgumentosEscritor& b) {
            return new TF_ExportacaoEFD204B(dono, b.CodigoEmpresa, b.IdApuracao, b.dataInicial, b.dataFinal,
                                            b.caminhoArquivo);
        });
    });
}

}

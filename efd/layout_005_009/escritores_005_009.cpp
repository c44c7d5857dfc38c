#include "efd/layout_005_009/escritores_005_009.hpp"

#include "efd/layout_005_009/exportacao_efd213.hpp"
#include "efd/layout_005_009/exportacao_efd214.hpp"
#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace efd {

QPointer<TF_ExportacaoEFD213> F_ExportacaoEFD213;
QPointer<TF_ExportacaoEFD214> F_ExportacaoEFD214;

void registraEscritoresLayout005_009()
{
    // Created for one generation with the module's application object as owner, shown
    // modally and released when the user closes it.
    settlement::registraEscritor("EFD009", [](const settlement::ArgumentosEscritor& a) {
        QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
        std::unique_ptr<TF_ExportacaoEFD214> janela(new TF_ExportacaoEFD214(
            dono, a.CodigoEmpresa, a.IdApuracao, a.geraBloco1010, a.dataInicial, a.dataFinal, a.caminhoArquivo,
            a.contaContabil));
        F_ExportacaoEFD214 = janela.get();
        janela->showModal();
        const bool gerado = janela->arquivoGerado;
        janela.reset();
        return gerado;
    });
}

void registraEscritorLayout008()
{
    settlement::registraEscritor("EFD008", [](const settlement::ArgumentosEscritor& a) {
        QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
        std::unique_ptr<TF_ExportacaoEFD213> janela(new TF_ExportacaoEFD213(
            dono, a.CodigoEmpresa, a.IdApuracao, a.geraBloco1010, a.dataInicial, a.dataFinal, a.caminhoArquivo,
            a.contaContabil));
        F_ExportacaoEFD213 = janela.get();
        janela->showModal();
        const bool gerado = janela->arquivoGerado;
        janela.reset();
        return gerado;
    });
}

}

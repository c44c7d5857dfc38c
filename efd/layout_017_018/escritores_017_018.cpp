#include "efd/layout_017_018/escritores_017_018.hpp"

#include "efd/layout_017_018/exportacao_efd312.hpp"
#include "efd/layout_017_018/exportacao_efd316.hpp"
#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace efd {

QPointer<TF_ExportacaoEFD316> F_ExportacaoEFD316;
QPointer<TF_ExportacaoEFD312> F_ExportacaoEFD312;

namespace {

// Created for one generation with the module's application object as owner, shown modally
// and released when the user closes it.
template <class Janela>
bool geraEfd(const settlement::ArgumentosEscritor& a, QPointer<Janela>& global)
{
    QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
    std::unique_ptr<Janela> janela(new Janela(dono, a.CodigoEmpresa, a.IdApuracao, a.geraBloco1010, a.dataInicial,
                                              a.dataFinal, a.caminhoArquivo, a.contaContabil));
    janela->DataVigenciaBlocoK = [vigencia = a.vigenciaBlocoK] { return vigencia; };
    global = janela.get();
    janela->showModal();
    const bool gerado = janela->arquivoGerado;
    janela.reset();
    return gerado;
}

}

void registraEscritoresLayout017_018()
{
    settlement::registraEscritor("EFD017", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD312);
    });
    settlement::registraEscritor("EFD018", [](const settlement::ArgumentosEscritor& a) {
        return geraEfd(a, F_ExportacaoEFD316);
    });
}

}

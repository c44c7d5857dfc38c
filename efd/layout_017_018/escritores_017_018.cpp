#include "efd/layout_017_018/escritores_017_018.hpp"

#include "efd/layout_017_018/exportacao_efd316.hpp"
#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace efd {

QPointer<TF_ExportacaoEFD316> F_ExportacaoEFD316;

namespace {

// Created for one generation with the module's application object as owner, shown modally
// and released when the user closes it.
bool geraEfd018(const settlement::ArgumentosEscritor& a)
{
    QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
    std::unique_ptr<TF_ExportacaoEFD316> janela(new TF_ExportacaoEFD316(
        dono, a.CodigoEmpresa, a.IdApuracao, a.geraBloco1010, a.dataInicial, a.dataFinal, a.caminhoArquivo,
        a.contaContabil));
    janela->DataVigenciaBlocoK = [vigencia = a.vigenciaBlocoK] { return vigencia; };
    F_ExportacaoEFD316 = janela.get();
    janela->showModal();
    const bool gerado = janela->arquivoGerado;
    janela.reset();
    return gerado;
}

}

void registraEscritoresLayout017_018()
{
    settlement::registraEscritor("EFD018", &geraEfd018);
}

}

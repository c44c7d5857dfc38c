#pragma once

// How the settlement's generation opens an EFD writer window: created for one generation with
// the module's application object as owner (or the owner the generation names), handed the
// company's block K validity date, shown modally and released when the user closes it. True
// when a run of the window completed its file. `global` names the window while it is open.

#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace efd {

// `cria` makes the window from its owner and the generation's arguments, for a window whose
// Create takes fewer of them.
template <class Janela, class Cria>
bool geraEfd(const settlement::ArgumentosEscritor& a, QPointer<Janela>& global, Cria cria)
{
    QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
    std::unique_ptr<Janela> janela(cria(dono, a));
    janela->DataVigenciaBlocoK = [vigencia = a.vigenciaBlocoK] { return vigencia; };
    global = janela.get();
    janela->showModal();
    const bool gerado = janela->arquivoGerado;
    janela.reset();
    return gerado;
}

template <class Janela>
bool geraEfd(const settlement::ArgumentosEscritor& a, QPointer<Janela>& global)
{
    return geraEfd(a, global, [](QWidget* dono, const settlement::ArgumentosEscritor& b) {
        return new Janela(dono, b.CodigoEmpresa, b.IdApuracao, b.geraBloco1010, b.dataInicial, b.dataFinal,
                          b.caminhoArquivo, b.contaContabil);
    });
}

}

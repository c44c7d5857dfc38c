#pragma once

// One generation of an EFD writer window for the settlement's file generation: the window of
// type Janela created with the module's application object as owner (or the caller's), kept in
// its global while it lives, shown modally and released when the user closes it. True when a
// run of it completed its file.

#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace efd {

template <class Janela>
bool geraJanelaEfd(const settlement::ArgumentosEscritor& a, QPointer<Janela>& global)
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

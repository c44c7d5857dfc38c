#pragma once

// The window of a declaration as the settlement's tab opens it: for the settlement's company,
// settlement, period and path, owned by the tab's window (the application's when none), with
// the settlement's generation stamp, and named in the writer's global while it lives (null after) (where the
// scripted mode finds it). The caller shows it or runs it.

#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace declaracoes {

template <class Janela>
std::unique_ptr<Janela> abreJanelaDeclaracao(const settlement::ArgumentosEscritor& a, QPointer<Janela>& global)
{
    auto janela = std::make_unique<Janela>(a.dono ? a.dono : &ui::Application::owner(), a.CodigoEmpresa,
                                           a.IdApuracao, a.dataInicial, a.dataFinal, a.caminhoArquivo);
    global = janela.get();
    janela->carimbo = a.carimbo;
    return janela;
}

}

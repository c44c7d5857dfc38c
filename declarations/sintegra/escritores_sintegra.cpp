/*
 * Plugs the Sintegra window into the settlement as a plain function: registration stores
 * geraSintegra under its kind, and each call copies the settlement's arguments into a new window,
 * blocks while it is shown and reports whether a file was completed.
 */
#include "declarations/sintegra/escritores_sintegra.hpp"

#include "declarations/sintegra/exportacao_sintegra.hpp"
#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <memory>

namespace declaracoes::sintegra {

namespace {

// Shown modally for one generation and released afterwards, also when an error escapes.
bool geraSintegra(const settlement::ArgumentosEscritor& a)
{
    QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
    std::unique_ptr<TF_ExportacaoSintegra> janela(new TF_ExportacaoSintegra(dono));
    F_ExportacaoSintegra = janela.get();
    janela->v_empresa = a.CodigoEmpresa;
    janela->v_data_inicial = a.dataInicial;
    janela->v_data_final = a.dataFinal;
    janela->v_arquivo = a.caminhoArquivo.trimmed();
    janela->v_uf_empresa = a.ufEmpresa;
    janela->carimbo = a.carimbo;
    janela->showModal();
    // Read while the window still exists; it is destroyed as this function returns.
    return janela->arquivoGerado;
}

}

void registraEscritoresSintegra()
{
    settlement::registraEscritor("SINTEGRA", &geraSintegra);
}

}

#include "declarations/gia/escritores_gia.hpp"

#include "declarations/gia/exportacao_nova_gia.hpp"
#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <memory>

namespace declaracoes::gia {

namespace {

// The window of one generation: shown for the companies whose file takes the user's answers
// (MS and MT), run at once for the others; released afterwards in both cases. A failure of a
// direct run reaches the caller, which then stamps nothing.
bool geraGia(const settlement::ArgumentosEscritor& a, bool versao0210)
{
    QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
    std::unique_ptr<TF_ExportacaoNovaGIA> janela(new TF_ExportacaoNovaGIA(dono, versao0210));
    (versao0210 ? F_ExportacaoNovaGIA0210 : F_ExportacaoNovaGIA) = janela.get();
    janela->v_empresa = a.CodigoEmpresa;
    janela->v_data_inicial = a.dataInicial;
    janela->v_data_final = a.dataFinal;
    janela->v_arquivo = a.caminhoArquivo.trimmed();
    janela->v_id_apuracao = a.IdApuracao;
    janela->carimbo = a.carimbo;
    if (a.mostrar)
        janela->showModal();
    else
        janela->B_VisualizaClick(nullptr);
    return janela->arquivoGerado;
}

}

void registraEscritoresGia()
{
    settlement::registraEscritor("GIA", [](const settlement::ArgumentosEscritor& a) { return geraGia(a, false); });
    settlement::registraEscritor("GIA0210", [](const settlement::ArgumentosEscritor& a) { return geraGia(a, true); });
}

}

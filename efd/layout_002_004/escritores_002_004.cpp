#include "efd/layout_002_004/escritores_002_004.hpp"

#include "efd/layout_002_004/exportacao_efd_002_004.hpp"
#include "platform/ui/application.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QPointer>

#include <memory>

namespace efd {

QPointer<TF_ExportacaoEFD203> F_ExportacaoEFD203;
QPointer<TF_ExportacaoEFD> F_ExportacaoEFD;
QPointer<TF_ExportacaoEFD202> F_ExportacaoEFD202;

namespace {

// Created for one generation with the settlement window as owner, filled and shown modally by
// GerenciarExportacaoEFD, and released when it returns.
template <class Janela>
settlement::Escritor escritor(QPointer<Janela>& variavel)
{
    return [&variavel](const settlement::ArgumentosEscritor& a) {
        QWidget* dono = a.dono ? a.dono : &ui::Application::owner();
        std::unique_ptr<Janela> janela(new Janela(dono));
        variavel = janela.get();
        janela->GerenciarExportacaoEFD(a.CodigoEmpresa, a.dataInicial, a.dataFinal, a.caminhoArquivo);
        const bool gerado = janela->arquivoGerado;
        janela.reset();
        return gerado;
    };
}

}

void registraEscritoresLayout002_004()
{
    settlement::registraEscritor("EFD004", escritor(F_ExportacaoEFD203));
    settlement::registraEscritor("EFD003", escritor(F_ExportacaoEFD));
    settlement::registraEscritor("EFD002", escritor(F_ExportacaoEFD202));
}

}

/*
 * Supplies what sets the layout 017 writer apart: its window name, its caption and its register
 * tree, while the options panel and the run are shared with layout 018.
 */
#include "efd/layout_017_018/exportacao_efd312.hpp"

#include "efd/layout_017_018/layout_017_tree.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"

namespace efd {

TF_ExportacaoEFD312::TF_ExportacaoEFD312(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                         int geraBloco1010, const db::DateTime& dataInicial,
                                         const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo,
                                         const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, "F_ExportacaoEFD312",
                             QStringLiteral("Escrituração Fiscal Digital - V. 3.1.2"), CodigoEmpresa,
                             IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                             contaContabil)
{
}

void TF_ExportacaoEFD312::executaGeracao()
{
    // The run of layout 018 reads this window's options and walks the tree of layout 017, so a
    // change to layout018::executa reaches this writer too.
    layout018::executa(*this, layout017::layout());
}

}

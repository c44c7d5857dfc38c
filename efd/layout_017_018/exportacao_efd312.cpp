#include "efd/layout_017_018/exportacao_efd312.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include "efd/layout_017_018/layout_017_tree.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "platform/ui/abort.hpp"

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

void TF_ExportacaoEFD312::B_ImprimeClick(QObject* Sender)
{
    // The click took the focus from an edit whose check refused its value: no run on it.
    if (saidaRecusada())
        ui::abort();
    TF_ExportacaoEFDOpcoes::B_ImprimeClick(Sender);
    executaGeracao();
}

void TF_ExportacaoEFD312::Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                                   db::Params& Q_RegistroD197) const
{
    Q_RegistroD197.byName("ID_NOTA_FISCAL").setValue(Q_RegistroD195.fieldByName("ID_NOTA_FISCAL").asVariant());
}

void TF_ExportacaoEFD312::executaGeracao()
{
    layout018::executa(*this, layout017::layout());
}

}

/*
 * Gives the layout 018 writer its window name and caption, and extends the binding of the D197
 * query with the observation of the current D195 row.
 */
#include "efd/layout_017_018/exportacao_efd316.hpp"

namespace efd {

TF_ExportacaoEFD316::TF_ExportacaoEFD316(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                         int geraBloco1010, const db::DateTime& dataInicial,
                                         const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo,
                                         const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, "F_ExportacaoEFD316",
                             QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"), CodigoEmpresa,
                             IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                             contaContabil)
{
}

// Runs with the D195 row that the D197 lines hang from, so the parameters have to be bound again
// for each such row.
void TF_ExportacaoEFD316::Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                                   db::Params& Q_RegistroD197) const
{
    // The base binding has to stay: this override adds only the observation to it.
    TF_ExportacaoEFDOpcoes::Q_RegistroD197BeforeOpen(Q_RegistroD195, Q_RegistroD197);
    Q_RegistroD197.byName("ID_OBSERVACAO_LIVRO")
        .setValue(Q_RegistroD195.fieldByName("ID_OBSERVACAO_LIVRO").asVariant());
}

}

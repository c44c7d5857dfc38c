#include "efd/layout_005_007/exportacao_efd_005_007.hpp"

#include "efd/layout_005_007/layout_005_007_hooks.hpp"
#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "efd/layout_005_007/layout_005_007_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "platform/ui/abort.hpp"

namespace efd {

TF_ExportacaoEFD005_007::TF_ExportacaoEFD005_007(QWidget* AOwner, const QString& formName, const QString& caption,
                                                 std::string leiaute, int CodigoEmpresa, int IdApuracao,
                                                 int geraBloco1010, const db::DateTime& dataInicial,
                                                 const db::DateTime& dataFinal, const QString& caminhoArquivo,
                                                 const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, formName, caption, CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial,
                             dataFinal, caminhoArquivo, contaContabil),
      m_leiaute(std::move(leiaute))
{
    // The stored inventory of these layouts is read from their own source.
    prefixoSqlInventario = layout005_007::SqlPrefix;
    leiauteInventario = m_leiaute;
    ligaOpcoesBlocoH();
}

void TF_ExportacaoEFD005_007::B_ImprimeClick(QObject* Sender)
{
    // The click took the focus from an edit whose check refused its value: no run on it.
    if (saidaRecusada())
        ui::abort();
    TF_ExportacaoEFDOpcoes::B_ImprimeClick(Sender);
    executaGeracao();
}

void TF_ExportacaoEFD005_007::Q_RegistroD197BeforeOpen(const db::ResultRow&, db::Params&) const {}

void TF_ExportacaoEFD005_007::executaGeracao()
{
    const engine::SqlSource sql = layout005_007::consultas(m_leiaute);
    layout018::executa(*this, layout005_007::layout(m_leiaute), layout005_007::hooks(*this), sql,
                       [this] { return layout018::valores(*this); }, sql.text("Q_Inscricao"));
}

TF_ExportacaoEFD211::TF_ExportacaoEFD211(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD005_007(AOwner, "F_ExportacaoEFD211", QStringLiteral("Escrituração Fiscal Digital - V. 2.0.11"),
                              "007", CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal,
                              caminhoArquivo, contaContabil)
{
}

TF_ExportacaoEFD209B::TF_ExportacaoEFD209B(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                           const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                           const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD005_007(AOwner, "F_ExportacaoEFD209B",
                              QStringLiteral("Escrituração Fiscal Digital - V. 2.0.9B"), "006", CodigoEmpresa,
                              IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo, contaContabil)
{
}

TF_ExportacaoEFD204B::TF_ExportacaoEFD204B(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                           const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                           const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD005_007(AOwner, "F_ExportacaoEFD204B",
                              QStringLiteral("Escrituração Fiscal Digital - V. 2.0.4B"), "005", CodigoEmpresa,
                              IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo, contaContabil)
{
}

}

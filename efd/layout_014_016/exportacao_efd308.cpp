/*
 * Three thin windows hand their layout code, form name and caption to a common base that does the
 * work. Its constructor points the inventory fields at the queries and code of this layout, and
 * executaGeracao later picks the register tree by the stored code and passes it, with the hooks
 * and queries of 014 to 016, to the run shared with layout 018.
 */
#include "efd/layout_014_016/exportacao_efd308.hpp"

#include "efd/layout_014_016/layout_014_016_hooks.hpp"
#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"

namespace efd {

// A QPointer does not own its window and turns null by itself when the window is destroyed.
QPointer<TF_ExportacaoEFD308> F_ExportacaoEFD308;
QPointer<TF_ExportacaoEFD306> F_ExportacaoEFD306;
QPointer<TF_ExportacaoEFD303> F_ExportacaoEFD303;

// m_leiaute is a view, so the text behind leiaute must outlive the window; the string literals
// passed below do.
TF_ExportacaoEFD30x::TF_ExportacaoEFD30x(QWidget* AOwner, std::string_view leiaute, const QString& formName,
                                         const QString& caption, int CodigoEmpresa, int IdApuracao,
                                         int geraBloco1010, const db::DateTime& dataInicial,
                                         const db::DateTime& dataFinal, const QString& caminhoArquivo,
                                         const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, formName, caption, CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial,
                             dataFinal, caminhoArquivo, contaContabil)
    , m_leiaute(leiaute)
{
    consultasInventario = layout014_016::consultas();
    leiauteInventario = std::string(leiaute);
}

void TF_ExportacaoEFD30x::executaGeracao()
{
    const engine::SqlSource consultas = layout014_016::consultas();
    // The lambda defers reading the values until the run calls it, while the text of Q_Inscricao
    // is fetched before the run starts.
    layout018::executa(*this, layout014_016::layout(m_leiaute), layout014_016::hooks(*this), consultas,
                       [this] { return layout018::valores(*this); }, consultas.text("Q_Inscricao"));
}

// Code "016" selects the nodes marked since 016, such as the C500 of 40 columns and register 1601.
TF_ExportacaoEFD308::TF_ExportacaoEFD308(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD30x(AOwner, "016", "F_ExportacaoEFD308", QStringLiteral("Escrituração Fiscal Digital - V. 3.0.8"),
                          CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
}

// Code "015" falls under until 015: C500 has 33 columns and 1600 stands in for 1601.
TF_ExportacaoEFD306::TF_ExportacaoEFD306(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD30x(AOwner, "015", "F_ExportacaoEFD306", QStringLiteral("Escrituração Fiscal Digital - V. 3.0.6"),
                          CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
}

// Code "014" sorts below "015", so the PasseExportacao014_016 gate passes without reading NAT_EXP.
TF_ExportacaoEFD303::TF_ExportacaoEFD303(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD30x(AOwner, "014", "F_ExportacaoEFD303", QStringLiteral("Escrituração Fiscal Digital - V. 3.0.3"),
                          CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
}

}

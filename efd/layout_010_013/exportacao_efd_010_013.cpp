/*
 * Runs four layouts through one window class, which keeps the layout code in m_leiaute and
 * branches on it. The subclasses supply only a form name, a caption and that code. The code picks
 * the register tree at generation time, while hooks, queries and window values go to the run
 * shared with layout 018. Layout 010 departs from the base window in its base date and its
 * inventory lock.
 */
#include "efd/layout_010_013/exportacao_efd_010_013.hpp"

#include "efd/layout_010_013/layout_010_013_hooks.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/engine/sql_source.hpp"
#include "shell/data_base.hpp"

#include <QCheckBox>

namespace efd {

TF_ExportacaoEFD010_013::TF_ExportacaoEFD010_013(QWidget* AOwner, const QString& formName, const QString& caption,
                                                 std::string leiaute, int CodigoEmpresa, int IdApuracao,
                                                 int geraBloco1010, const db::DateTime& dataInicial,
                                                 const db::DateTime& dataFinal, const QString& caminhoArquivo,
                                                 const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, formName, caption, CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial,
                             dataFinal, caminhoArquivo, contaContabil),
      m_leiaute(std::move(leiaute))
{
    // The stored inventory of these layouts is read from their own source, and a new load
    // replaces every base date of the period.
    consultasInventario = layout010_013::consultas();
    // Read from the member, because the parameter leiaute was already moved from in the
    // initialiser list.
    leiauteInventario = m_leiaute;
}

void TF_ExportacaoEFD010_013::CheckBox2Click()
{
    // Set before the base handler, so that it starts from the period's end. Unticking leaves the
    // date as it stands.
    if (m_leiaute == "010" && CheckBox2->isChecked())
        cxdDataBase->setData(v_DataFinal);
    TF_ExportacaoEFDOpcoes::CheckBox2Click();
}

void TF_ExportacaoEFD010_013::cxdDataBaseExit()
{
    // For "010" the event ends here and the base window's reaction is skipped.
    if (m_leiaute != "010")
        TF_ExportacaoEFDOpcoes::cxdDataBaseExit();
}

// True means that the stored inventory may not be edited.
bool TF_ExportacaoEFD010_013::edicaoRecusada() const
{
    if (m_leiaute != "010")
        return TF_ExportacaoEFDOpcoes::edicaoRecusada();
    // Asked of the database on every call, so a change in the settlement takes effect without
    // reopening the window.
    shell::ConsultaDataBase query(engine::SqlSource::resources(layout010_013::SqlPrefix).text("Q_GeraBlocoK"));
    query.paramByName("id_apuracao_icms").setAsInteger(v_idApuracaoIcms);
    query.paramByName("codigo_empresa").setAsInteger(v_CodigoEmpresa);
    query.open();
    // No row, a null or a value other than 1 leaves the inventory editable; the emptiness test
    // comes first so that no field is read without a row.
    return !query.isEmpty() && !query.fieldByName("gera_bloco_k").isNull()
           && query.fieldByName("gera_bloco_k").asLargeInt() == 1;
}

// Leaves the parameters exactly as received.
void TF_ExportacaoEFD010_013::Q_RegistroD197BeforeOpen(const db::ResultRow&, db::Params&) const {}

// Tree, hooks and queries are fetched anew for each run, so nothing built here carries over to the
// next.
void TF_ExportacaoEFD010_013::executaGeracao()
{
    const engine::SqlSource consultas = layout010_013::consultas();
    // The values come through a lambda that reads this window when called, so the window must
    // outlive the run.
    layout018::executa(*this, layout010_013::layout(m_leiaute), layout010_013::hooks(*this), consultas,
                       [this] { return layout018::valores(*this); }, consultas.text("Q_Inscricao"));
}

// Codes are compared as text, which orders them correctly because all have three digits: "013" >=
// "012" holds.
TF_ExportacaoEFD301::TF_ExportacaoEFD301(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD010_013(AOwner, "F_ExportacaoEFD301", QStringLiteral("Escrituração Fiscal Digital - V. 3.0.1"),
                              "013", CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal,
                              caminhoArquivo, contaContabil)
{
}

// "012" is the lowest code for which resolveTabelaPrecoNaGeracao returns true.
TF_ExportacaoEFD221::TF_ExportacaoEFD221(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD010_013(AOwner, "F_ExportacaoEFD221", QStringLiteral("Escrituração Fiscal Digital - V. 2.0.21"),
                              "012", CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal,
                              caminhoArquivo, contaContabil)
{
}

// "011" keeps the base window's date and lock rules, yet resolveTabelaPrecoNaGeracao is false, as
// for "010".
TF_ExportacaoEFD219::TF_ExportacaoEFD219(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD010_013(AOwner, "F_ExportacaoEFD219", QStringLiteral("Escrituração Fiscal Digital - V. 2.0.19"),
                              "011", CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal,
                              caminhoArquivo, contaContabil)
{
}

// The exact text "010" switches on the special cases of CheckBox2Click, cxdDataBaseExit and
// edicaoRecusada.
TF_ExportacaoEFD218::TF_ExportacaoEFD218(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo, const db::Variant& contaContabil)
    : TF_ExportacaoEFD010_013(AOwner, "F_ExportacaoEFD218", QStringLiteral("Escrituração Fiscal Digital - V. 2.0.18"),
                              "010", CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal,
                              caminhoArquivo, contaContabil)
{
}

}

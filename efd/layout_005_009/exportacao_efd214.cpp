/*
 * Adapts the shared options window to layout 009: it chooses the inventory source, fixes the base
 * date and sends generation to the layout 009 run. Whether the inventory may be edited depends on
 * a flag read from the settlement's row, queried afresh at each check.
 */
#include "efd/layout_005_009/exportacao_efd214.hpp"

#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/engine/sql_source.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "shell/data_base.hpp"

#include <QCheckBox>

namespace efd {

TF_ExportacaoEFD214::TF_ExportacaoEFD214(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                         int geraBloco1010, const db::DateTime& dataInicial,
                                         const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo,
                                         const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, "F_ExportacaoEFD214",
                             QStringLiteral("Escrituração Fiscal Digital - V. 2.0.14"), CodigoEmpresa,
                             IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                             contaContabil)
{
    // The stored inventory of this layout: its own source, one inventory per period.
    consultasInventario = engine::SqlSource::resources(layout009::SqlPrefix);
    // The layout 008 window reads the same query source, so this code is what tells the two
    // inventories apart.
    leiauteInventario = "009";
}

void TF_ExportacaoEFD214::CheckBox2Click()
{
    // The date is set before the shared handler runs, so that handler already finds the period's
    // end in the field.
    if (CheckBox2->isChecked())
        cxdDataBase->setData(v_DataFinal);
    TF_ExportacaoEFDOpcoes::CheckBox2Click();
}

// The empty body keeps the shared window's own exit handling from running.
void TF_ExportacaoEFD214::cxdDataBaseExit() {}

void TF_ExportacaoEFD214::executaGeracao()
{
    layout009::executa(*this);
}

std::optional<int> TF_ExportacaoEFD214::geraBlocoK() const
{
    shell::ConsultaDataBase query(engine::SqlSource::resources(layout009::SqlPrefix).text("Q_GeraBlocoK"));
    query.paramByName("idApuracao").setAsInteger(v_idApuracaoIcms);
    query.paramByName("idEmpresa").setAsInteger(v_CodigoEmpresa);
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    const db::Field& valor = query.fieldByName("GERA_BLOCO_K");
    // A null flag becomes 0, which stays distinct from the empty result of a missing row.
    return valor.isNull() ? 0 : static_cast<int>(valor.asLargeInt());
}

// Only a flag of exactly 1 refuses editing. A missing row counts as 0 here, so 0, null and no row
// alike leave the inventory editable.
bool TF_ExportacaoEFD214::edicaoRecusada() const
{
    return geraBlocoK().value_or(0) == 1;
}

}

namespace efd {

std::string TF_ExportacaoEFD214::empresaDaAuditoria() const
{
    return std::to_string(v_CodigoEmpresa);
}

}

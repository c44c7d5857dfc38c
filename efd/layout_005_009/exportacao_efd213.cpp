#include "efd/layout_005_009/exportacao_efd213.hpp"

#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

namespace efd {

TF_ExportacaoEFD213::TF_ExportacaoEFD213(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                         int geraBloco1010, const db::DateTime& dataInicial,
                                         const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo,
                                         const db::Variant& contaContabil)
    : TF_ExportacaoEFDOpcoes(AOwner, "F_ExportacaoEFD213",
                             QStringLiteral("Escrituração Fiscal Digital - V. 2.0.13"), CodigoEmpresa,
                             IdApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                             contaContabil)
{
    // The stored inventory of this layout: the source of layout 009, one inventory per base date.
    consultasInventario = engine::SqlSource::resources(layout009::SqlPrefix);
    leiauteInventario = "008";
    CheckBox1 = chkRegistroH010;
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    resize(835, 350);
}

void TF_ExportacaoEFD213::CheckBox2Click()
{
    if (!CheckBox2->isChecked()) {
        // Closing block H closes the editor through its own handler.
        TF_ExportacaoEFDOpcoes::CheckBox2Click();
        return;
    }
    cxdDataBase->setEnabled(true);
    CheckBox1->setEnabled(true);
    cxdDataBase->setData(v_DataFinal);
    SpeedButton1->setEnabled(false);
    lblValorUnitario->setVisible(true);
    cxRadioGroup2ValorUnitario->setVisible(true);
    DBEdtConta->setEnabled(true);
    b_conta_contabil->setEnabled(true);
    pintaCampo(*DBEdtConta, CorCampo::Janela);
    chkItensInativos->setEnabled(true);
    if (!CheckBox1->isChecked())
        B_Imprime->setEnabled(true);
}

void TF_ExportacaoEFD213::cxdDataBaseExit() {}

void TF_ExportacaoEFD213::chkRegistroH010Click()
{
    TF_ExportacaoEFDOpcoes::chkRegistroH010Click();
    // Sized again now that the inclusion option is hidden too, so that the window can shrink.
    ajustaTela(CheckBox1->isChecked());
    // An open editor holds the file back until its inventory is loaded (the load enables it).
    B_Imprime->setEnabled(!CheckBox1->isChecked());
}

void TF_ExportacaoEFD213::ajustaTela(bool expandir)
{
    GroupBox1->setVisible(expandir);
    // The minimum size must follow the hidden grid before the window shrinks to it.
    if (layout())
        layout()->activate();
    resize(835, expandir ? 621 : 350);
}

void TF_ExportacaoEFD213::executaGeracao()
{
    layout009::executa(*this);
}

bool TF_ExportacaoEFD213::edicaoRecusada() const
{
    return false;
}

std::string TF_ExportacaoEFD213::empresaDaAuditoria() const
{
    return std::to_string(v_CodigoEmpresa);
}

}

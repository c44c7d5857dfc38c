#pragma once

// TF_ExportacaoEFD213 (F_ExportacaoEFD213): the EFD ICMS/IPI writer of layout 008, which the
// settlement opens for periods of that layout: the window of layout 009 without the block K
// rule of its inventory. Its editor check box is CheckBox1, which block H does not tick by
// itself; while the editor is open "&Gerar Arquivo" waits for the inventory to be loaded, and
// the window keeps its width (835) and only grows to 621 for the editor. "&Gerar Arquivo" runs
// the layout 008 tree (layout_009_run.hpp) through the print window's guard.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

class QCheckBox;

namespace efd {

class TF_ExportacaoEFD213 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    TF_ExportacaoEFD213(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);

    // The editor check box of this window (the run reads it as chkRegistroH010).
    QCheckBox* CheckBox1;

    // Ticked, the base date is the period's end, whatever the field held.
    void CheckBox2Click() override;
    // Leaving the base date changes nothing here.
    void cxdDataBaseExit() override;
    // CheckBox1's handler.
    void chkRegistroH010Click() override;
    void ajustaTela(bool expandir) override;

    // Writes the file of the period to v_caminhoArquivo: returns when the file is complete
    // there; a failure leaves no file at the path and is raised after "Erro ao tentar gerar
    // o arquivo!".
    void executaGeracao() override;

protected:
    // Layout 008 has no block K: its inventory is always editable.
    bool edicaoRecusada() const override;
    // The audit row of an inventory load names the settlement's company.
    std::string empresaDaAuditoria() const override;
};

// The writer window of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD213> F_ExportacaoEFD213;

}

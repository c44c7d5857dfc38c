#pragma once

// TF_ExportacaoEFD214 (F_ExportacaoEFD214): the EFD ICMS/IPI writer of layout 009, which the
// settlement opens for periods of that layout. The option panel and inventory editor of the
// later layouts' window; a settlement with block K shows its inventory read-only instead of
// the block K validity date deciding it. "&Gerar Arquivo" runs the layout 009 tree
// (layout_009_run.hpp) through the print window's guard.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

#include <optional>

namespace efd {

class TF_ExportacaoEFD214 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    TF_ExportacaoEFD214(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);

    // Ticked, the base date is the period's end, whatever the field held.
    void CheckBox2Click() override;
    // Leaving the base date changes nothing here.
    void cxdDataBaseExit() override;

    // Writes the file of the period to v_caminhoArquivo: returns when the file is complete
    // there; a failure leaves no file at the path and is raised after "Erro ao tentar gerar
    // o arquivo!".
    void executaGeracao() override;

    // The settlement row's GERA_BLOCO_K (null read as 0); nothing when the row of this
    // settlement and company is missing.
    std::optional<int> geraBlocoK() const;

protected:
    // A settlement with block K has its inventory shown, not edited.
    bool edicaoRecusada() const override;
    // The audit row of an inventory load names the settlement's company.
    std::string empresaDaAuditoria() const override;
};

// The writer window of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD214> F_ExportacaoEFD214;

}

#pragma once

// TF_ExportacaoEFD316 (F_ExportacaoEFD316): the EFD ICMS/IPI writer of layout 018. The
// settlement window creates it for one period, shows it modally and releases it; the user
// chooses the options (TF_ExportacaoEFDOpcoes) and presses "&Gerar Arquivo", which runs the
// writer through the print window's guard, so a second press during a run is dropped. The
// window may run several times while open.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

namespace efd {

class TF_ExportacaoEFD316 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    TF_ExportacaoEFD316(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);


    // ID_NOTA_FISCAL and ID_OBSERVACAO_LIVRO of the current D195 row.
    void Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                  db::Params& Q_RegistroD197) const override;

    // The run ------------------------------------------------------------------------------
    // Writes the file of the period to v_caminhoArquivo with the options of the panel
    // (layout_018_run.hpp): returns when the file is complete there; a failure leaves no
    // file at the path and is raised after "Erro ao tentar gerar o arquivo!".
    void executaGeracao() override;
    // --------------------------------------------------------------------------------------
};

// The writer window of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD316> F_ExportacaoEFD316;

}

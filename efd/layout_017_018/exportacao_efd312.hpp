#pragma once

// TF_ExportacaoEFD312 (F_ExportacaoEFD312): the EFD ICMS/IPI writer of layout 017, which the
// settlement opens for periods of that layout. The window of layout 018 with its own caption,
// the D197 hook without the observation and its own register tree (layout_017_tree.hpp) on the
// same run.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

namespace efd {

class TF_ExportacaoEFD312 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    TF_ExportacaoEFD312(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                        const QString& caminhoArquivo, const db::Variant& contaContabil);

    // Writes the file of the period to v_caminhoArquivo with the options of the panel: returns
    // when the file is complete there; a failure leaves no file at the path and is raised after
    // "Erro ao tentar gerar o arquivo!".
    void executaGeracao() override;
};

// The writer window of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD312> F_ExportacaoEFD312;

}

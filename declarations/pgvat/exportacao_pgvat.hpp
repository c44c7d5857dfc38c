#pragma once

// TF_ExportacaoPGVAT (F_ExportacaoPGVAT): the writer of the PGVAT file of a closed settlement,
// a "|"-delimited file built like an EFD file (blocks 0, 5 and 9). The settlement creates it,
// shows it modally and releases it; "&Gerar Arquivo" runs the writer through the print
// window's guard.
//
// A run is one transaction on the module's connection: the participant staging and the
// scratch lists it writes are the connection's own (keyed by its session), nothing is
// committed halfway, and a failure rolls them back. The file is written to "<path>.parcial"
// and put at the path just before the commit; a failure, of the commit too, shows "Erro ao
// tentar gerar o arquivo!", leaves the path as it was (an earlier file there stays, or is
// moved back) and is raised again. The inconsistency report lists this run's
// participants whose state registration failed the check.

#include "declarations/common/conclusao_declaracao.hpp"
#include "framework/print_form5.hpp"
#include "platform/db/date_time.hpp"

#include <QPointer>
#include <QString>

namespace ui {
class RadioGroup;
}
class QButtonGroup;

namespace declaracoes {

class TF_ExportacaoPGVAT : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    TF_ExportacaoPGVAT(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const db::DateTime& dataInicial,
                       const db::DateTime& dataFinal, const QString& caminhoArquivo);

    void B_ImprimeClick(QObject* Sender) override;

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    db::DateTime v_DataInicial;
    db::DateTime v_DataFinal;
    QString v_caminhoArquivo;
    // "Remessa do Arquivo Original" (id 0) or "Remessa do Arquivo Substituto" (id 1).
    QButtonGroup* cxRadioGroup1;
    // Whether a run of this window completed its file: the settlement stamps only then.
    bool arquivoGerado = false;
    // The settlement's stamp of this generation, saved as the file is put in place.
    Carimbo carimbo;

private:
    void executa();
    void mostraInconsistencias();
};

extern QPointer<TF_ExportacaoPGVAT> F_ExportacaoPGVAT;

void registraEscritorPGVAT();

}

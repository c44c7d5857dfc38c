#pragma once

// TF_ExportacaoDMA (F_ExportacaoDMA): the writer of the Bahia ICMS declaration (DMA) for the
// calendar month of a closed settlement. The settlement creates it, calls GerarArquivo without
// showing it and releases it. Every record comes from a query of sql/ that formats its fields;
// a line is its columns one after the other, ended by CR LF.
//
// GerarArquivo opens every query before it writes a line, writes "<path>.parcial" and puts it
// at the path only when complete, with the settlement's stamp saved as its last step, then
// shows "Processamento Concluído!". A failure shows nothing of its own, leaves the path and
// the stamp as they were (an earlier file there stays) and reaches the caller.

#include "declarations/common/mes_declarado.hpp"
#include "framework/print_form5.hpp"
#include "platform/db/date_time.hpp"

#include <QPointer>
#include <QString>

namespace declaracoes {

class TF_ExportacaoDMA : public framework::TF_Print_Form5, public MesDeclarado {
    Q_OBJECT

public:
    TF_ExportacaoDMA(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const db::DateTime& dataInicial,
                     const db::DateTime& dataFinal, const QString& caminhoArquivo);

    void GerarArquivo();

};

extern QPointer<TF_ExportacaoDMA> F_ExportacaoDMA;

void registraEscritorDMA();

}

#pragma once

// TF_Documentos_Inconsistentes: the settlement period's documents that the database reports as
// inconsistent for the ICMS/IPI settlement, read only; its only button is "&Sair".
// TF_ApuracaoIcmsIPIDetalheBlocoK: the fixed table of the block K registers foreseen for each
// block K scope of a settlement, information only.

#include "framework/filter5.hpp"
#include "framework/print_form5.hpp"
#include "shell/data_base.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/date_time.hpp"

#include <QPointer>

class QTableWidget;

namespace ui {
class DataGrid;
}

namespace settlement {

class TF_Documentos_Inconsistentes : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_Documentos_Inconsistentes(QWidget* owner = nullptr);

    shell::ConsultaDataBase Q_DocumentosInconsistentes;
    db::DataSource DS_DocumentosInconsistentes{&Q_DocumentosInconsistentes};
    ui::DataGrid* DBTVDocInconsistentes;

    // The settlement whose documents are listed (the row the settlement window shows).
    int codigoEmpresa = 0;
    db::DateTime dataInicial;
    db::DateTime dataFinal;

    void FormShow() override;
};

class TF_ApuracaoIcmsIPIDetalheBlocoK : public framework::TFilter5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoIcmsIPIDetalheBlocoK(QWidget* owner = nullptr);

    QTableWidget* tabela;
};

extern QPointer<TF_Documentos_Inconsistentes> F_Documentos_Inconsistentes;
extern QPointer<TF_ApuracaoIcmsIPIDetalheBlocoK> F_ApuracaoIcmsIPIDetalheBlocoK;

}

#pragma once

// TF_RelatorioExportar: the export dialog of the report windows. The user picks a path and
// "Excel" or "PDF"; "&Salvar" writes the query (typed cells) or the report there through the
// export operations of a TF_Print_Form5 that the dialog keeps for that alone. PDF gets ".pdf"
// appended to the path as typed.

#include "framework/consult_form5.hpp"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;

namespace db {
class Query;
}

namespace report {
class Report;
}

namespace framework {

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);
    ~TF_RelatorioExportar() override;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* caminho;
    QComboBox* cxComboFormaExportar;
    QToolButton* b_arquivo;

    db::Query* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    // Only for its export operations; released with the dialog.
    QPointer<TF_Print_Form5> F_Print_Form5;

    void FormShow() override;
    void b_arquivoClick();
    void B_LocalizaClick() override;
};

}

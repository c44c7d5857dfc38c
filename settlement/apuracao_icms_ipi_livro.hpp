#pragma once

// TF_Apuracao_icms_ipi: the settlement book window ("Apuração ICMS/IPI"). The opener sets the
// settlement row's dates, company and key; the user gives the print date, the book and the
// first sheet and ticks the reports wanted. "&Visualiza" previews the chosen reports one
// after the other, "&Imprime" prints them as one book through one printer dialog (which may
// print to a PDF file). Both run through the base's guard against a second click. The
// window reads the database and writes nothing.

#include "framework/print_form5.hpp"
#include "platform/db/date_time.hpp"

#include <QPointer>

class QCheckBox;
class QLineEdit;

namespace framework {
class TNumEdit;
}

namespace settlement {

class TF_Apuracao_icms_ipi : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_Apuracao_icms_ipi(QWidget* owner = nullptr);
    ~TF_Apuracao_icms_ipi() override;

    QLineEdit* dtedtImpressao;
    framework::TNumEdit* NumLivro;
    framework::TNumEdit* NumFolha;
    QCheckBox* chkICMS;
    QCheckBox* chkIPI;
    QCheckBox* chkST;
    QCheckBox* chkDifal;

    db::DateTime DataInicial;
    db::DateTime DataFinal;
    int CodigoEmpresa = 0;
    int CodigoApuracao = 0;

    void FormCreate() override;
    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void B_SairClick() override;
    void dtedtImpressaoExit();
    // Checks the input, reads the figures and previews (B_Visualiza) or prints the chosen reports.
    void Imprimir_Relatorio(QObject* Sender);

    // How many reports the last click produced and the pages of each (for the preview's and
    // the printer's order).
    int relatoriosProduzidos() const { return m_relatorios; }

private:
    int m_relatorios = 0;
};

extern QPointer<TF_Apuracao_icms_ipi> F_Apuracao_icms_ipi;

}

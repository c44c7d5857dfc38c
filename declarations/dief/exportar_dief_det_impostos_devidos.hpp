#pragma once

// TF_ExportarDIEFDetImpostosDevidos: the record window of one annex III row (a revenue code of
// TELVA_FIS.DIEF_OUTRAS_OBRIGACOES, the ICMS value and the refund). "&Grava" checks the row
// before anything is written: the code typed, known and not yet in the settlement's annex, and
// the value; then saves it (new or changed) in one transaction and closes the window. A refused
// row shows its message and stays in the window. The code is looked up as soon as it is typed
// or chosen in the search of revenue codes.

#include "platform/ui/form.hpp"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace declaracoes {

class TF_ExportarDIEFDetImpostosDevidos : public ui::Form {
    Q_OBJECT

public:
    // `idAnexo`: the row changed, or nothing for a new row of `idApuracao`.
    TF_ExportarDIEFDetImpostosDevidos(QWidget* owner, int idApuracao, const QString& referencia,
                                      std::optional<long long> idAnexo);

    void B_GravaClick();
    void CalculaValorTotal();
    // The search of revenue codes: the chosen code is taken and looked up; a cancelled
    // search clears the code.
    void btnBuscaReceitaClick();
    // A changed code is looked up (its description, or the message that the settlement's
    // annex has it already); an emptied one clears its description.
    void dbeReceitaExit();
    void BuscaReceita();

    QLabel* cxdbReferencia;
    QLineEdit* dbeReceita;
    QPushButton* btnBuscaReceita;
    QLabel* dbtReceita;
    QLineEdit* dbeValor;
    QLineEdit* dbeRessarcimento;
    QLabel* cxDBLabel1;
    QPushButton* B_Grava;

private:
    int m_idApuracao;
    std::optional<long long> m_idAnexo;
    QString m_receitaBuscada;
};

}

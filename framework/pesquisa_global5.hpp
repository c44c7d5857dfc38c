#pragma once

// TF_PesquisaGlobal5: the search dialog the module's windows call (F_PesquisaGlobal5). The
// caller's SELECT is wrapped so that the dialog can add its own WHERE and ORDER BY; the user
// searches by one column, and Open returns one column of the chosen row. A search that finds
// exactly one row accepts it by itself.

#include "framework/pesquisa_global_coluna.hpp"

namespace framework {

class TF_PesquisaGlobal5 : public PesquisaPorColuna {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);

    QToolButton*& B_Localiza = B_Busca;

    // ResultField, DefaultField and DefaultOperator count from 1. The value of column
    // ResultField of the chosen row, or null when the user cancels.
    db::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                     pgStyle Style, const QString& OrderField);

    void FormShow();
    // Hides the "ROWID" columns (any case) of the grid.
    void QueryAfterOpen();

protected:
    void showEvent(QShowEvent* event) override;
};

}

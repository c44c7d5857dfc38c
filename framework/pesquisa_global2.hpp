#pragma once

// TF_PesquisaGlobal2 (F_PesquisaGlobal2): the older search by one column. It differs from
// TF_PesquisaGlobal5 in its button "&Pesquisar", the order of its operators, no order column,
// and a search that never accepts a single row by itself.

#include "framework/pesquisa_global_coluna.hpp"

namespace framework {

class TF_PesquisaGlobal2 : public PesquisaPorColuna {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* owner = nullptr);

    QToolButton*& B_Pesquisa = B_Busca;

    db::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                     pgStyle Style);

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};

}

#pragma once

// TF_Consult_Form5: the base of consultation windows. After the inherited "&Sair": a divider,
// "&Localizar", "&Detalhes", "&Imprime" and the hidden "&Gráfico"; descendants add their
// search to B_LocalizaClick and may re-sort a plain grid's query by a column (CliqueTitulo).

#include "framework/single_form5.hpp"

#include <memory>

class QPrinter;

namespace ui {
class DataGrid;
}

namespace framework {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;
    std::unique_ptr<QPrinter> PrintDialog1;

    // Takes the focus away from every control (descendants add their search).
    virtual void B_LocalizaClick();
    // Re-sorts the grid's query by the column (a model column of the grid): the ORDER BY part
    // at its marker line gives way to the column, ascending.
    void CliqueTitulo(ui::DataGrid& grid, int column);
};

}

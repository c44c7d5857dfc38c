#pragma once

// The search dialogs that live from the module's load to LibExit. F_PesquisaGlobal5Report is
// not freed by LibExit: it goes with the application object when the module unloads.
//
// TF_PesquisaGlobal (F_PesquisaGlobal): the search driven by a query parameter. The caller
// sets Query's SQL (filtering with the parameter :WordSearch), ResultField and WordSearch,
// then calls Open; the search puts the typed text, in capitals and with % where the mode
// says, into :WordSearch and reopens the query.

#include "framework/pesquisa_global2.hpp"
#include "framework/pesquisa_global5.hpp"
#include "framework/pesquisa_global5_report.hpp"
#include "framework/pesquisa_global_base.hpp"

#include <QPointer>

#include <vector>

class QLabel;
class QRadioButton;

namespace framework {

class TF_PesquisaGlobal : public PesquisaBase {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);

    QToolButton*& B_Pesquisa = B_Busca;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;

    int ResultField = 1;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    // Column ResultField of the chosen row (every column of it kept for GetResults), or null.
    db::Variant Open();
    // The kept value at position index (1 = first column).
    db::Variant GetResults(int index) const;

    // Runs as the dialog is shown by Open: empties the edit and reopens the query.
    void FormShow();
    void B_BuscaClick() override;
    void B_PesquisaClick() { B_BuscaClick(); }
    void DBGrid1TitleClick(int column) override;
    // Re-sorts the grid's query by the column, cutting its text at "where" and "order by".
    void OrdenaGridPorColuna(ui::DataGrid& grid, int column);

private:
    std::vector<db::Variant> Results;
};

// Null once the instance is freed (by LibExit or with its owner).
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

}

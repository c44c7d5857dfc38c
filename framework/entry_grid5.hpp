#pragma once

// TF_EntryGrid5: the base of every list window. A main query (cached updates, the
// descendant's SQL and update statements) shown in the descendant's grid, a tool bar and a
// pop-up menu with new, change, delete, search, filter, print and exit, the user's rights
// read at every show, filter criteria kept from one filter to the next while the window is
// open, and a printed listing of the grid.
//
// Rights: Novo follows the insert right; Altera stays enabled without the update right (the
// record window opens read-only); Exclui follows the delete right; Altera, Exclui and
// Imprime need a current row. The menu items follow their buttons.

#include "framework/global_form5.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"

#include <QString>
#include <QStringList>

#include <memory>

class QMenu;

namespace report {
class Report;
}

namespace ui {
class DataGrid;
class LangContainer;
}

namespace framework {

class TF_FiltroGlobal2;

// Copies the filter criteria of `origem` into `destino` (emptied first), every column by
// position, as many as the source has.
void CopiaCriterios(db::Query& destino, db::Query& origem);

class TF_EntryGrid5 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_EntryGrid5(QWidget* owner = nullptr);
    ~TF_EntryGrid5() override;

    QWidget* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    ui::LangContainer* siLang_F_EntryGrid5;

    db::Query MainTable;
    db::UpdateSql UPD_MainTable;
    db::DataSource DS_MainTable{&MainTable};
    db::Query Q_Criterio_Filtro2;
    db::UpdateSql Upd_Criterio;

    // The grid that B_PrintClick lists: the first of the three that a descendant sets.
    ui::DataGrid* Grid = nullptr;
    ui::DataGrid* cxGridTV = nullptr;
    ui::DataGrid* cxGridBandTV = nullptr;
    QString Log_Telva;
    // For descendants that build a listing of their own; the base leaves them alone.
    report::Report* Report = nullptr;
    QStringList ReportFields;

    // Where descendants put their grid and controls, below the tool bar.
    QVBoxLayout& conteudo() { return *m_layout; }

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    void Ativa_Desativa_Botoes();
    // Re-sorts the grid's query by the column (its field, a quoted identifier).
    void CliqueTitulo(ui::DataGrid& grid, int Column);
    // The same by the column the grid reports, alternating ASC and DESC with the grid's
    // sort mark.
    void CliqueTituloCxGrid(ui::DataGrid& pGrid, int Column);

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(AcaoFechar& Action);
    virtual void FormDestroy();
    virtual void FormKeyPress(int& Key);
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    virtual void MainTableAfterOpen(db::Query& DataSet);
    virtual void MainTableAfterPost(db::Query& DataSet);
    virtual void MainTableAfterDelete(db::Query& DataSet);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* m_layout;
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
};

}

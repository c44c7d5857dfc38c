#pragma once

// What the search dialogs share: the tool bar ("&OK", "&Cancela", the search button and the
// hidden "&Tabela"), the search panel Panel1 that each dialog fills, the read-only grid
// DBGrid1 over Query (on "Data_Base") and the pop-up menu PopupMenu1.
//
// Keys: Esc cancels, F3 searches (while the panel is in use), Enter in the search edit
// searches and then focuses the grid (also while the search button is disabled: an empty
// text lists every row again), Enter anywhere else accepts the current row.

#include "platform/ui/form.hpp"
#include "shell/data_base.hpp"

#include "platform/db/data_source.hpp"

#include <QString>

class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QToolButton;

namespace ui {
class DataGrid;
}

namespace framework {

class PesquisaBase : public ui::Form {
    Q_OBJECT

public:
    // searchButton / searchCaption: "B_Localiza" "&Localizar" or "B_Pesquisa" "&Pesquisar".
    PesquisaBase(QWidget* owner, const QString& name, const QString& searchButton,
                 const QString& searchCaption);
    ~PesquisaBase() override;

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Busca;  // B_Localiza or B_Pesquisa, by the dialog
    QToolButton* B_Tabela;
    QWidget* Panel1;
    QLineEdit* Word_Search;
    ui::DataGrid* DBGrid1;
    shell::ConsultaDataBase Query;
    db::DataSource DataSource1{&Query};
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_BuscaClick() = 0;
    virtual void DBGrid1DblClick();
    void DBGrid3D1DblClick() { DBGrid1DblClick(); }
    void Word_SearchChange();
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
    // Enter in the search edit: searches, then the grid takes the focus.
    void Localizar1Click();
    virtual void DBGrid1TitleClick(int column);
    void B_SairClick();
    void B_SairClick2();

protected:
    // The panel's own row of controls, after the search edit.
    QHBoxLayout& linhaPainel() { return *m_panelRow; }
    // Routes the keys above; call after every child exists.
    void instalaTeclado();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* m_panelRow;
};

}

#pragma once

// TF_DetailGrid5: the base of every record window. It owns no query: each entry operation
// hands it the list window's main query (cached updates, the list's update object), which
// it edits in place as MainTable.
//
// Saving (Grava) runs in a transaction of MainTable's database: one the caller holds is
// joined and committed by the save; on any error it is rolled back, the row goes back into
// Edit with what the user typed (the changes applied in the rolled-back transaction count
// as not applied again) and the error is raised. OnCommit(0) after a save and OnCommit(1)
// after a delete run inside that transaction, before the commit.
//
// Read-only view: AlteraRegistro by a user without the update right asks for it; it takes
// effect when the window activates and stays until the next NovoRegistro. It covers every
// editor and every storing action of the window (ui::setReadOnlyMode), and every tool
// button and menu item but "&Sair".
//
// Closing asks IDS_1 (Yes saves, No cancels the cached changes, Cancel keeps the window
// open) when the row holds changes, unless the user may not update.

#include "framework/global_form5.hpp"
#include "platform/ui/modal_result.hpp"

#include <functional>
#include <map>

class QCloseEvent;
class QMenu;

namespace db {
class Query;
}

namespace ui {
class LangContainer;
class DataGrid;
}

namespace framework {

class TF_DetailGrid5 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QWidget* owner = nullptr);
    ~TF_DetailGrid5() override;

    QWidget* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // For descendants' grids; the base binds nothing to them. Given to a grid (addActions),
    // their keys go before the window's menu while the focus is in that grid.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    ui::LangContainer* siLang_F_DetailGrid5;

    db::Query* MainTable = nullptr;
    ui::ModalResult ButtonResult = ui::ModalResult::None;
    QWidget* FirstTabField = nullptr;
    std::function<void(int)> OnCommit;
    std::function<void(int)> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Where descendants put their controls, below the tool bar.
    QVBoxLayout& conteudo() { return *m_layout; }

    // --- entry operations --------------------------------------------------------------
    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    // Asks IDS_0 when Pergunta (the answer goes to Retorno); deletes only when Retorno is Yes.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult& Retorno);
    void ConsultaRegistro(db::Query& MTable);
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    // Writes the focused control's typed text into its field and runs its exit handler once.
    void ExecutaOnExit();
    // The exit handler of a control: the focus moves from it to another control of the
    // window (another window or a pop-up menu taking the keyboard does not count);
    // ExecutaOnExit runs it too.
    void defineOnExit(QWidget& control, std::function<void(QWidget& Sender)> handler);
    // Re-sorts a plain grid's query by the clicked column, as the list window does.
    void CliqueTitulo(ui::DataGrid& grid, int Column);

    bool modoSomenteLeitura() const { return m_somenteLeitura; }

    // --- handlers ----------------------------------------------------------------------
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(AcaoFechar& Action);
    virtual void FormKeyPress(int& Key);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The storing of Grava and ExcluiRegistro: `trabalho`, OnCommit(operacao) and the commit
    // in a transaction of the query's database (one the caller holds is joined and committed);
    // on any error the rollback, then `aoFalhar`, and the error goes on. The cache is cleared
    // only after the commit.
    void efetiva(db::Query& query, int operacao, const std::function<void()>& trabalho,
                 const std::function<void()>& aoFalhar);

private:
    void leDireitos();
    void restauraSomenteLeitura();
    void cancelaLinhaPendente();
    // The modal run of an insert or a change.
    void mostraEditando();
    db::Query& mainTable() const;

    QVBoxLayout* m_layout;
    // The read-only view asked for by AlteraRegistro, applied at the next activation.
    bool SaveObjectsNow = false;
    bool m_somenteLeitura = false;
    // The read-only view takes the show handler away until the next entry operation.
    bool m_semFormShow = false;
    std::map<QWidget*, std::function<void(QWidget&)>> m_onExit;
    QWidget* m_exitSuspenso = nullptr;
};

}

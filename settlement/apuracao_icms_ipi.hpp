#pragma once

// TF_ApuracaoIcmsIPI: the settlement list window that the host opens through
// Ex_F_ApuracaoIcmsIPI. It lists the principal settlement periods of the company chosen in
// cmbEmpresa, newest first, and opens the detail window (F_ApuracaoIcmsIPIDetalhe, created
// once with this window as owner) for every new or changed period. The detail window edits
// this window's MainTable in place, so the new-period rule and every check made before a
// settlement row is saved live here, in MainTable's handlers.
//
// Owns: QryEmpresa (one row per consolidation group of companies the user may see),
// MainTable (cached updates through UPD_MainTable), the detail window.
// States: MainTable holds one company's principal periods; it is reloaded when the company
// box moves to another company, after "&Novo" returns and when B_Localiza is clicked.
// Check refusals show their message and end the save with the silent abort; database errors
// raise to the error window.

#include "framework/entry_grid5.hpp"
#include "platform/db/date_time.hpp"

#include <QPointer>

#include <cstdint>

class QLabel;

namespace ui {
class DBLookupComboBox;
class DataGrid;
}

namespace settlement {

class TF_ApuracaoIcmsIPI : public framework::TF_EntryGrid5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoIcmsIPI(QWidget* owner = nullptr);
    ~TF_ApuracaoIcmsIPI() override;

    QWidget* pnlEmpresa;
    QLabel* lblEmpresa;
    ui::DBLookupComboBox* cmbEmpresa;
    ui::DataGrid* cxGrid1DBTableView1;

    db::Query QryEmpresa;
    db::DataSource DsEmpresa{&QryEmpresa};

    void FormCreate() override;
    void FormShow() override;
    void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void MainTableBeforeOpen(db::Query& DataSet);
    void QryEmpresaAfterScroll(db::Query& DataSet);
    void MainTableNewRecord(db::Query& DataSet);
    void MainTableAfterInsert(db::Query& DataSet);
    void MainTableBeforePost(db::Query& DataSet);
    void MainTableBeforeDelete(db::Query& DataSet);
    void MainTableAfterPost(db::Query& DataSet) override;

    // The start of the month a new period of the company takes: the server's current date
    // when its month is free, else one month after the start of the company's latest row of
    // TIPO 'P' (partials included), not tested again here.
    db::DateTime BuscaPeriodoCadastrar(int vCodigoEmpresa);
    // True when no row of TIPO 'P' of the company, other than vIgnorar and the partial
    // settlements linked to it, shares a day with the calendar month of vData: the period rule
    // of a new row and of a row moved to another month; the database holds the same rule.
    bool VerificaSeDataDisponivel(int vCodigoEmpresa, const db::DateTime& vData, std::int64_t vIgnorar = 0);

private:
    void selecionaEmpresa(int index);
    void mostraEmpresaAtual();
};

// The list window created last; null once that window is freed.
extern QPointer<TF_ApuracaoIcmsIPI> F_ApuracaoIcmsIPI;

}

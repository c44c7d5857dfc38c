#pragma once

// TF_ApuracaoICMSCadHistorico: the adjustment entries of one kind of one tax of one parent
// row (the settlement for ICMS, FEEF and IPI, one state's ICMS-ST or DIFAL/FCP row), with new,
// change and delete through the entry editor TF_ApuracaoICMSInserirCadHistorico, which the
// list makes once and owns.
//
// Storing: the list's main query holds the entries with cached updates; the editor saves an
// entry in one transaction (the record window's save). Deleting an ICMS or FEEF entry deletes
// the principal's copies of it in the same transaction; its documents, their items, its
// additional information and reimbursements go with it by the database's cascades.
// A closed owning settlement refuses new, change and delete.

#include "framework/entry_grid5.hpp"
#include "settlement/ajustes_apuracao.hpp"

#include <QPointer>
#include <QString>

namespace settlement {

class TF_ApuracaoICMSInserirCadHistorico;

class TF_ApuracaoICMSCadHistorico : public framework::TF_EntryGrid5 {
    Q_OBJECT

public:
    // Raises shell::Erro for an empty type or kind, a company or parent key of 0 or less, and a
    // type outside the families; the list is then not made.
    TF_ApuracaoICMSCadHistorico(QWidget* AOwner, const QString& Tipo, const QString& Detalhe, int CodigoEmpresa,
                                int IdApuracao, int Parcial);
    ~TF_ApuracaoICMSCadHistorico() override;

    ui::DataGrid* dbgrid_Pricipal;
    QString vTipo;
    int vParcial = 0;

    const QString& detalhe() const { return vDetalhe; }
    int codigoEmpresa() const { return vCodigoEmpresa; }
    int idApuracao() const { return vIdApuracao; }
    ajustes::Familia familia() const { return m_familia; }
    TF_ApuracaoICMSInserirCadHistorico* editor() const { return m_editor; }

    bool ApuracaoEmAberto();
    void AjustaControlesItemParcial();

    void FormShow() override;
    void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void MainTableAfterOpen(db::Query& DataSet) override;
    void MainTableNewRecord(db::Query& DataSet);
    void MainTableBeforePost(db::Query& DataSet);
    void MainTableBeforeDelete(db::Query& DataSet);

private:
    bool recusaFechada();

    QString vDetalhe;
    int vCodigoEmpresa = 0;
    int vIdApuracao = 0;
    ajustes::Familia m_familia = ajustes::Familia::Icms;
    TF_ApuracaoICMSInserirCadHistorico* m_editor = nullptr;
};

// The list being shown; null when none is.
extern QPointer<TF_ApuracaoICMSCadHistorico> F_ApuracaoICMSCadHistorico;

// Makes the list, shows it modally and frees it (the opener's part).
void abreAjustes(QWidget* owner, const QString& Tipo, const QString& Detalhe, int CodigoEmpresa, int IdApuracao,
                 int Parcial);

}

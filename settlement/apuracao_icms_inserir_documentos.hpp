#pragma once

// TF_ApuracaoICMSInserirDocumentos: one document of an ICMS adjustment entry with the materials
// it concerns, on the entry editor's Q_Documentos.
//
// The document and its items are stored together: the items wait in Q_Itens (cached) and go
// in the document's save transaction; leaving without saving stores neither. The item sum is
// kept in exact decimals and never exceeds the entry's value.

#include "framework/detail_grid5.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"

#include <QPointer>

class QLabel;
class QPushButton;
class QToolButton;

namespace ui {
class DBEdit;
class DBDateEdit;
class DBRadioGroup;
class DBText;
class DataGrid;
}

namespace settlement {

class TF_ApuracaoICMSInserirCadHistorico;

class TF_ApuracaoICMSInserirDocumentos : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoICMSInserirDocumentos(TF_ApuracaoICMSInserirCadHistorico* editor);
    ~TF_ApuracaoICMSInserirDocumentos() override;

    ui::DBEdit* DBEDocumento;
    ui::DBRadioGroup* DBRDG_Tipo;
    QLabel* lblEmitente;
    ui::DBEdit* DBEEmitente;
    QToolButton* B_Emitente;
    ui::DBText* DBTEmitente;
    ui::DBEdit* DBESerie;
    ui::DBEdit* DBESubSerie;
    ui::DBEdit* DBEModelo;
    QToolButton* B_Modelo;
    ui::DBText* DBTModelo;
    ui::DBDateEdit* CXD_Emissao;
    ui::DBEdit* DBEChaveAcesso;
    ui::DataGrid* CXG_Itens;
    QPushButton* B_Add;
    QPushButton* B_Remove;

    db::Query Q_Itens;
    db::UpdateSql UPD_Itens;
    db::DataSource DS_Itens{&Q_Itens};

    void FormShow() override;
    void FormClose(framework::AcaoFechar& Action) override;
    void B_GravaClick() override;
    void B_SairClick() override;

    void HabilitaChaveAcesso(const db::Variant& modelo);
    bool VerificaValorItens();
    void DBRDG_TipoClick();
    void B_EmitenteClick();
    bool DBEEmitenteExit();
    void B_ModeloClick();
    bool DBEModeloExit();
    void B_AddClick();
    void B_RemoveClick();
    // The typed material code of the current item; false when refused.
    bool validaMaterial(const QString& codigo);
    // The typed value of the current item (Enter); false when refused.
    bool validaValor(const QString& valor);
    // The sum of VALOR_AJUSTE over the document's items, exact.
    db::Currency somaItens();

private:
    void Q_DocumentosBeforePost(db::Query& q);
    void reabreItens();
    long long documento() const;

    TF_ApuracaoICMSInserirCadHistorico* m_editor;
};

extern QPointer<TF_ApuracaoICMSInserirDocumentos> F_ApuracaoICMSInserirDocumentos;

}

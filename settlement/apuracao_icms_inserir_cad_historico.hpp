#pragma once

// TF_ApuracaoICMSInserirCadHistorico: one adjustment entry with its history code, observation,
// value and adjustment code and, for ICMS entries, its additional information and documents
// (the dialogs TF_ApuracaoICMSInserirInfoAdicional and TF_ApuracaoICMSInserirDocumentos).
// It edits the list's main query; the record window's save stores the entry in one
// transaction. Entries made by the settlement process (AUTOMATICO 1) and, in a principal's
// list, copies of a partial's entries are only viewed.

#include "framework/detail_grid5.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "settlement/ajustes_apuracao.hpp"

#include <QString>

class QLabel;
class QPushButton;
class QToolButton;

namespace ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataGrid;
class TabPages;
}

namespace settlement {

class TF_ApuracaoICMSInserirCadHistorico : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    TF_ApuracaoICMSInserirCadHistorico(QWidget* AOwner, const QString& Tipo, const QString& Detalhe,
                                       int CodigoEmpresa, int IdApuracao);

    ui::DBEdit* edt_Codigo;
    QToolButton* b_Historico;
    QLabel* lblFundamentacao;
    QLabel* lblSubItem;
    QLabel* txtSubItem;
    ui::DBMemo* memo_Observacao;
    ui::DBEdit* edt_Valor;
    QLabel* lblCodAjuste;
    ui::DBEdit* edtCodAjuste;
    ui::TabPages* PageControl1;
    QWidget* tbsRessarcimento;
    ui::DataGrid* DBGrid1;
    ui::DBEdit* edtIE;
    ui::DBEdit* edtNotaFiscal;
    ui::DBDateEdit* edtDataInicialRessarcimento;
    ui::DBDateEdit* edtDataFinalRessarcimento;
    ui::DBEdit* edtCodigoAutorizacao;
    ui::DBEdit* edtValorRessarcimento;
    QPushButton* B_Adiciona;
    QPushButton* B_GravaRessarcimento;
    QPushButton* B_ExcluiRessarcimento;
    QWidget* tbsAdicional;
    QWidget* tbsDocumentos;
    ui::DataGrid* grdAdicional;
    ui::DataGrid* grdDocumentos;
    QPushButton* B_IncluiAdicional;
    QPushButton* B_AlteraAdicional;
    QPushButton* B_ExcluiAdicional;
    QPushButton* B_IncluiDocumento;
    QPushButton* B_AlteraDocumento;
    QPushButton* B_ExcluiDocumento;

    db::Query Q_Historico;
    db::Query Q_Ressarcimento;
    db::UpdateSql Upd_Ressarcimento;
    db::DataSource DS_Ressarcimento{&Q_Ressarcimento};
    db::Query Q_Documentos;
    db::UpdateSql UPD_Documentos;
    db::DataSource DS_Documentos{&Q_Documentos};
    db::Query Q_Adicional;
    db::UpdateSql UPD_Adicional;
    db::DataSource DS_Adicional{&Q_Adicional};

    // The checks before an entry is posted (the list's BeforePost); a refusal is a silent abort.
    void verificaAntesDeGravar(db::Query& entrada);
    // The code check on leaving the code field; false when the code is not registered.
    bool edt_CodigoExit();
    void b_HistoricoClick();
    bool ItemPermiteDetalhamento();
    // Stores the entry when it is being inserted or edited and puts it back into editing, so
    // that what hangs from it can refer to it.
    void gravaEntradaEmEdicao();
    db::Query& entrada() const;

    // Reimbursement (tab "Ressarcimento"): each row is stored at once by its own buttons.
    void B_AdicionaClick();
    void B_GravaRessarcimentoClick();
    void B_ExcluiRessarcimentoClick();
    QString Tipo_Tabela;
    long long CodSubItem = 0;

    void FormShow() override;
    void FormClose(framework::AcaoFechar& Action) override;

private:
    void abreDetalhes();
    void documentos(int operacao);
    void adicional(int operacao);
    void travaTudo();
    // The grid's columns and the fields of a reimbursement of the table `tipo`.
    void mostraRessarcimento(const QString& tipo, bool editando);
    bool editaIcms() const { return vTipoApuracao.contains(QStringLiteral("ICMS")); }
    bool podeGravar() const;

    QString vDetalhe;
    QString vTipoApuracao;
    char vTipo = 'E';
    int vEstorno = 0;
    int vCodigoEmpresa = 0;
    int vIdApuracao = 0;
    ajustes::Familia m_familia = ajustes::Familia::Icms;
    std::string SQLConsulta;
};

}

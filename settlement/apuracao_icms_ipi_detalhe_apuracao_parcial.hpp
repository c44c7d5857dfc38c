#pragma once

// TF_ApuracaoIcmsIPIDetalheApuracaoParcial: the window in which one partial settlement is
// entered, computed and printed. The settlement window creates it once and opens it through
// the record window's entry operations on its dataset of partials (Q_ApuracaoParcial), which
// is this window's MainTable; the principal is the settlement window's row.
//
// Saving runs the period checks before the post (a refusal shows its message and keeps the
// user's values) and stores the partial's row and its link in one transaction. The
// computation (settlement/apuracao_parcial.hpp) runs in one transaction of its own; the
// payment data it needs are checked after it, and the totals are then stored with the row.
// A second click on "&Apurar" while a computation runs is dropped.

#include "framework/detail_grid5.hpp"
#include "platform/db/date_time.hpp"

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace db {
class Database;
class DataSource;
class Query;
}

namespace ui {
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBText;
class TabPages;
}

namespace settlement {

class GradePaineis;
class TF_ApuracaoIcmsIPIDetalhe;

class TF_ApuracaoIcmsIPIDetalheApuracaoParcial : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoIcmsIPIDetalheApuracaoParcial(TF_ApuracaoIcmsIPIDetalhe& owner);
    ~TF_ApuracaoIcmsIPIDetalheApuracaoParcial() override;

    ui::DBText* dbtxtApuracao;
    ui::DBText* dbtxtApuracaoParcial;
    ui::DBDateEdit* dtpDataInicial;
    ui::DBDateEdit* dtpDataFinal;
    ui::DBText* dbtxtUltimaApuracao;
    ui::DBText* dbtxtDataUltimaApuracao;
    QPushButton* btnApurar;
    QPushButton* btnImprimirApuracao;
    QWidget* Panel12;
    ui::DBLookupComboBox* rcbCodigoObrigacaoIcms;
    ui::DBEdit* dbeCodigoReceita;
    ui::DBDateEdit* ddeDataVencimentoIcms;
    ui::TabPages* cxPageControl1;
    QWidget* tbsICMSST;
    QWidget* tbsDIFAL;
    QWidget* Panel23;
    QWidget* Panel179;
    GradePaineis* dcgICMSST;
    GradePaineis* dcgDIFAL;
    ui::DBComboBox* rcbCodigoObrigacaoSt;
    ui::DBEdit* dbeCodigoReceitaSt;
    ui::DBDateEdit* ddeDataVencimentoST;
    ui::DBComboBox* cmbCodigoObrigadoDIFAL;
    ui::DBEdit* edtCodigoReceitaDIFAL;
    ui::DBDateEdit* edtDataVencimentoDIFAL;

    // "Detalhes" of the adjustment groups: own ICMS, IPI, and the current state row.
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* lblDetalheDebitosST = nullptr;
    QLabel* lblDetalheEstornoCreditoST = nullptr;
    QLabel* lblDetalheCreditosST = nullptr;
    QLabel* lblDetalheEstornoCreditosST = nullptr;
    QLabel* lblDetalheDeducoesST = nullptr;
    QLabel* lblDetalheDebitoDIFAL = nullptr;
    QLabel* lblDetalheEstornoCreditoDIFAL = nullptr;
    QLabel* lblDetalheOutrosCreditosDIFAL = nullptr;
    QLabel* lblDetalheEstornoDebitoDIFAL = nullptr;
    QLabel* lblDetalheDeducoesDIFAL = nullptr;

    db::Query* QryResumo;
    db::DataSource* dsResumo;
    db::Query* Q_ResumoIcmsST;
    db::DataSource* DS_ResumoIcmsST;
    db::Query* Q_ResumoDIFAL;
    db::DataSource* DS_ResumoDIFAL;
    db::Query* Q_TabelaObrigacaoIcms;
    db::DataSource* DS_TabelaObrigacaoIcms;

    void FormShow() override;
    void B_GravaClick() override;
    void btnApurarClick();
    void btnImprimirApuracaoClick();
    void AtualizaResumosParcial();
    // With `ativa` true, enables the nine payment controls (own ICMS, ICMS-ST, DIFAL); with
    // false it changes nothing.
    void AtivaDesativaCampos(const QString& Tipo, bool ativa);
    // Fills an obligation box from Q_TabelaObrigacaoIcms once (a box with items is left alone).
    void AtualizaListTabelaObrigacaoParcial(ui::DBComboBox& combo);
    // The adjustment entries of one group (Detalhe) of one tax (Tipo) of the partial, or of
    // the current state row for "ST" and "DIFAL", with the partial saved first.
    void abreDetalheAjuste(const QString& Detalhe, const QString& Tipo);
    // The record window's save with the principal saved first (its own save, its own
    // transaction) and the partial back into editing afterwards.
    void gravaParcial();

    // The checks of the partial's period and its totals from the summary (BeforePost).
    void Q_ApuracaoParcialBeforePost(db::Query& parcial);

private:
    db::Query& parcial() const;
    db::Query& principal() const;
    db::Database& base() const;
    void abreResumo();
    void copiaTotais(db::Query& parcial);
    void criaPaginasEstados();
    void ligaDetalhes();

    TF_ApuracaoIcmsIPIDetalhe& m_detalhe;
    std::vector<std::unique_ptr<db::Query>> m_consultas;
    std::vector<std::unique_ptr<db::DataSource>> m_fontes;
    bool m_apurando = false;
};

}

#pragma once

// TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito: sets the chosen presumed-credit
// columns on every invoice item the settlement window listed under scratch-list key 99 (the
// session's own marks), through the database routine, in one transaction; then the window's
// marked rows show the stored values and are unmarked. Every value is bound, the rate as an
// exact decimal.

#include "framework/detail_grid5.hpp"

#include <QPointer>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace framework {
class TNumEdit;
}

namespace settlement {

class TF_ApuracaoIcmsIPIDetalhe;

class TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(TF_ApuracaoIcmsIPIDetalhe* janela);

    QCheckBox* ckbCodAjusteDocFiscal;
    QLineEdit* Edt_CodigoAjuste;
    QCheckBox* ckbCodAjusteApuracaoICMS;
    QLineEdit* Edt_CodigoAjusteApuracao;
    QCheckBox* ckbHistorico;
    framework::TNumEdit* Edt_Historico;
    QToolButton* Spb_Historico;
    QLabel* Lbl_Historico;
    QCheckBox* ckbAliquota;
    framework::TNumEdit* Edt_Aliquota;
    QCheckBox* ckbAtualizaBaseCalculo;

    QString V_TipoNota;

    void FormShow() override;
    void FormClose(framework::AcaoFechar& Action) override;
    void B_GravaClick() override;
    void ckbAliquotaClick();
    bool Edt_HistoricoExit();
    void Spb_HistoricoClick();

private:
    void AlteraCreditoPresumidoItens(const QString& tipo);
    bool confirmaLimpar(QCheckBox* caixa, bool vazio, const char* coluna);

    TF_ApuracaoIcmsIPIDetalhe* m_janela;
};

extern QPointer<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito>
    F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito;

}

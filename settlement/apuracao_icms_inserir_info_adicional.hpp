#pragma once

// TF_ApuracaoICMSInserirInfoAdicional: one row of additional information of an ICMS adjustment
// entry (collection document or legal process), on the entry editor's Q_Adicional.

#include "framework/detail_grid5.hpp"

#include <QPointer>

namespace ui {
class DBEdit;
class DBMemo;
class DBComboBox;
}

namespace settlement {

class TF_ApuracaoICMSInserirCadHistorico;

class TF_ApuracaoICMSInserirInfoAdicional : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_ApuracaoICMSInserirInfoAdicional(TF_ApuracaoICMSInserirCadHistorico* editor);

    ui::DBEdit* DBEDocArrecadacao;
    ui::DBEdit* DBENumeroProcesso;
    ui::DBComboBox* RxDBCOrigem;
    ui::DBMemo* DBMDesc;
    ui::DBMemo* DBMComplementar;

    void B_GravaClick() override;

private:
    TF_ApuracaoICMSInserirCadHistorico* m_editor;
};

extern QPointer<TF_ApuracaoICMSInserirInfoAdicional> F_ApuracaoICMSInserirInfoAdicional;

}

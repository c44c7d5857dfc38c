#pragma once

// TF_ProcessarContabilizacaoInconsistencia: the list of the inconsistencies that a failed
// accounting posting recorded (the error window's "CTB_ONLINE" path), with a printed listing.
// Created for one error and freed after it (global F_ProcessarContabilizacaoInconsistencia).
//
// FIXME: a plain form with a table filled from Q_Inconsistencia and a painted A4 listing. It
// moves onto the framework's single-form base window, its data-aware grid (with the footer
// count "Total:") and the banded report engine when those exist.

#include "platform/ui/form.hpp"
#include "shell/data_base.hpp"
#include "shell/inconsistencia_relatorio.hpp"

#include <QPointer>

#include <string>

class QLabel;
class QTableWidget;
class QToolBar;
class QToolButton;

namespace shell {

class TF_ProcessarContabilizacaoInconsistencia : public ui::Form {
    Q_OBJECT

public:
    // Runs FormCreate.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);

    // Every row of telva_fis.inconsistencia_contabilizacao with the first 250 characters of
    // its description as DESCRICAO, by DATA and ESPECIE. The table shows it after each open.
    ConsultaDataBase Q_Inconsistencia;

    QToolBar* ToolBar1;
    QToolButton* B_Imprime;
    QTableWidget* cxGrid1;
    QLabel* cxGrid1Total;
    RelatorioInconsistencias Relatorio;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    // The current company's name and "<server date> a <server date>".
    void FormCreate();
    // The printer dialog (A4), then the listing of every row; nothing when cancelled.
    void B_ImprimeClick();
    void RelatorioBeforePrint();

private:
    void Q_InconsistenciaAfterOpen();
};

extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

}

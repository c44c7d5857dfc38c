#pragma once

// TF_ProcessarContabilizacaoInconsistencia: the list of the inconsistencies that a failed
// accounting posting recorded (the error window's "CTB_ONLINE" path), with a printed listing.
// Created for one error and freed after it (global F_ProcessarContabilizacaoInconsistencia).
//
// The error window that opens it lives in the shell, below the framework's base windows, so
// this window is a plain form with the same parts: tool bar, data-aware grid with the footer
// count, and the banded report.

#include "platform/db/data_source.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/form.hpp"
#include "shell/data_base.hpp"
#include "shell/inconsistencia_relatorio.hpp"

#include <QPointer>

#include <string>

class QAction;
class QToolBar;
class QToolButton;

namespace shell {

class TF_ProcessarContabilizacaoInconsistencia : public ui::Form {
    Q_OBJECT

public:
    // Runs FormCreate.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);

    // Every row of telva_fis.inconsistencia_contabilizacao with the first 250 characters of
    // its description as DESCRICAO, by DATA and ESPECIE; the grid shows it.
    ConsultaDataBase Q_Inconsistencia;
    db::DataSource DS_Inconsistencia;
    // The report's pipeline: the same rows, read again when printing.
    ConsultaDataBase Q_Relatorio;

    QToolBar* ToolBar1;
    QToolButton* B_Imprime;
    QToolButton* B_Sair;
    QAction* Sair1;  // Esc
    ui::DataGrid* cxGrid1;
    RelatorioInconsistencias Relatorio;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    // The current company's name and "<server date> a <server date>".
    void FormCreate();
    // The printer dialog (A4), then the report of every row; nothing when cancelled.
    void B_ImprimeClick();
    void RelatorioBeforePrint();
    void B_SairClick();
};

extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

}

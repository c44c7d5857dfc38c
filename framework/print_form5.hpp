#pragma once

// TF_Print_Form5: the base of every report window and file writer. "&Visualiza" and
// "&Imprime" run the descendant's handlers (B_VisualizaClick, B_ImprimeClick) through a
// guard: while either runs, a click on either is dropped silently, also when the handler
// lets the event loop run (a file writer does, for minutes). The flag is reset however the
// handler ends; its error then reaches the error window.
//
// Also for descendants: a report preview, and exports of a query to a spreadsheet (XLSX, or
// XLS when the path ends with ".xls") and of a report to PDF. The spreadsheet is opened with
// the desktop's program for it.

#include "framework/global_form5.hpp"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace db {
class Query;
}

namespace report {
class Report;
}

namespace ui {
class LangContainer;
}

namespace framework {

class TF_Print_Form5 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_Print_Form5(QWidget* owner = nullptr);
    ~TF_Print_Form5() override;

    QWidget* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;
    ui::LangContainer* siLang_F_Print_Form5;
    // The printer that B_ConfiguraClick sets up.
    std::unique_ptr<QPrinter> PrintDialog1;

    db::Query* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // Where descendants put their controls, below the tool bar.
    QVBoxLayout& conteudo() { return *m_layout; }

    // Whether a guarded handler is running now.
    bool botaoClicado() const { return BotaoClicado; }

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormKeyPress(int& Key);
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    virtual void B_SairClick();
    void B_ConfiguraClick(QObject* Sender);
    void ToolButton6Click(QObject* Sender);

    void Preview(QObject* Sender, report::Report& Report);
    void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    void exportar_excel2(db::Query& Q_Registro, const QString& caminho);
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    void exportar_relatorio(db::Query& Q_Registro, report::Report& ppRelatorio,
                            int NumeroTotalColunas);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ExecutaVisualizaFilho(QObject* Sender);
    void ExecutaImprimeFilho(QObject* Sender);
    void executaGuardado(const std::function<void(QObject*)>& handler, QObject* Sender);

    QVBoxLayout* m_layout;
    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;
    bool BotaoClicado = false;
};

}

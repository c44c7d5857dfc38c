#pragma once

// The EFD ICMS/IPI writers of layouts 002 to 004: TF_ExportacaoEFD202 ("002"),
// TF_ExportacaoEFD ("003") and TF_ExportacaoEFD203 ("004"). Unlike the later layouts' windows
// they show the companies (a memo, one code per line, with a search), the period and the path
// of the file as inputs; the settlement fills and locks them (GerenciarExportacaoEFD) and shows
// the window modally. The option panel and the block H inventory editor are those of the later
// layouts (TF_ExportacaoEFDOpcoes), without the account, the valuation and the item filter,
// which these layouts do not have. "&Gerar Arquivo" runs the layout's writer
// (layout_002_004_run.hpp) through the print window's guard; the window may run several times
// while open.

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include <QPointer>

#include <string>

class QPlainTextEdit;

namespace efd {

class TF_ExportacaoEFD002_004 : public TF_ExportacaoEFDOpcoes {
    Q_OBJECT

public:
    // The companies of the file, one code per line; read by the run.
    QPlainTextEdit* MemoEmpresa;
    QToolButton* b_empresa;
    CampoData* Edit_Data_Inicial;
    CampoData* Edit_Data_Final;
    QLineEdit* Edit1;
    QToolButton* SpeedButton2;

    // The settlement's entry: the company as a line of the memo, the period (and the base
    // date), the path as given; the inputs locked; the window shown modally until it closes.
    void GerenciarExportacaoEFD(int CodigoEmpresa, const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                const QString& caminhoArquivo);

    void FormShow() override;
    // Block H on: the base date from the last day, the editor box enabled (not ticked); off:
    // the editor closed and unticked, the base date cleared.
    void CheckBox2Click() override;
    // Leaving the base date changes nothing here.
    void cxdDataBaseExit() override;
    // The editor box opens the group; "&Gerar Arquivo" waits until the group's inventory (the
    // selection in 002) is loaded. Closed, the file can be generated at once.
    void chkRegistroH010Click() override;
    void ajustaTela(bool expandir) override;
    // Layout 002's loaded item selection for block H; none in the other layouts.
    virtual db::Query* selecaoDoInventario() { return nullptr; }
    // The companies the user may use; the chosen one is added as a further line of the memo.
    void b_empresaClick();
    // The save dialog, proposing "EFD-" + the month of the first day + ".txt".
    void SpeedButton2Click();
    // The base date follows the last day while it can be typed.
    void Edit_Data_FinalExit();

    // These layouts have no D197 register.
    void Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195, db::Params& Q_RegistroD197) const override;

    // The run of the layout (layout_002_004_run.hpp).
    void executaGeracao() override;

    const std::string& leiaute() const { return m_leiaute; }

protected:
    TF_ExportacaoEFD002_004(QWidget* AOwner, const QString& formName, const QString& caption, std::string leiaute);

protected:
    // The options of the group: 003 and 004 the inclusion option, 002 the initial selection.
    virtual QWidget* opcaoDoGrupo() const;

private:
    // Unlocks (true) or locks the company, period and path inputs.
    void HabilitarCampos(bool enable);
    void montaEntradas();

    std::string m_leiaute;
};

// Layout "004".
class TF_ExportacaoEFD203 : public TF_ExportacaoEFD002_004 {
public:
    explicit TF_ExportacaoEFD203(QWidget* AOwner);
};

// Layout "003": its inventory names every product as "P" and its code and every material as
// "M" and its code, whatever the material's type.
class TF_ExportacaoEFD : public TF_ExportacaoEFD002_004 {
public:
    explicit TF_ExportacaoEFD(QWidget* AOwner);

    QString pesquisaItens() const override;
    // By the code's first letter: "P" a product, any other a material.
    bool itemDoCodigo(const QString& codigo, ItemInventario& item) const override;
};

// Layout "002": in place of the inventory editor, a grid of the items of the inventory of the
// system in which the user selects those of H010. The grid reads the company's items as it
// shows them; the selection lives only in the query's marks, kept by row over every row of the
// query (never written to the database), and serves one run.
class TF_ExportacaoEFD202 : public TF_ExportacaoEFD002_004 {
    Q_OBJECT

public:
    explicit TF_ExportacaoEFD202(QWidget* AOwner);

    // "Opção de Inclusão": 0 "Marcar Todos", 1 "Desmarcar Todos", the state the load gives
    // every row.
    GrupoOpcoes* cxRadioGroup2;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    shell::ConsultaDataBase Q_RegistroH005_H010;
    db::UpdateSql Upd_RegistroH005_H010;
    db::DataSource DS_RegistroH005_H010{&Q_RegistroH005_H010};

    // Loads the inventory of the system at the base date with every row selected or none.
    void SpeedButton1Click() override;
    // Over every row the title filters leave, fetched or not.
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

    db::Query* selecaoDoInventario() override { return &Q_RegistroH005_H010; }

protected:
    QWidget* opcaoDoGrupo() const override;

private:
    void montaSelecao();
    bool selecaoComLinhas();
};

// The writer windows of the generation running now; null between generations.
extern QPointer<TF_ExportacaoEFD203> F_ExportacaoEFD203;
extern QPointer<TF_ExportacaoEFD> F_ExportacaoEFD;
extern QPointer<TF_ExportacaoEFD202> F_ExportacaoEFD202;

}

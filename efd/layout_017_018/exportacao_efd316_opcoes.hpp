#pragma once

// TF_ExportacaoEFDOpcoes: what the EFD writer windows of layouts 017 and 018 share - the
// values the settlement hands over, the option panel (purpose of the file, block H with its
// inventory options, accounting account, price table), its handlers, and the before-open
// hooks of the register tree's queries. A layout's window adds its caption, its D197 hook
// where it passes other columns, and its run.
//
// States of the panel:
//   block H off                 no inventory; base date, account and inventory options
//                               disabled, grid hidden (the start)
//   block H on, editing         chkRegistroH010 ticked, grid shown, SpeedButton1 enabled
//   block H on, refused         the base date is on or after the block K validity date:
//                               chkRegistroH010 unticked and disabled, grid shown read-only
// Checks that refuse (account, price table) tell the user, clear the edit and keep the
// focus there. Database errors of the handlers reach the error window.
//
// FIXME: the item search of the grid's code column (button, F3, the lookup of a typed code)
// is still to come; a typed code keeps the description and unit it has.

#include "efd/engine/sql_source.hpp"
#include "framework/print_form5.hpp"
#include "shell/data_base.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/param.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/db/result_row.hpp"
#include "platform/db/variant.hpp"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ui {
class DataGrid;
class PopupMenu;
}

namespace efd {

struct ItemInventario;
struct ParametrosInventario;
class CampoData;
class GrupoOpcoes;

class TF_ExportacaoEFDOpcoes : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    // Keeps the values; the account, when not null, is shown with its description.
    TF_ExportacaoEFDOpcoes(QWidget* AOwner, const QString& formName, const QString& caption,
                           int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                           const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                           const QString& caminhoArquivo, const db::Variant& contaContabil);
    ~TF_ExportacaoEFDOpcoes() override;

    // --- what the settlement hands over, read by the run -----------------------------------
    int v_CodigoEmpresa = 0;
    int v_idApuracaoIcms = 0;
    db::DateTime v_DataInicial;
    db::DateTime v_DataFinal;
    QString v_caminhoArquivo;  // trimmed
    // Kept for the caller; the file does not depend on it.
    int v_geraBloco1010 = 0;
    // CODIGO_CONTA_CONTABIL of the inventory's account, or null.
    db::Variant vconta_contabil = db::Variant::null();
    // SEQUENCIAL_TABELA_PRECO of the valuation's price table.
    double nSeq_TabelaPreco = 0;
    // The layout's lookup of the queries of a stored inventory (Q_Inventario and its delete,
    // Q_ApagaInventarioEFD), and the layout code they are asked for; none: layout 018's own.
    std::optional<engine::SqlSource> consultasInventario;
    std::string leiauteInventario;
    // Working value of the state-registration staging of the run.
    QString v_inscricao_estadual;
    // Whether a run of this window completed its file: the settlement stamps the period
    // (USUARIO_GERACAO_EFD, DATA_GERACAO_EFD) only then, not when the window merely closed.
    bool arquivoGerado = false;

    // The block K validity date of the company selected in the settlement list, read at each
    // use (the user may pick another company meanwhile). The settlement window that opens
    // the writer sets it; unset, or the zero DateTime, means no date.
    std::function<db::DateTime()> DataVigenciaBlocoK;

    // --- option panel ----------------------------------------------------------------------
    QCheckBox* CheckBox2;
    QLabel* lblDataBase;
    CampoData* cxdDataBase;
    QLabel* lblConta;
    QLineEdit* DBEdtConta;
    QToolButton* b_conta_contabil;
    QLabel* lblContaContabil;
    QCheckBox* chkRegistroH010;
    QToolButton* SpeedButton1;
    QCheckBox* chkItensInativos;
    QLabel* lblValorUnitario;
    GrupoOpcoes* cxRadioGroup2ValorUnitario;
    QLabel* lblTabelaPreco;
    QLineEdit* Ed_TabelaPreco;
    QToolButton* Btn_TabelaPreco;
    QLabel* L_DescricaoTabela;
    QLabel* lblOpcaoInclusao;
    GrupoOpcoes* cxRadioGroup3;
    GrupoOpcoes* cxRadioGroup1;

    // --- inventory grid --------------------------------------------------------------------
    QGroupBox* GroupBox1;
    ui::DataGrid* cxGrid1;
    QToolButton* b_AdicionaProduto;
    QToolButton* b_ExcluiProduto;
    ui::PopupMenu* PopupMenu1;
    // The stored inventory of the base date, with cached updates written at each post and
    // delete through Upd_InventarioEFD.
    shell::ConsultaDataBase Q_InventarioEFD;
    db::UpdateSql Upd_InventarioEFD;
    db::DataSource DS_InventarioEFD{&Q_InventarioEFD};

    // --- handlers --------------------------------------------------------------------------
    void FormShow() override;
    // "&Gerar Arquivo": no run when the click took the focus from an edit whose check refused
    // its value; otherwise the print window's step, then the layout's run.
    void B_ImprimeClick(QObject* Sender) override;
    // Writes the file of the period to v_caminhoArquivo with the options of the panel: returns
    // when the file is complete there; a failure leaves no file at the path and is raised after
    // "Erro ao tentar gerar o arquivo!".
    virtual void executaGeracao() = 0;
    // A layout may set the base date its own way, or not react to leaving it.
    virtual void CheckBox2Click();
    virtual void cxdDataBaseExit();
    // A layout may size the window and the file button its own way around the editor.
    virtual void chkRegistroH010Click();
    void b_conta_contabilClick();
    void DBEdtContaKeyDown(int Key);
    void DBEdtContaExit();
    void Btn_TabelaPrecoClick();
    void Ed_TabelaPrecoKeyDown(int Key);
    void Ed_TabelaPrecoExit();
    void cxRadioGroup2ValorUnitarioClick();
    void cxRadioGroup3Click();
    // Loads the inventory by the inclusion option, after its question: the values of the
    // system stored in place of the inventory of the base date, the stored one kept (the
    // system's when none is stored), or an empty one. A layout may load something else.
    virtual void SpeedButton1Click();
    // Inventory grid: a new row (its key, company and dates filled), the selected row deleted
    // after "Deseja excluir registro?"; the pop-up items run the buttons.
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void Adiciona3Click();
    void Exclui3Click();
    // The item code of a row: its button (or F3) searches the items and puts the chosen code
    // into the row; a code set or typed while the row is edited brings the item's description
    // and unit (both cleared for a code that names no item).
    void cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    void cxGrid1DBTableView1COD_ITEMPropertiesValidate();
    // Shows (true) or hides the inventory grid and sizes the window for it.
    virtual void ajustaTela(bool expandir);
    // The items an inventory row can name: the text of the search dialog ("Código" first,
    // "Descrição" second) and the item of a code. A layout may code its items its own way.
    virtual QString pesquisaItens() const;
    // False when no item has that code.
    virtual bool itemDoCodigo(const QString& codigo, ItemInventario& item) const;

    // --- before-open hooks of the register tree's queries ----------------------------------
    // Each child hook gives the child statement its parameters from the current parent row.
    // 1110 of the current 1105 row: CODIGO_PRODUTO, ID_CONTAINER, ID_APURACAO_ICMS from
    // COD_ITEM, ID_CONTAINER, ID_APURACAO_ICMS.
    void Q_Registro1110BeforeOpen(const db::ResultRow& Q_Registro1105, db::Params& Q_Registro1110) const;
    // D197 of the current D195 row: its ID_NOTA_FISCAL; a layout may pass other columns.
    virtual void Q_RegistroD197BeforeOpen(const db::ResultRow& Q_RegistroD195,
                                          db::Params& Q_RegistroD197) const;
    // The block K queries before they are prepared: their optional blocks "CRITERIO-A" to
    // "CRITERIO-J" switched by TIPO_DOC_BLOCO_K of the 0000 row (null reads as 0). They
    // return the SQL text to prepare.
    std::string Q_RegistroK230BeforeOpen(std::string sql, const db::Variant& tipo_doc_bloco_k) const;
    std::string Q_RegistroK260BeforeOpen(std::string sql, const db::Variant& tipo_doc_bloco_k) const;
    std::string Q_RegistroK290BeforeOpen(std::string sql, const db::Variant& tipo_doc_bloco_k) const;
    std::string Q_RegistroK291BeforeOpen(std::string sql, const db::Variant& tipo_doc_bloco_k) const;

    // Whether the run, with the inventory valued by a price table, takes the table of the
    // price-table edit: it clears the one chosen before and resolves the edit's number again.
    // A layout may take the table as chosen, without resolving a number left unconfirmed.
    virtual bool resolveTabelaPrecoNaGeracao() const { return true; }

protected:
    // The description of an account key, shown under the account edit, when it exists.
    void mostraConta(const db::Variant& codigoContaContabil);
    // The inventory may not be edited, only shown (block H on): here, the base date is on or
    // after the block K validity date; a layout may have its own rule.
    virtual bool edicaoRecusada() const;
    // The company that the audit row of an inventory load names: the connection's current
    // company; a layout may name the window's own.
    virtual std::string empresaDaAuditoria() const;

private:
    void montaPainel();
    void montaGrade();
    void ligaHandlers();
    void reabreInventario();
    void ligaInventario();
    // The inventory's company, period, base date and valuation as the panel holds them.
    ParametrosInventario parametrosInventario() const;
    void grade(bool editavel);
};

}

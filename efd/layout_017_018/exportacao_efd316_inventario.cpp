// Loading the inventory of block H with SpeedButton1: the question of the inclusion option,
// the audit row, and the stored inventory (inventario_efd.hpp).

#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include "efd/layout_017_018/exportacao_efd316_consultas.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/inventario_efd.hpp"
#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/popup_menu.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/audit_log.hpp"
#include "shell/company.hpp"
#include "shell/lookup.hpp"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace efd {

namespace {

// One entry for each button of cxRadioGroup3, in the same order. texto is the question shown;
// opcao ends the audit text, and its leading space separates it from the base date.
struct Pergunta {
    const char* texto;
    const char* opcao;
};

// The question and the audit text of each inclusion option, by its index.
constexpr Pergunta Perguntas[] = {
    {"A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento feito para esta Empresa e "
     "Período, com os Valores do Sistema. Deseja Continuar?",
     " Opção de Inclusão: Valores do Sistema"},
    {"A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito para esta Empresa e "
     "Período. Deseja Continuar?",
     " Opção de Inclusão: Último Processamento"},
    {"A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta Empresa e "
     "Período. Deseja Continuar?",
     " Opção de Inclusão: Vazio"},
};

// Looks the database up at each call and raises an error when none has that name, so callers get a
// reference they need not test.
db::Database& baseDeDados()
{
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("EFD: no database named Data_Base");
    return *database;
}

}

std::string TF_ExportacaoEFDOpcoes::empresaDaAuditoria() const
{
    const db::Variant empresa = shell::EmpresaAtual();
    // A null company leaves the name empty in the audit text instead of converting the null.
    return empresa.isNull() ? std::string() : empresa.toString();
}

// Copies the panel's values at the moment of the call. A base date box that is empty or partly
// typed arrives here as the zero DateTime.
ParametrosInventario TF_ExportacaoEFDOpcoes::parametrosInventario() const
{
    ParametrosInventario p;
    p.codigoEmpresa = v_CodigoEmpresa;
    p.dataInicial = v_DataInicial;
    p.dataFinal = v_DataFinal;
    p.dataBase = cxdDataBase->data();
    // The button index itself is the valuation code: 0 product cost, 1 weighted average cost, 2
    // price table, 3 last entry.
    p.custo = cxRadioGroup2ValorUnitario->itemIndex();
    // The key is held as a double; the cast drops any fraction.
    p.sequencialTabelaPreco = static_cast<long long>(nSeq_TabelaPreco);
    p.situacao = chkItensInativos->isChecked() ? "B" : "T";
    p.consultas = consultasInventario;
    p.leiaute = leiauteInventario;
    return p;
}

// Locks the base date, asks, records the audit row, stores the inventory and shows it, in that
// order. With the date locked first, the audit text, the load and the grid refer to the same one.
// Answering No aborts before the audit row and the inventory are touched; the date stays locked
// and B_Imprime enabled.
void TF_ExportacaoEFDOpcoes::SpeedButton1Click()
{
    cxdDataBase->setEnabled(false);
    pintaCampo(*cxdDataBase, CorCampo::Menu);
    B_Imprime->setEnabled(true);
    // No choice (-1) counts as 0, and the bounds keep the index inside Perguntas. The cast below
    // relies on OpcaoInclusao having its values in the order of the buttons.
    const int indice = std::clamp(cxRadioGroup3->itemIndex(), 0, 2);
    const OpcaoInclusao opcao = static_cast<OpcaoInclusao>(indice);
    if (ui::dialogs().messageDlg(QString::fromUtf8(Perguntas[indice].texto), ui::MessageKind::Confirmation,
                                 ui::MessageButton::Yes | ui::MessageButton::No)
        != ui::ModalResult::Yes)
        ui::abort();
    shell::LogAuditoriaHabilitado = true;
    // Comes after the Yes and before any change to the inventory, so a load that fails later has
    // already been recorded.
    shell::GravaLogAuditoria(" Empresa: " + empresaDaAuditoria() + " Período: "
                                 + db::formatDateTime("dd/mm/yyyy", v_DataInicial) + " a "
                                 + db::formatDateTime("dd/mm/yyyy", v_DataFinal) + " Data Base: "
                                 + cxdDataBase->text().toStdString() + Perguntas[indice].opcao,
                             "Insert", "F_ExportacaoEFD");
    db::Database& database = baseDeDados();
    // The count below is queried only for "Último Processamento", thanks to the short circuit.
    // With 12 rows stored nothing is written; with 0 the values of the system are stored. "Vazio"
    // passes its own option on.
    const ParametrosInventario parametros = parametrosInventario();
    // "Último Processamento" keeps what is stored; with nothing stored for the base date it
    // takes the values of the system.
    if (opcao != OpcaoInclusao::UltimoProcessamento || itensGuardados(database, parametros) == 0)
        gravaInventario(database, parametros, opcao == OpcaoInclusao::Vazio ? OpcaoInclusao::Vazio
                                                                            : OpcaoInclusao::ValoresDoSistema);
    // Reopened after the write, so the grid reads what is now stored; the row buttons are enabled
    // only after that.
    reabreInventario();
    b_AdicionaProduto->setEnabled(true);
    b_ExcluiProduto->setEnabled(true);
    B_Imprime->setEnabled(true);
}

}

namespace efd {

// The constructor calls this before it sets the company and the period. That works because the
// hooks capture the window and read its members when they run, not when they are bound.
void TF_ExportacaoEFDOpcoes::ligaInventario()
{
    Q_InventarioEFD.setCachedUpdates(true);
    // A company's whole stock: read as the grid shows it, its total summed by the server.
    Q_InventarioEFD.setFetchRows(ui::GridFetchRows);
    Q_InventarioEFD.setKeyField("id_inventario_efd");
    Upd_InventarioEFD.modifySql().setText(sqlInventario("Upd_InventarioEFD_Modifica"));
    Upd_InventarioEFD.insertSql().setText(sqlInventario("Upd_InventarioEFD_Inclui"));
    Upd_InventarioEFD.deleteSql().setText(sqlInventario("Upd_InventarioEFD_Exclui"));
    Q_InventarioEFD.setUpdateObject(&Upd_InventarioEFD);
    // Fills the columns that tie a new row to the inventory on screen. The key is drawn when the
    // row is inserted, not when it is posted, and the dates go in without their time of day.
    Q_InventarioEFD.afterInsert = [this](db::Query& q) {
        q.fieldByName("id_inventario_efd").setAsLargeInt(
            static_cast<std::int64_t>(shell::ProximoSequencial("TELVA_FIS.sq_inventario_efd")));
        q.fieldByName("empresa").setAsString(std::to_string(v_CodigoEmpresa));
        q.fieldByName("data_inicial").setValue(db::Variant(v_DataInicial.datePart()));
        q.fieldByName("data_final").setValue(db::Variant(v_DataFinal.datePart()));
        q.fieldByName("data_base").setValue(db::Variant(cxdDataBase->data().datePart()));
    };
    // Every posted or deleted row is written at once.
    const auto grava = [](db::Query& q) {
        q.applyUpdates();
        q.commitUpdates();
    };
    Q_InventarioEFD.afterPost = grava;
    Q_InventarioEFD.afterDelete = grava;
    Q_InventarioEFD.afterOpen = [this](db::Query& q) {
        // The handler writes DESCRICAO and UNID but not COD_ITEM, so it does not set itself off
        // again.
        q.fieldByName("COD_ITEM").onChange = [this](db::Field&) { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); };
    };
    connect(cxGrid1, &ui::DataGrid::buttonClicked, this, [this](int column) {
        // Compared by field name, so the grid's columns can change places without touching this.
        if (cxGrid1->dataModel().column(column).fieldName == "COD_ITEM")
            cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    });
    connect(b_AdicionaProduto, &QToolButton::clicked, this, ui::guard([this] { b_AdicionaProdutoClick(); }));
    connect(b_ExcluiProduto, &QToolButton::clicked, this, ui::guard([this] { b_ExcluiProdutoClick(); }));
    connect(PopupMenu1->item("Adiciona3"), &QAction::triggered, this, ui::guard([this] { Adiciona3Click(); }));
    connect(PopupMenu1->item("Exclui3"), &QAction::triggered, this, ui::guard([this] { Exclui3Click(); }));
}

void TF_ExportacaoEFDOpcoes::b_AdicionaProdutoClick()
{
    // A row can only be appended to an open query; the afterInsert hook then fills its key,
    // company and dates.
    if (!Q_InventarioEFD.active())
        reabreInventario();
    Q_InventarioEFD.append();
    cxGrid1->setFocus();
}

void TF_ExportacaoEFDOpcoes::b_ExcluiProdutoClick()
{
    // Tested before the question, so the user is not asked about a row that does not exist.
    if (!Q_InventarioEFD.active() || Q_InventarioEFD.isEmpty())
        return;
    // After a Yes, the afterDelete hook writes the deletion straight away; there is no later save
    // step at which to give it up.
    if (ui::dialogs().messageDlg(QStringLiteral("Deseja excluir registro?"), ui::MessageKind::Confirmation,
                                 ui::MessageButton::Yes | ui::MessageButton::No)
        == ui::ModalResult::Yes)
        Q_InventarioEFD.deleteRecord();
}

void TF_ExportacaoEFDOpcoes::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    if (!Q_InventarioEFD.active() || cxGrid1->isReadOnly())
        return;
    if (!framework::F_PesquisaGlobal5)
        throw std::logic_error("F_PesquisaGlobal5 não foi criado");
    const db::Variant escolhido =
        framework::F_PesquisaGlobal5->Open(pesquisaItens(), 1, 2, 3, framework::pgWordSearch, {});
    // Null means that nothing was chosen: the row keeps its code and its state.
    if (escolhido.isNull())
        return;
    // A row already being inserted or edited stays as it is. Editing has to start before the code
    // is set, because the validation ignores a change made outside it.
    if (!Q_InventarioEFD.editing())
        Q_InventarioEFD.edit();
    Q_InventarioEFD.fieldByName("COD_ITEM").setAsString(escolhido.toString());
}

void TF_ExportacaoEFDOpcoes::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    if (!Q_InventarioEFD.editing())
        return;
    ItemInventario item;
    const bool achado = itemDoCodigo(QString::fromStdString(Q_InventarioEFD.fieldByName("COD_ITEM").asString()), item);
    // Both fields are written in either case, so a code that names no item does not keep the
    // description and unit of the one before.
    Q_InventarioEFD.fieldByName("DESCRICAO").setAsString(achado ? item.descricao.toStdString() : std::string());
    Q_InventarioEFD.fieldByName("UNID").setAsString(achado ? item.unidade.toStdString() : std::string());
}

QString TF_ExportacaoEFDOpcoes::pesquisaItens() const
{
    return pesquisaItensInventario();
}

// item is written only on a match; on false the caller's value is left untouched.
bool TF_ExportacaoEFDOpcoes::itemDoCodigo(const QString& codigo, ItemInventario& item) const
{
    const auto achado = itemInventario(codigo);
    if (achado)
        item = *achado;
    return achado.has_value();
}

void TF_ExportacaoEFDOpcoes::Adiciona3Click()
{
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFDOpcoes::Exclui3Click()
{
    // isVisible() is also false while a parent widget is hidden, so the menu item does nothing
    // then.
    if (b_ExcluiProduto->isVisible())
        b_ExcluiProdutoClick();
}

}

/*
 * Runs a modal list over one query whose rows are shared with the entry editor. The type text
 * picks a tax family, and the family picks the query, the update statements and the key names; the
 * detail text picks the class values that filter the rows. New, change and delete first ask
 * whether the settlement is open, then hand the query to the editor. The query's own events come
 * back here to fill keys, run the editor's checks before a post and remove copies before a delete.
 * Moving between rows switches the controls on or off.
 */
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "platform/ui/abort.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/message_box_flags.hpp"
#include "shell/controls.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"
#include "shell/module_error.hpp"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace settlement {

// The editor also reads this pointer: its FormShow looks at vParcial here to decide whether a
// copied entry may be changed.
QPointer<TF_ApuracaoICMSCadHistorico> F_ApuracaoICMSCadHistorico;

namespace {

constexpr const char* MsgFechada = "Apuração já está fechada.";

void exige(bool condicao, const char* mensagem)
{
    if (!condicao)
        throw shell::Erro(mensagem);
}

}

TF_ApuracaoICMSCadHistorico::TF_ApuracaoICMSCadHistorico(QWidget* AOwner, const QString& Tipo,
                                                         const QString& Detalhe, int CodigoEmpresa, int IdApuracao,
                                                         int Parcial)
    : TF_EntryGrid5(AOwner)
{
    exige(!Tipo.isEmpty(), "Campos não foram preenchidos.(Tipo)");
    exige(!Detalhe.isEmpty(), "Campos não foram preenchidos.(Detalhe)");
    exige(CodigoEmpresa > 0, "Código da empresa é obrigatório");
    exige(IdApuracao > 0, "Id da Apuração é obrigatório");
    setObjectName(QStringLiteral("F_ApuracaoICMSCadHistorico"));
    // Upper case matters because the later test for "ICMS" is case-sensitive: "icms" from a caller
    // becomes "ICMS" and passes it.
    vTipo = Tipo.toUpper();
    setWindowTitle(QStringLiteral("Detalhes ") + Detalhe);
    vDetalhe = Detalhe;
    vCodigoEmpresa = CodigoEmpresa;
    vIdApuracao = IdApuracao;
    vParcial = Parcial;

    const auto familia = ajustes::familiaDoTipo(vTipo);
    if (!familia)
        throw shell::Erro("Os Tipos de Apuração só podem ser :\"ICMS,ST,IPI,DIFAL\". Por favor verifique!");
    m_familia = *familia;
    const ajustes::Tabela t = ajustes::tabela(m_familia);

    dbgrid_Pricipal = new ui::DataGrid(this);
    dbgrid_Pricipal->setObjectName(QStringLiteral("dbgrid_Pricipal"));
    dbgrid_Pricipal->setDataSource(&DS_MainTable);
    dbgrid_Pricipal->setReadOnly(true);
    dbgrid_Pricipal->setColumns({
        {.fieldName = QStringLiteral("Fundamentação Legal"), .caption = QStringLiteral("Fundamentação Legal"),
         .width = 320, .alignment = Qt::AlignLeft},
        {.fieldName = QStringLiteral("Observação"), .caption = QStringLiteral("Observação"), .width = 300},
        {.fieldName = QStringLiteral("Valor"), .caption = QStringLiteral("Valor"), .width = 120,
         .alignment = Qt::AlignRight, .displayFormat = QStringLiteral(",0.00;-,0.00")},
    });
    conteudo().addWidget(dbgrid_Pricipal, 1);
    cxGridTV = dbgrid_Pricipal;

    framework::defineBotaoVisivel(*B_Localiza, false);
    framework::defineBotaoVisivel(*B_Filtro, false);
    framework::defineBotaoVisivel(*B_Print, false);
    Filtro1->setVisible(false);
    Imprime1->setVisible(false);

    MainTable.close();
    MainTable.setDatabaseName(shell::DataBaseName);
    MainTable.setSql(sql::texto(t.consulta));
    // FEEF borrows the ICMS statements except for the insert: it uses Ajustes_FEEF_Insert with
    // Ajustes_ICMS_Modify and Ajustes_ICMS_Delete. In the other families the three names share the
    // family's own prefix.
    const std::string prefixo = t.prefixo;
    const std::string insercao = m_familia == ajustes::Familia::Feef ? "Ajustes_FEEF" : prefixo;
    const std::string base = m_familia == ajustes::Familia::Feef ? "Ajustes_ICMS" : prefixo;
    UPD_MainTable.insertSql().setText(sql::texto(insercao + "_Insert"));
    UPD_MainTable.modifySql().setText(sql::texto(base + "_Modify"));
    UPD_MainTable.deleteSql().setText(sql::texto(base + "_Delete"));

    const ajustes::Classe classe = ajustes::classeDoDetalhe(vDetalhe);
    MainTable.paramByName("CODIGO_EMPRESA").setAsInteger(vCodigoEmpresa);
    MainTable.paramByName("ID_APURACAO").setAsInteger(vIdApuracao);
    MainTable.paramByName("TIPO").setAsString(std::string(1, classe.tipo));
    MainTable.paramByName("ESTORNO").setAsInteger(classe.estorno);
    MainTable.paramByName("EXTRA_APURACAO").setAsInteger(classe.extraApuracao);
    // The handlers are set before open(), so they are in place for the first row. m_editor is
    // still null at that point, and the scroll handler does not touch it.
    MainTable.onNewRecord = [this](db::Query& q) { MainTableNewRecord(q); };
    MainTable.beforePost = [this](db::Query& q) { MainTableBeforePost(q); };
    MainTable.beforeDelete = [this](db::Query& q) { MainTableBeforeDelete(q); };
    MainTable.afterScroll = [this](db::Query&) { AjustaControlesItemParcial(); };
    // Read as the grid shows them; the list's text has no order, the entry key gives one.
    MainTable.setFetchRows(ui::GridFetchRows);
    MainTable.setKeyField(t.chave);
    MainTable.setSortField(t.chave);
    MainTable.open();

    connect(B_Novo, &QToolButton::clicked, this, ui::guard([this] { B_NovoClick(); }));
    connect(dbgrid_Pricipal, &QAbstractItemView::doubleClicked, this, ui::guard([this] { B_AlteraClick(); }));

    // Made last: the editor casts its owner back to this class and binds its fields to
    // DS_MainTable, and vTipo has been checked by now.
    m_editor = new TF_ApuracaoICMSInserirCadHistorico(this, vTipo, vDetalhe, vCodigoEmpresa, vIdApuracao);
}

TF_ApuracaoICMSCadHistorico::~TF_ApuracaoICMSCadHistorico()
{
    // Deleted by hand so that the editor goes while DS_MainTable still exists. Left to Qt, the
    // child would be freed in the QWidget destructor, after the data source its fields are bound
    // to.
    delete m_editor;
}

// Runs on each open of the query, so it also puts back the grouped format after the editor has
// switched "Valor" to the plain one for typing.
void TF_ApuracaoICMSCadHistorico::MainTableAfterOpen(db::Query& DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    if (db::Field* valor = DataSet.findField("Valor"))
        valor->setDisplayFormat(",0.00;-,0.00");
}

void TF_ApuracaoICMSCadHistorico::FormShow()
{
    TF_EntryGrid5::FormShow();
    AjustaControlesItemParcial();
}

bool TF_ApuracaoICMSCadHistorico::ApuracaoEmAberto()
{
    return ajustes::apuracaoEmAberto(ajustes::baseDoModulo(), m_familia, vIdApuracao, vCodigoEmpresa);
}

// True means the action must stop, and the user has already been told why.
bool TF_ApuracaoICMSCadHistorico::recusaFechada()
{
    if (ApuracaoEmAberto())
        return false;
    ui::dialogs().messageBox(QString::fromUtf8(MsgFechada), QStringLiteral("Informação"), ui::MB_ICONINFORMATION);
    return true;
}

void TF_ApuracaoICMSCadHistorico::B_NovoClick()
{
    if (recusaFechada())
        return;
    m_editor->NovoRegistro(MainTable);
}

void TF_ApuracaoICMSCadHistorico::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    // The empty test comes first, so an empty list does nothing and shows no message about a
    // closed settlement.
    if (MainTable.isEmpty() || recusaFechada())
        return;
    m_editor->AlteraRegistro(MainTable);
    AjustaControlesItemParcial();
}

void TF_ApuracaoICMSCadHistorico::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    if (MainTable.isEmpty() || recusaFechada())
        return;
    if (MainTable.fieldByName("automatico").asInteger() == 1 &&
        ui::dialogs().messageDlg(QStringLiteral("Este registro foi gerado automaticamente pelo processo de apuração. "
                                                "Confirma a exclusão?"),
                                 ui::MessageKind::Confirmation,
                                 ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    ui::ModalResult retorno = ui::ModalResult::None;
    m_editor->ExcluiRegistro(MainTable, true, retorno);
}

// Fills the key from the family's sequence and links the row to its parent. For ST the parent is
// the ST row, so the ICMS settlement it belongs to is looked up and stored as well.
void TF_ApuracaoICMSCadHistorico::MainTableNewRecord(db::Query& DataSet)
{
    const ajustes::Tabela t = ajustes::tabela(m_familia);
    DataSet.fieldByName(t.chave).setAsLargeInt(shell::ProximoSequencial(t.sequencia));
    DataSet.fieldByName(t.pai).setAsInteger(vIdApuracao);
    if (m_familia == ajustes::Familia::St)
        DataSet.fieldByName("id_apuracao_icms").setAsInteger(ajustes::apuracaoDoSt(ajustes::baseDoModulo(), vIdApuracao));
}

void TF_ApuracaoICMSCadHistorico::MainTableBeforePost(db::Query& DataSet)
{
    // A failed check throws ui::Abort, which leaves this event and stops the post.
    m_editor->verificaAntesDeGravar(DataSet);
}

void TF_ApuracaoICMSCadHistorico::MainTableBeforeDelete(db::Query& DataSet)
{
    if (m_familia == ajustes::Familia::Icms || m_familia == ajustes::Familia::Feef)
        ajustes::excluiCopiasDaParcial(ajustes::baseDoModulo(), DataSet.fieldByName("id_apuracao_icms_item").asLargeInt());
}

// Locks the list on a copied entry: vParcial is 0 and id_apuracao_icms_item_parcial is filled.
// Delete is then off while change stays on, because the editor opens such an entry locked. With
// vParcial 1 the same row leaves the controls enabled.
void TF_ApuracaoICMSCadHistorico::AjustaControlesItemParcial()
{
    if (!vTipo.contains(QStringLiteral("ICMS")) || !MainTable.active())
        return;
    const bool copia = vParcial == 0 && !MainTable.isEmpty() &&
                       !MainTable.fieldByName("id_apuracao_icms_item_parcial").isNull();
    if (copia) {
        shell::HabilitaControles(this, false);
        for (QToolButton* b : {B_Sair, B_Altera, B_Novo})
            b->setEnabled(true);
        for (QAction* a : {Sair1, Altera1, Novo1})
            a->setEnabled(true);
        for (QAction* a : {Exclui1, Imprime1, Filtro1})
            a->setEnabled(false);
        B_Exclui->setEnabled(false);
        // The grid has to come back on after the general lock. Without it the user could not move
        // to another row, and it is the move that lifts the lock.
        dbgrid_Pricipal->setEnabled(true);
    } else {
        shell::HabilitaControles(this, true);
        for (QAction* a : {Novo1, Exclui1, Imprime1, Filtro1})
            a->setEnabled(true);
    }
}

void abreAjustes(QWidget* owner, const QString& Tipo, const QString& Detalhe, int CodigoEmpresa, int IdApuracao,
                 int Parcial)
{
    auto lista = std::make_unique<TF_ApuracaoICMSCadHistorico>(owner, Tipo, Detalhe, CodigoEmpresa, IdApuracao,
                                                               Parcial);
    F_ApuracaoICMSCadHistorico = lista.get();
    // Declared after lista and so destroyed before it: the global is null again before the list is
    // freed, also when showModal throws.
    struct Limpa {
        ~Limpa() { F_ApuracaoICMSCadHistorico = nullptr; }
    } limpa;
    lista->showModal();
}

}

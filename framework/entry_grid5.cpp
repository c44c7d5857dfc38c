/*
 * Builds the common list window and runs its life cycle: the constructor lays out the tool bar and
 * pop-up menu and wires the main and criteria queries, and a non-spontaneous show reads the rights
 * and opens both. The main query reports opens, posts and deletes through its hooks, which
 * recompute what is enabled. Menu items click their buttons, so a command has one path and a
 * disabled button stops its item too. Filtering hands the main query to a modal dialog and copies
 * the criteria in and out around it. The base creates no grid; a descendant sets the one to print.
 */
#include "framework/entry_grid5.hpp"
#include "framework/legendas.hpp"

#include "framework/cursor_espera.hpp"
#include "framework/filtro_global2.hpp"
#include "framework/listagem5.hpp"
#include "framework/single_form5.hpp"
#include "framework/sql_order_by.hpp"
#include "platform/db/errors.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"
#include "shell/audit_log.hpp"
#include "shell/data_base.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

constexpr Legenda Legendas[] = {
    {"B_Novo", "&Novo", "&Nuevo", "&New"},
    {"Novo1", "&Novo", "&Nuevo", "&New"},
    {"B_Altera", "&Altera", "&Edita", "&Edit"},
    {"Altera1", "&Altera", "&Edita", "&Edit"},
    {"B_Exclui", "&Exclui", "&Borra", "&Delete"},
    {"Exclui1", "&Exclui", "&Borra", "&Delete"},
    {"B_Localiza", "&Localiza", "En&contra", "&Find"},
    {"B_Filtro", "&Filtro", "&Filtro", "&Filter"},
    {"Filtro1", "&Filtro", "&Filtro", "&Filter"},
    {"B_Print", "&Imprime", "&Imprime", "&Print"},
    {"Imprime1", "&Imprime", "&Imprime", "&Print"},
    {"B_Sair", "&Sair", "&Salir", "E&xit"},
    {"Sair1", "&Sair", "&Salir", "E&xit"},
};

// IDS_0: the title of the listing, before the window's caption.
constexpr Texto Textos[] = {
    {"Listagem ", "Listado", "Report"},
};

// A button that botaoVisivel reports as not visible keeps its present enabled state, and so does
// the menu item that copies that state in Ativa_Desativa_Botoes.
void habilitaSeVisivel(QToolButton& button, bool enabled)
{
    if (botaoVisivel(button))
        button.setEnabled(enabled);
}

}

void CopiaCriterios(db::Query& destino, db::Query& origem)
{
    // Reopening is what empties destino: its statement selects no rows (WHERE 1 = 0) and the
    // earlier rows lived in the cache only. A query whose SQL returned rows would keep them ahead
    // of the copies.
    destino.close();
    destino.open();
    // origem must be open already; its cursor is moved and ends past the last row.
    origem.first();
    while (!origem.eof()) {
        // In the filter dialog's query append fires Q_CriterioAfterInsert, which fills in defaults
        // such as E and IGUAL. The assignments have to follow it, so that the copied values win.
        destino.append();
        for (int i = 0; i < origem.fieldCount() && i < destino.fieldCount(); ++i)
            destino.fields(i).assign(origem.fields(i));
        destino.post();
        origem.next();
    }
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName("F_EntryGrid5");
    setWindowTitle(QStringLiteral("EntryGrid5"));
    const Moldura moldura = criaMoldura(*this);
    Panel_ToolBar = moldura.painel.Panel_ToolBar;
    ToolBar1 = moldura.painel.ToolBar1;
    m_layout = moldura.corpo;

    B_Novo = adicionaBotao(*ToolBar1, "B_Novo", QStringLiteral("&Novo"),
                           QStringLiteral("Cria um novo registro"));
    B_Altera = adicionaBotao(*ToolBar1, "B_Altera", QStringLiteral("&Altera"),
                             QStringLiteral("Altera o registro corrente"));
    B_Exclui = adicionaBotao(*ToolBar1, "B_Exclui", QStringLiteral("&Exclui"),
                             QStringLiteral("Exclui o registro corrente"));
    adicionaDivisor(*ToolBar1);
    B_Localiza = adicionaBotao(*ToolBar1, "B_Localiza", QStringLiteral("&Localiza"),
                               QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = adicionaBotao(*ToolBar1, "B_Pesquisa_Principal",
                                         QStringLiteral("&Pesquisa"), {});
    defineBotaoVisivel(*B_Pesquisa_Principal, false);
    B_Filtro = adicionaBotao(*ToolBar1, "B_Filtro", QStringLiteral("&Filtro"),
                             QStringLiteral("Filtra os dados"));
    B_Print = adicionaBotao(*ToolBar1, "B_Print", QStringLiteral("&Imprime"),
                            QStringLiteral("Imprime relatório de conferência"));
    adicionaDivisor(*ToolBar1);
    B_Sair = adicionaBotao(*ToolBar1, "B_Sair", QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"));

    PopupMenu1 = criaMenuPopup(*this, "PopupMenu1");
    Novo1 = adicionaItem(*this, *PopupMenu1, "Novo1", QStringLiteral("&Novo"),
                         QKeySequence(Qt::Key_Insert));
    Altera1 = adicionaItem(*this, *PopupMenu1, "Altera1", QStringLiteral("&Altera"),
                           QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = adicionaItem(*this, *PopupMenu1, "Exclui1", QStringLiteral("&Exclui"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = adicionaItem(*this, *PopupMenu1, "Filtro1", QStringLiteral("&Filtro"),
                           QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = adicionaItem(*this, *PopupMenu1, "Imprime1", QStringLiteral("&Imprime"),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = adicionaItem(*this, *PopupMenu1, "Sair1", QStringLiteral("&Sair"),
                         QKeySequence(Qt::ALT | Qt::Key_F4));

    siLang_F_EntryGrid5 = criaIdioma(*this, "siLang_F_EntryGrid5", Legendas, Textos);

    MainTable.setDatabaseName(shell::DataBaseName);
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    // The hooks call virtual methods: an override that leaves out the base version also loses the
    // refresh of buttons and menu items.
    MainTable.afterOpen = [this](db::Query& q) { MainTableAfterOpen(q); };
    MainTable.afterPost = [this](db::Query& q) { MainTableAfterPost(q); };
    MainTable.afterDelete = [this](db::Query& q) { MainTableAfterDelete(q); };

    // Starts empty; the filter dialog adds and changes rows in the cache only.
    Q_Criterio_Filtro2.setDatabaseName(shell::DataBaseName);
    // Gives this query the same five columns as the dialog's own, which is what lets
    // CopiaCriterios copy by position in both directions.
    PreparaCriterios(Q_Criterio_Filtro2, Upd_Criterio);

    new PreviaTeclado(*this, [this](int& Key) { FormKeyPress(Key); });
    // The lambdas call virtual methods at click time, so a descendant's override runs without
    // connecting anything again. B_Novo gets no handler here; a descendant connects its own.
    connect(B_Altera, &QToolButton::clicked, this, ui::guard([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this, ui::guard([this] { B_ExcluiClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, ui::guard([this] { B_LocalizaClick(); }));
    connect(B_Filtro, &QToolButton::clicked, this, ui::guard([this] { B_FiltroClick(); }));
    connect(B_Print, &QToolButton::clicked, this, ui::guard([this] { B_PrintClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this] { B_SairClick(); }));
    connect(Novo1, &QAction::triggered, this, ui::guard([this] { Novo1Click(); }));
    connect(Altera1, &QAction::triggered, this, ui::guard([this] { Altera1Click(); }));
    connect(Exclui1, &QAction::triggered, this, ui::guard([this] { Exclui1Click(); }));
    connect(Filtro1, &QAction::triggered, this, ui::guard([this] { Filtro1Click(); }));
    connect(Imprime1, &QAction::triggered, this, ui::guard([this] { Imprime1Click(); }));
    connect(Sair1, &QAction::triggered, this, ui::guard([this] { Sair1Click(); }));
    // While this constructor runs the object is still a TF_EntryGrid5, so a descendant's
    // FormCreate override is not reached from here.
    TF_EntryGrid5::FormCreate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // The descendant's part is already destroyed, so only the base FormDestroy can run. It is
    // wrapped because an exception leaving a destructor would end the program.
    ui::guarded([this] { TF_EntryGrid5::FormDestroy(); });
}

void TF_EntryGrid5::FormCreate()
{
    // This flag belongs to the shell, not to the window: constructing any list window turns it on
    // for the whole program.
    shell::LogAuditoriaHabilitado = true;
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.open();
    // Handles pending events, so the window can paint before the rights lookup and the main query
    // block it. Whatever runs in here still sees the NO_ flags of the previous show, or false at
    // the first one.
    QCoreApplication::processEvents();
    const Direitos rights = LeDireitos();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
    // The rights must be in the flags by now, since the afterOpen hook of this open already reads
    // them through Ativa_Desativa_Botoes.
    MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    // A closed query counts as having no row. With a row and NO_Delete set, visible B_Altera and
    // B_Print are enabled and B_Exclui is not; without a row all three are off, whatever the
    // rights.
    const bool temLinha = MainTable.active() && !MainTable.isEmpty();
    habilitaSeVisivel(*B_Altera, temLinha);
    habilitaSeVisivel(*B_Exclui, temLinha && !NO_Delete);
    habilitaSeVisivel(*B_Print, temLinha);
    // The items copy the buttons' state, so this must come after the buttons are set.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(ui::DataGrid& grid, int Column)
{
    ordenaGradePorColuna(grid, Column);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::DataGrid& pGrid, int Column)
{
    CursorEspera espera(Qt::BusyCursor);
    db::Query* query = pGrid.dataSet();
    if (!query)
        return;
    // A negative Column stands for the column selected in the grid.
    const int coluna = Column >= 0 ? Column : pGrid.selectedColumn();
    QHeaderView& header = *pGrid.horizontalHeader();
    // The header's sort mark is the only memory of the present order. With an ascending mark on
    // column 2, a click on 2 gives Ascending here, while a click on 3 gives None, as if that
    // column were unsorted.
    const SortDirection atual =
        header.isSortIndicatorShown() && header.sortIndicatorSection() == coluna
            ? (header.sortIndicatorOrder() == Qt::AscendingOrder ? SortDirection::Ascending
                                                                 : SortDirection::Descending)
            : SortDirection::None;
    const SortDirection direcao = proximaDirecao(atual);
    const std::string campo = campoDaColuna(pGrid, coluna).fieldName();
    ordenaPorColuna(query->sql(), campo, direcao);
    query->open();
    // The mark moves only after the open has succeeded; if the new order raises an error, the mark
    // still shows the previous one.
    header.setSortIndicatorShown(true);
    header.setSortIndicator(coluna, direcao == SortDirection::Ascending ? Qt::AscendingOrder
                                                                        : Qt::DescendingOrder);
}

// The base leaves the action alone, so the window closes. Closing this query drops the kept
// criteria, so an override that may answer Mantem should decide before it calls the base.
void TF_EntryGrid5::FormClose(AcaoFechar&)
{
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::FormDestroy()
{
    // The main query stays open after the window closes, until the window is destroyed; FormClose
    // shuts only the criteria.
    MainTable.close();
}

void TF_EntryGrid5::FormKeyPress(int& Key)
{
    if (Key == Qt::Key_Return)
        trataEnter(*this, Key, EnterEmMemo::ProximoControle);
}

// The click arrives here but does nothing until a descendant overrides it, since the base holds no
// record window.
void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::B_LocalizaClick()
{
    tiraFoco(*this);
}

void TF_EntryGrid5::B_FiltroClick()
{
    // Released however the filter ends; the saved criteria change only after an OK.
    struct Libera {
        // A reference to the member, not a copy of the pointer, so the destructor can both delete
        // the dialog and reset F_FiltroGlobal2. If creating the dialog throws, the member is still
        // null and the delete does nothing.
        TF_FiltroGlobal2*& dialog;
        ~Libera()
        {
            delete dialog;
            dialog = nullptr;
        }
    } libera{F_FiltroGlobal2};
    F_FiltroGlobal2 = new TF_FiltroGlobal2(this);
    CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
    // Skipped on Cancel, on rejected criteria and on the Abort raised for an invalid date, so the
    // next filter starts from the last criteria that worked.
    if (F_FiltroGlobal2->Filtro(MainTable))
        CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
}

void TF_EntryGrid5::B_PrintClick()
{
    ui::DataGrid* grade = Grid;
    GridView vista = GridView::Plain;
    // vista must name the kind of grid chosen, because CriaRelatorio receives the two together.
    if (!grade && cxGridTV) {
        grade = cxGridTV;
        vista = GridView::Table;
    } else if (!grade && cxGridBandTV) {
        grade = cxGridBandTV;
        vista = GridView::Banded;
    }
    if (!grade)
        return;
    auto F_Listagem5 = std::make_unique<TF_Listagem5>();
    F_Listagem5->CriaRelatorio(*grade, vista);
    F_Listagem5->setTitulo(siLang_F_EntryGrid5->string(0) + windowTitle());
    F_Listagem5->mostra(&ui::Application::owner());
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

void TF_EntryGrid5::Novo1Click()
{
    B_Novo->click();
}

void TF_EntryGrid5::Altera1Click()
{
    B_Altera->click();
}

void TF_EntryGrid5::Exclui1Click()
{
    B_Exclui->click();
}

void TF_EntryGrid5::Filtro1Click()
{
    B_Filtro->click();
}

void TF_EntryGrid5::Imprime1Click()
{
    B_Print->click();
}

void TF_EntryGrid5::Sair1Click()
{
    B_Sair->click();
}

void TF_EntryGrid5::MainTableAfterOpen(db::Query&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::Query&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::Query&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // A window coming back from the task bar is no new showing.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    // Starts as Fecha, so a handler that does not touch it lets the window close. Mantem ignores
    // the event and the base class never sees it.
    AcaoFechar action = AcaoFechar::Fecha;
    ui::guarded([&] { FormClose(action); });
    if (action == AcaoFechar::Mantem) {
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

}

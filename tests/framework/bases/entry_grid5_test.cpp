// The list window: buttons from the rights and the main query, the Enter key, the title-click
// sort and the captions in the three languages.

#include "bases_fixture.hpp"

#include "framework/entry_grid5.hpp"
#include "framework/filtro_global2.hpp"
#include "framework/single_form5.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/lang_container.hpp"
#include "platform/ui/language_dispatcher.hpp"
#include "platform/ui/snapshot.hpp"
#include "shell/audit_log.hpp"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace basestest {
namespace {

// The concrete list window that the tests share. The base class gets a query, a grid and two text
// controls, laid out as Grid, Memo, Edit; the Enter test on the memo expects the focus to land on
// Edit. The constructor only sets the SQL text, so a test can still replace it before show().
class JanelaLista : public framework::TF_EntryGrid5 {
public:
    JanelaLista()
    {
        setObjectName("F_TesteLista");
        setWindowTitle(QStringLiteral("Lista de teste"));
        // The column order counts: obs at index 2 is the last column in the Enter test, and the
        // sort test compares this text word for word.
        MainTable.setSql("SELECT id, nome, obs FROM telva.teste_registro");
        Grid = new ui::DataGrid(this);
        Grid->setObjectName("Grid");
        Grid->setDataSource(&DS_MainTable);
        Memo = new QPlainTextEdit(this);
        Memo->setObjectName("Memo");
        Edit = new QLineEdit(this);
        Edit->setObjectName("Edit");
        conteudo().addWidget(Grid);
        conteudo().addWidget(Memo);
        conteudo().addWidget(Edit);
        resize(640, 360);
    }

    QPlainTextEdit* Memo;
    QLineEdit* Edit;
};

// sendEvent() delivers the key before it returns, so a caller can check text and focus on its next
// line. It doesn't take ownership, which is why the event can live on the stack.
void pressionaEnter(QWidget& alvo)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&alvo, &press);
}

// A control gets keyboard focus only inside an active window, so the window is shown and activated
// first. The final processEvents() delivers the pending show, activation and focus events before a
// key is sent.
void foca(QWidget& window, QWidget& control)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    control.setFocus();
    QCoreApplication::processEvents();
}

// One case: the three raw right values, whether the main query is empty, and the four states
// expected. "1" denies a right; both "0" and an empty value grant it.
struct Direitos {
    const char* nome;
    const char* no_insert;
    const char* no_update;
    const char* no_delete;
    bool vazia;
    bool novo, altera, exclui, imprime;
};

class Rights : public BaseWindowTest, public testing::WithParamInterface<Direitos> {};

TEST_P(Rights, EnableTheButtonsAndMenuItems)
{
    const Direitos& caso = GetParam();
    // The rights are stored before the window is built, so they are in place whenever it reads
    // them.
    direito("no_insert", caso.no_insert);
    direito("no_update", caso.no_update);
    direito("no_delete", caso.no_delete);
    JanelaLista janela;
    // The condition is there to leave the list without rows while keeping the same columns. It has
    // to replace the SQL before show().
    if (caso.vazia)
        janela.MainTable.setSql("SELECT id, nome, obs FROM telva.teste_registro WHERE id < 0");

    janela.show();

    EXPECT_EQ(janela.B_Novo->isEnabled(), caso.novo);
    EXPECT_EQ(janela.B_Altera->isEnabled(), caso.altera);
    EXPECT_EQ(janela.B_Exclui->isEnabled(), caso.exclui);
    EXPECT_EQ(janela.B_Print->isEnabled(), caso.imprime);
    EXPECT_EQ(janela.Novo1->isEnabled(), caso.novo);
    EXPECT_EQ(janela.Altera1->isEnabled(), caso.altera);
    EXPECT_EQ(janela.Exclui1->isEnabled(), caso.exclui);  // Ctrl+Del
    EXPECT_EQ(janela.Imprime1->isEnabled(), caso.imprime);
    // These two hold in every case: the filter stays available even on an empty list, where it may
    // be the filter that emptied it, and the main search button is not visible.
    EXPECT_TRUE(janela.B_Filtro->isEnabled());
    EXPECT_FALSE(framework::botaoVisivel(*janela.B_Pesquisa_Principal));
}

// Rights and rows combine. In ConsultaVazia all three rights are granted, yet without a row only
// the new-record button stays on; VaziaSemInclusao also denies inclusion, so all four go off. The
// first field becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, Rights,
    testing::Values(
        Direitos{"TodosConcedidos", "0", "0", "0", false, true, true, true, true},
        Direitos{"NuloConcede", "", "", "", false, true, true, true, true},
        Direitos{"ExclusaoNegada", "0", "0", "1", false, true, true, false, true},
        // The record window opens read-only instead.
        Direitos{"AlteracaoNegada", "0", "1", "0", false, true, true, true, true},
        Direitos{"InclusaoNegada", "1", "0", "0", false, false, true, true, true},
        Direitos{"ConsultaVazia", "0", "0", "0", true, true, false, false, false},
        Direitos{"VaziaSemInclusao", "1", "0", "0", true, false, false, false, false}),
    [](const testing::TestParamInfo<Direitos>& info) { return std::string(info.param.nome); });

TEST_F(BaseWindowTest, ListWindowFollowsPostsAndDeletes)
{
    JanelaLista janela;
    // With a single row in the list, one delete is enough to empty it.
    janela.MainTable.setSql("SELECT id, nome, obs FROM telva.teste_registro WHERE id = 1");
    janela.show();
    ui::saveSnapshot(janela, shotPath("entry_grid5.png"));
    ASSERT_TRUE(janela.B_Exclui->isEnabled());

    // The delete goes straight to the data set and not through the button, so the new button
    // states must come from the window following its data.
    janela.MainTable.deleteRecord();

    EXPECT_FALSE(janela.B_Exclui->isEnabled());
    EXPECT_FALSE(janela.Imprime1->isEnabled());
    EXPECT_TRUE(shell::LogAuditoriaHabilitado);
}

TEST_F(BaseWindowTest, EnterInAListWindowMovesOnAlsoFromAMemo)
{
    JanelaLista janela;
    foca(janela, *janela.Memo);

    // A QPlainTextEdit would normally take Return as a new line. The text staying empty shows that
    // the window handled the key before the memo did.
    pressionaEnter(*janela.Memo);

    EXPECT_EQ(janela.Memo->toPlainText(), QString());
    EXPECT_EQ(janela.focusWidget(), janela.Edit);
}

TEST_F(BaseWindowTest, EnterOnTheLastColumnGoesBackToTheFirst)
{
    JanelaLista janela;
    foca(janela, *janela.Grid);
    // Row 1, column 2, counted from zero: the second record's obs, the last of the three columns.
    janela.Grid->setCurrentIndex(janela.Grid->model()->index(1, 2));

    pressionaEnter(*janela.Grid);
    EXPECT_EQ(janela.Grid->currentIndex().column(), 0);
    EXPECT_EQ(janela.Grid->currentIndex().row(), 1);
    // The first Enter wrapped from column 2 to 0 on the same row. This one goes from 0 to 1, and
    // the focus stays in the grid instead of passing to the memo.
    pressionaEnter(*janela.Grid);
    EXPECT_EQ(janela.Grid->currentIndex().column(), 1);
    EXPECT_EQ(janela.focusWidget(), janela.Grid);
}

// The counterpart of the list window's memo test: here the memo keeps Enter for itself, while a
// single-line edit still passes the focus on to the next control.
TEST_F(BaseWindowTest, EnterInASimpleWindowsMemoAddsALine)
{
    framework::TF_Single_Form5 janela;
    auto* edit = new QLineEdit(&janela);
    auto* memo = new QPlainTextEdit(&janela);
    janela.conteudo().addWidget(edit);
    janela.conteudo().addWidget(memo);
    foca(janela, *memo);

    pressionaEnter(*memo);

    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(janela.focusWidget(), memo);

    foca(janela, *edit);
    pressionaEnter(*edit);
    EXPECT_EQ(janela.focusWidget(), memo);
    ui::saveSnapshot(janela, shotPath("single_form5.png"));
}

// The window is a member, so it is already built when the constructor's body shows it; each test
// starts with the list on screen and no sort applied.
class TitleClick : public BaseWindowTest {
protected:
    TitleClick() { janela.show(); }

    // Looks the column up by field name, so the tests don't depend on grid positions.
    int coluna(const char* campo) { return janela.Grid->dataModel().columnOfField(campo); }
    // Moves the cursor to the first record before reading, because a sort may leave it on another
    // row.
    std::string primeiro() { janela.MainTable.first(); return janela.MainTable.fieldByName("nome").asString(); }

    JanelaLista janela;
};

TEST_F(TitleClick, SortsByTheColumnAndReplacesOnlyTheOrder)
{
    janela.CliqueTitulo(*janela.Grid, coluna("nome"));
    EXPECT_EQ(primeiro(), "Alfa");
    // Alfa comes first by nome and by obs alike, so the row alone can't show that the sort
    // changed. The SQL text below does: one ORDER BY, now on obs, with no direction word.
    janela.CliqueTitulo(*janela.Grid, coluna("obs"));
    EXPECT_EQ(primeiro(), "Alfa");
    EXPECT_EQ(janela.MainTable.sql().text(),
              "SELECT id, nome, obs FROM telva.teste_registro\n/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\nORDER BY \"obs\"\n");
}

TEST_F(TitleClick, GridVariantAlternatesAscendingAndDescending)
{
    janela.CliqueTituloCxGrid(*janela.Grid, coluna("nome"));
    EXPECT_EQ(primeiro(), "Alfa");
    // A second click on the same column turns the sort round, so the first record changes from
    // Alfa to Gama.
    janela.CliqueTituloCxGrid(*janela.Grid, coluna("nome"));
    EXPECT_EQ(primeiro(), "Gama");
    EXPECT_EQ(janela.MainTable.sql()[janela.MainTable.sql().count() - 1], "ORDER BY \"nome\" DESC");
    // Another column starts ascending again.
    janela.CliqueTituloCxGrid(*janela.Grid, coluna("id"));
    EXPECT_EQ(janela.MainTable.sql()[janela.MainTable.sql().count() - 1], "ORDER BY \"id\" ASC");
}

struct Idioma {
    int lingua;
    const char* exclui;
    const char* localiza;
    const char* listagem;
};

class Languages : public BaseWindowTest, public testing::WithParamInterface<Idioma> {
protected:
    // The dispatcher outlives the fixture, so the language is put back to Portuguese for the tests
    // that follow.
    ~Languages() override { ui::langDispatcher().setActiveLanguage(ui::LangDispatcher::Portuguese); }
};

TEST_P(Languages, CaptionsAndTheListingTitle)
{
    JanelaLista janela;
    // The language changes after the window exists, so the window has to update captions it has
    // already set.
    ui::langDispatcher().setActiveLanguage(GetParam().lingua);

    EXPECT_EQ(janela.B_Exclui->text(), QString::fromUtf8(GetParam().exclui));
    EXPECT_EQ(janela.Exclui1->text(), QString::fromUtf8(GetParam().exclui));
    EXPECT_EQ(janela.B_Localiza->text(), QString::fromUtf8(GetParam().localiza));
    EXPECT_EQ(janela.siLang_F_EntryGrid5->string(0), QString::fromUtf8(GetParam().listagem));
    EXPECT_EQ(janela.siLang_F_EntryGrid5->missingTargets(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Tres, Languages,
                         testing::Values(Idioma{1, "&Exclui", "&Localiza", "Listagem "},
                                         Idioma{2, "&Borra", "En&contra", "Listado"},
                                         Idioma{3, "&Delete", "&Find", "Report"}));

}
}

namespace basestest {
namespace {

class ListFilter : public BaseWindowTest {
protected:
    ListFilter() { janela.show(); }

    // The criteria the dialog opened with, then the user's action on it.
    void filtra(std::function<void(framework::TF_FiltroGlobal2&)> acao)
    {
        // The handler is registered before the action is triggered, because the dialog runs inside
        // trigger(). acao is captured by value since the handler is kept until then.
        user->onModal([this, acao](QWidget& window) {
            // A cast to a reference throws std::bad_cast if some other window opens.
            auto& dialogo = dynamic_cast<framework::TF_FiltroGlobal2&>(window);
            std::vector<std::string> campos;
            // The criteria are read before acao can change them. The loop leaves the cursor at the
            // end, so an action that edits a record must call first().
            for (dialogo.Q_Criterio.first(); !dialogo.Q_Criterio.eof(); dialogo.Q_Criterio.next())
                campos.push_back(dialogo.Q_Criterio.fieldByName("CAMPO").asString());
            recebidos.push_back(campos);
            acao(dialogo);
            return dialogo.modalResult();
        });
        janela.Filtro1->trigger();
    }

    JanelaLista janela;
    std::vector<std::vector<std::string>> recebidos;
};

TEST_F(ListFilter, SecondFilterOpensWithTheAcceptedCriteriaAndCancelKeepsThem)
{
    filtra([](framework::TF_FiltroGlobal2& dialogo) {
        dialogo.Q_Criterio.append();
        dialogo.Q_Criterio.fieldByName("CONECTOR").setAsString("");
        dialogo.Q_Criterio.fieldByName("CAMPO").setAsString("nome");
        dialogo.Q_Criterio.fieldByName("OPERADOR").setAsString("IGUAL");
        dialogo.Q_Criterio.fieldByName("VALOR1").setAsString("Alfa");
        dialogo.Q_Criterio.post();
        dialogo.B_OK1Click();
    });
    ASSERT_EQ(janela.MainTable.recordCount(), 1);
    EXPECT_EQ(janela.MainTable.fieldByName("nome").asString(), "Alfa");

    // Changes the field to obs, posts it and then cancels: even a posted change must stay within
    // the dialog.
    filtra([](framework::TF_FiltroGlobal2& dialogo) {
        dialogo.Q_Criterio.first();
        dialogo.Q_Criterio.edit();
        dialogo.Q_Criterio.fieldByName("CAMPO").setAsString("obs");
        dialogo.Q_Criterio.post();
        dialogo.B_Cancela1Click();
    });
    // Opens the dialog a third time only to record what it receives: still nome, not obs.
    filtra([](framework::TF_FiltroGlobal2& dialogo) { dialogo.B_Cancela1Click(); });

    ASSERT_EQ(recebidos.size(), 3u);
    EXPECT_TRUE(recebidos[0].empty());
    EXPECT_EQ(recebidos[1], std::vector<std::string>{"nome"});
    EXPECT_EQ(recebidos[2], std::vector<std::string>{"nome"});
    EXPECT_EQ(janela.Q_Criterio_Filtro2.recordCount(), 1);
}

TEST_F(ListFilter, CriteriaGoWithTheWindowsClose)
{
    filtra([](framework::TF_FiltroGlobal2& dialogo) {
        dialogo.Q_Criterio.append();
        dialogo.Q_Criterio.fieldByName("CAMPO").setAsString("nome");
        dialogo.Q_Criterio.fieldByName("OPERADOR").setAsString("IGUAL");
        dialogo.Q_Criterio.fieldByName("VALOR1").setAsString("Gama");
        dialogo.Q_Criterio.post();
        dialogo.B_OK1Click();
    });
    // The same window object is closed and shown again, so an empty second list means that closing
    // dropped the criteria.
    janela.close();
    janela.show();
    filtra([](framework::TF_FiltroGlobal2& dialogo) { dialogo.B_Cancela1Click(); });

    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_TRUE(recebidos[1].empty());
}

TEST_F(BaseWindowTest, PrintListsTheGridUnderTheWindowsTitle)
{
    JanelaLista janela;
    janela.show();
    user->onModal([](QWidget& window) {
        // The window is recognised by its Qt class name, so the preview's header isn't needed
        // here.
        EXPECT_STREQ(window.metaObject()->className(), "framework::TF_Preview");
        return ui::ModalResult::Cancel;
    });

    janela.Imprime1->trigger();

    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_TRUE(user->modalRuns()[0].handled);
}

TEST_F(BaseWindowTest, PrintWithoutAGridDoesNothing)
{
    JanelaLista janela;
    // Only the window's pointer is cleared; the grid widget remains a child of the window.
    // Printing must then end without a preview and without a message.
    janela.Grid = nullptr;
    janela.show();

    janela.B_Print->click();

    EXPECT_TRUE(user->modalRuns().empty());
    EXPECT_TRUE(user->messages().empty());
}

}
}

// TF_PesquisaGlobal5 and TF_PesquisaGlobal2 driven through the dialog service as a caller
// runs them: the search, its modes and operators, a single row, cancel, the order.

#include "tests/framework/search/search_fixture.hpp"

#include "framework/pesquisa_global.hpp"
#include "framework/global_form5.hpp"
#include "platform/db/field.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/snapshot.hpp"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace searchtest {
namespace {

using framework::F_PesquisaGlobal2;
using framework::F_PesquisaGlobal5;
using framework::pgSingle;
using framework::pgWordSearch;

// Drives the search dialogs through their own widgets and checks the value that Open hands back. A
// test first registers the user's actions, usually with answer, and then calls Open, which runs
// them while the dialog is up. The handler stores the row count in rows, because Open closes the
// query before it returns. Errors that reach the hook collect in errors, so a search that fails
// inside the dialog can still be seen afterwards. The parameterised suites vary the search mode,
// the way of cancelling and the control that receives Enter.
constexpr char sqlEmpresas[] =
    "select codigo_empresa \"Código\", razao_social \"Descrição\", uf\n"
    "from telva_fis.empresa";

// Delivers the key straight to the widget, whichever control has the focus, and returns after it
// has been handled. A stack event is enough because sendEvent does not take ownership. Only the
// press is sent, without a release.
void pressKey(QWidget& widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class PesquisaGlobal5 : public ModuleTest {
protected:
    PesquisaGlobal5() { companies(); }

    // Answers the dialog's run with `act` and keeps what the grid showed after it.
    void answer(std::function<void(framework::TF_PesquisaGlobal5&)> act)
    {
        // The action is captured by value because it runs later, inside Open, when the caller's
        // argument may be gone.
        user->onModal([this, act](QWidget& window) {
            auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal5&>(window);
            act(dialog);
            // An inactive query has no count to read, so -1 marks it and stays distinct from a
            // search that found 0 rows.
            rows = dialog.Query.active() ? dialog.Query.recordCount() : -1;
            // An action that neither accepts nor cancels would leave the run without a result; it
            // then counts as Cancel and Open gives null.
            return dialog.modalResult() == ui::ModalResult::None ? ui::ModalResult::Cancel
                                                                 : dialog.modalResult();
        });
    }

    // The text goes in first because the button is disabled while the edit is empty, and Qt
    // ignores click() on a disabled button.
    static void search(framework::TF_PesquisaGlobal5& dialog, const QString& text)
    {
        dialog.Word_Search->setText(text);
        dialog.B_Localiza->click();
    }

    int rows = -1;
};

TEST_F(PesquisaGlobal5, SearchesACompanyByNameAndReturnsTheChosenRowsKey)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        EXPECT_FALSE(dialog.B_Localiza->isEnabled());
        EXPECT_EQ(dialog.ComboBox1->currentText(), "Descrição");
        EXPECT_EQ(dialog.ComboBox2->currentText(), "Contendo");
        search(dialog, "abc");
        EXPECT_EQ(dialog.Query.recordCount(), 2);
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None) << "two rows wait for the user";
        ui::saveSnapshot(dialog, shotPath("pesquisa_global5.png"));
        // Moves to company 5 so that the result depends on the chosen row and not on where the
        // search left the cursor.
        dialog.Query.locate("Código", {db::Variant(5)});
        dialog.B_OK->click();
    });

    // The first number is the result column and the second the column preselected for the search,
    // both counted from 1: Código is returned while Descrição is searched.
    const db::Variant key = F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "");

    EXPECT_EQ(key.toInt(), 5);
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(F_PesquisaGlobal5->Query.active()) << "Open closes the query";
    EXPECT_TRUE(errors.empty());
}

// The handler never clicks OK. If the dialog did not accept the single hit itself, answer would
// turn the open result into Cancel and the key would be null instead of 4.
TEST_F(PesquisaGlobal5, ASearchThatFindsOneRowAcceptsIt)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) { search(dialog, "serra"); });

    EXPECT_EQ(F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "").toInt(), 4);
}

// The apostrophe has to reach the server as part of the value. Result column 2 returns the full
// name, which shows that the lower-case text also matched the capital Á.
TEST_F(PesquisaGlobal5, AValueWithAQuoteSearchesForThatName)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) { search(dialog, "d'ávila"); });

    EXPECT_EQ(F_PesquisaGlobal5->Open(sqlEmpresas, 2, 2, 3, pgWordSearch, "").toString(),
              "Comercial D'Ávila Ltda");
    EXPECT_TRUE(errors.empty());
}

// One search and the number of rows it must find. The combo indexes count from 0, unlike the
// column arguments of Open: column 0 is Código, 1 Descrição and 2 uf. As an example, abc in
// capitals mode finds two companies, while identical mode finds one because case then counts.
struct ModeCase {
    const char* name;
    const char* radio;
    int column;    // in ComboBox1
    int operador;  // in ComboBox2
    const char* value;
    int rows;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class PesquisaModes : public PesquisaGlobal5, public testing::WithParamInterface<ModeCase> {};

TEST_P(PesquisaModes, FindsTheRowsOfTheModeAndOperator)
{
    // The copy lives until the end of the test, so the handler may hold a reference to it while
    // Open runs.
    const ModeCase c = GetParam();
    answer([&c](framework::TF_PesquisaGlobal5& dialog) {
        ui::findChildByName<QRadioButton>(dialog, c.radio).setChecked(true);
        dialog.ComboBox1->setCurrentIndex(c.column);
        dialog.ComboBox2->setCurrentIndex(c.operador);
        dialog.Word_Search->setText(c.value);
        dialog.B_Localiza->click();
    });
    // The returned key is ignored because the cases find none, one or two rows. A single hit
    // closes the dialog by itself, but the handler has counted the rows by then.
    F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(rows, c.rows);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// Operators: 0 Iniciado, 1 Finalizado, 2 Contendo, 3 =, 4 <, 5 <=, 6 >, 7 >=, 8 <>.
INSTANTIATE_TEST_SUITE_P(Table, PesquisaModes, testing::Values(
    ModeCase{"capitals_abc_contains", "RadioMaiuscula", 1, 2, "abc", 2},
    ModeCase{"lower_case_starts", "RadioMinuscula", 1, 0, "ABC", 1},
    ModeCase{"identical_is_case_sensitive", "RadioIdentico", 1, 2, "abc", 1},
    ModeCase{"capitals_with_accents", "RadioMaiuscula", 1, 2, "laticínios", 1},
    ModeCase{"ends_with", "RadioMaiuscula", 1, 1, "sul", 1},
    ModeCase{"identical_number_equal", "RadioIdentico", 0, 3, "3", 1},
    ModeCase{"identical_number_greater", "RadioIdentico", 0, 6, "3", 2},
    ModeCase{"number_as_text_starts", "RadioMaiuscula", 0, 0, "4", 1},
    ModeCase{"text_different", "RadioMaiuscula", 2, 8, "rs", 3},
    ModeCase{"nothing_found", "RadioMaiuscula", 1, 2, "zzz", 0}));

// A name for the report and the action that leaves the dialog without choosing a row.
struct CancelCase {
    const char* name;
    std::function<void(framework::TF_PesquisaGlobal5&)> act;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class PesquisaCancel : public PesquisaGlobal5, public testing::WithParamInterface<CancelCase> {};

TEST_P(PesquisaCancel, ReturnsNull)
{
    answer(GetParam().act);
    EXPECT_TRUE(F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "").isNull());
}

// Escape is tried from two controls because the grid and the edit each receive their own keys. The
// actions take auto, and storing them in CancelCase fixes the dialog's type.
INSTANTIATE_TEST_SUITE_P(Ways, PesquisaCancel, testing::Values(
    CancelCase{"cancel_button", [](auto& dialog) { dialog.B_Cancela->click(); }},
    CancelCase{"esc_in_the_grid", [](auto& dialog) { pressKey(*dialog.DBGrid1, Qt::Key_Escape); }},
    CancelCase{"esc_in_the_edit", [](auto& dialog) { pressKey(*dialog.Word_Search, Qt::Key_Escape); }},
    CancelCase{"closing_the_window", [](auto& dialog) { dialog.close(); }}));

// The letter a occurs in all five names, so the search leaves several rows and cannot accept one
// by itself. The second Enter, sent to the grid, is what ends the dialog.
TEST_F(PesquisaGlobal5, EnterSearchesInTheEditAndAcceptsInTheGrid)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        dialog.Word_Search->setText("a");
        pressKey(*dialog.Word_Search, Qt::Key_Return);
        EXPECT_EQ(dialog.Query.recordCount(), 5);
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
        dialog.Query.last();
        pressKey(*dialog.DBGrid1, Qt::Key_Return);
    });
    EXPECT_FALSE(F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "").isNull());
}

class EnterAccepts : public PesquisaGlobal5, public testing::WithParamInterface<const char*> {};

TEST_P(EnterAccepts, TheCurrentRowFromAnyControlButTheSearchEdit)
{
    // The control's name is captured by value, and the widget is looked up only once the dialog is
    // running.
    answer([control = GetParam()](framework::TF_PesquisaGlobal5& dialog) {
        search(dialog, "abc");
        // Two rows match abc, so neither was accepted yet and Enter has a real choice to confirm.
        dialog.Query.locate("Código", {db::Variant(5)});
        pressKey(ui::findChildByName<QWidget>(dialog, control), Qt::Key_Return);
    });
    EXPECT_EQ(F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "").toInt(), 5);
}

INSTANTIATE_TEST_SUITE_P(Controls, EnterAccepts, testing::Values("ComboBox1", "ComboBox2", "RadioIdentico"));

TEST_F(PesquisaGlobal5, EnterInTheEmptiedSearchEditListsEveryRowAgain)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        search(dialog, "abc");
        EXPECT_EQ(dialog.Query.recordCount(), 2);
        dialog.Word_Search->clear();
        EXPECT_FALSE(dialog.B_Localiza->isEnabled());
        // With the edit empty the button is disabled, so Enter is the way back to the full list.
        // F3 in the same state must not change the rows or end the dialog.
        pressKey(*dialog.Word_Search, Qt::Key_Return);
        EXPECT_EQ(dialog.Query.recordCount(), 5);
        pressKey(*dialog.Word_Search, Qt::Key_F3);
        EXPECT_EQ(dialog.Query.recordCount(), 5);
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
    });
    EXPECT_TRUE(F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "").isNull());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(PesquisaGlobal5, ACallersOrderByInsideTheSubSelectKeepsWorkingAndATitleClickOrdersOutside)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        // The caller sorts by name descending, which puts company 5 first. The dialog must keep
        // this order until a title is clicked.
        EXPECT_EQ(dialog.Query.fieldByName("codigo_empresa").asInteger(), 5) << "the caller's order";
        search(dialog, "a");
        emit dialog.DBGrid1->titleClicked(0);
        // The clause for the clicked title is the last line, outside the caller's select, so it
        // decides the final order and company 1 comes first.
        EXPECT_EQ(dialog.Query.sql().lines().back(), "ORDER BY \"codigo_empresa\"");
        EXPECT_EQ(dialog.Query.recordCount(), 5) << "the search stays";
        dialog.Query.first();
        EXPECT_EQ(dialog.Query.fieldByName("codigo_empresa").asInteger(), 1);
        dialog.B_OK->click();
    });
    const db::Variant key = F_PesquisaGlobal5->Open(
        "select codigo_empresa, razao_social from telva_fis.empresa order by razao_social desc", 1, 2, 3,
        pgWordSearch, "");
    EXPECT_EQ(key.toInt(), 1);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(PesquisaGlobal5, TheOrderColumnOfTheCallerOrdersTheList)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) { dialog.B_OK->click(); });
    // The blanks around the column name must be dropped before it is used. Result column 2 then
    // returns the first name in alphabetical order.
    EXPECT_EQ(F_PesquisaGlobal5->Open(sqlEmpresas, 2, 2, 3, pgWordSearch, " Descrição ").toString(),
              "Abcde Indústria");
}

// In this style the search panel, button and menu action are unavailable, and F3 must not offer a
// way around that. The list still opens with all five rows and OK returns the current one.
TEST_F(PesquisaGlobal5, TheListOnlyStyleHidesTheSearch)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        EXPECT_FALSE(dialog.Panel1->isVisibleTo(&dialog));
        EXPECT_FALSE(framework::botaoVisivel(*dialog.B_Localiza));
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        pressKey(*dialog.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(dialog.Query.recordCount(), 5);
        dialog.B_OK->click();
    });
    EXPECT_FALSE(F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgSingle, "").isNull());
    // The object is reused by later callers, so its tag has to be back at 0 once Open returns.
    EXPECT_EQ(F_PesquisaGlobal5->property("tag").toInt(), 0);
}

TEST_F(PesquisaGlobal5, RowIdLeavesTheColumnListAndTheGrid)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        // MatchFixedString ignores case, so this also rules out an entry spelled rowid.
        EXPECT_EQ(dialog.ComboBox1->findText("ROWID", Qt::MatchFixedString), -1);
        EXPECT_EQ(dialog.ComboBox1->count(), 2);
        // DefaultField 2 is the second column of the caller's SELECT, counted with "ROWID".
        EXPECT_EQ(dialog.ComboBox1->currentText(), "codigo_empresa");
        // The column stays in the query and can still be read by name; only its display is
        // switched off.
        EXPECT_FALSE(dialog.Query.fieldByName("rowid").visible());
        dialog.B_OK->click();
    });
    // The select gives PostgreSQL's row position, ctid, the name rowid. It is the first column, so
    // the 2 for the preselected column means codigo_empresa.
    F_PesquisaGlobal5->Open("select CAST(ctid AS varchar) rowid, codigo_empresa, razao_social "
                            "from telva_fis.empresa", 2, 2, 3, pgWordSearch, "");
}

TEST_F(PesquisaGlobal5, ASearchThatFailsGoesToTheErrorWindowAndTheDialogStays)
{
    answer([](framework::TF_PesquisaGlobal5& dialog) {
        // Identical mode compares the code column as a number, and x cannot be read as one, so the
        // search fails.
        dialog.RadioIdentico->setChecked(true);
        dialog.ComboBox1->setCurrentIndex(0);
        dialog.ComboBox2->setCurrentIndex(4);  // <
        search(dialog, "x");
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "");
    // One failure must reach the hook once. The -1 below comes from answer, which found the query
    // closed.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(rows, -1) << "the rows of the failed search are closed";
}

TEST_F(PesquisaGlobal5, WithoutAColumnChosenNothingIsSentAndTheListStays)
{
    std::string sql;
    answer([&sql](framework::TF_PesquisaGlobal5& dialog) {
        // Index -1 means that no entry is selected, so there is no column name to build a clause
        // from.
        dialog.ComboBox1->setCurrentIndex(-1);
        // Taken before the search, so the comparison shows that the click left the SQL text as it
        // was.
        sql = dialog.Query.sql().text();
        search(dialog, "abc");
        EXPECT_EQ(dialog.Query.sql().text(), sql) << "no clause on an empty column name";
        EXPECT_EQ(dialog.Query.recordCount(), 5);
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(sqlEmpresas, 1, 2, 3, pgWordSearch, "");
    EXPECT_TRUE(errors.empty());
}

// --- the older variant --------------------------------------------------------------------

TEST_F(PesquisaGlobal5, TheOlderSearchNeverAcceptsASingleRowByItself)
{
    // Registered directly because answer casts to the newer dialog's type. Here the modal result
    // is passed on as it is, without turning a missing one into Cancel.
    user->onModal([this](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal2&>(window);
        EXPECT_EQ(dialog.ComboBox2->itemText(0), "Contendo");
        EXPECT_EQ(dialog.B_Pesquisa->objectName(), "B_Pesquisa");
        EXPECT_EQ(dialog.B_Pesquisa->text(), "&Pesquisar");
        dialog.Word_Search->setText("serra");
        dialog.B_Pesquisa->click();
        rows = dialog.Query.recordCount();
        // The one hit for serra is on show, yet the dialog still waits; the Enter sent to the grid
        // below makes the choice.
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
        ui::saveSnapshot(dialog, shotPath("pesquisa_global2.png"));
        pressKey(*dialog.DBGrid1, Qt::Key_Return);
        return dialog.modalResult();
    });
    EXPECT_EQ(F_PesquisaGlobal2->Open(sqlEmpresas, 1, 2, 1, pgWordSearch).toInt(), 4);
    EXPECT_EQ(rows, 1);
}

}
}

// TF_FiltroGlobal2 over a list window's main query, used as the list window uses it: the
// saved criteria copied in, Filtro, and copied out after an OK.

#include "tests/framework/search/search_fixture.hpp"

#include "framework/entry_grid5.hpp"
#include "framework/filtro_global2.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/field.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/snapshot.hpp"
#include "shell/data_base.hpp"

#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace searchtest {
namespace {

using framework::TF_FiltroGlobal2;

// Runs the criteria dialog against a real query and checks the rows left in the list, the
// rewritten SQL text and the bound values. A test registers what the user does with onModal;
// Filtro then runs it while the dialog is up, and addCriteria puts the rows into the dialog's
// Q_Criterio from inside that handler. Two queries live for the whole test: main, which Filtro
// rewrites and reopens, and saved, which carries accepted criteria from one dialog to the next.
// The fixture's constructor opens both before a test body starts. The parameterised suites send
// tables of criteria down the same path and compare the ids that remain.
struct Row {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2;
};

// Appends to the criteria already there instead of replacing them, so the dataset must be open.
// The order of the rows matters because the connector of the first criterion is ignored. Each
// record is posted before the next one begins, so none is left half-edited when the caller clicks
// OK.
void addCriteria(db::Query& criteria, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        criteria.append();
        criteria.fieldByName("CONECTOR").setAsString(row.conector);
        criteria.fieldByName("CAMPO").setAsString(row.campo);
        criteria.fieldByName("OPERADOR").setAsString(row.operador);
        criteria.fieldByName("VALOR1").setAsString(row.valor1);
        criteria.fieldByName("VALOR2").setAsString(row.valor2);
        criteria.post();
    }
}

class FiltroGlobal2 : public ModuleTest {
protected:
    FiltroGlobal2()
    {
        // The invoices must exist before main is opened below.
        companies();
        // The inner select has a parameter of its own, so a filter has to add its parameters
        // without losing this one. The marker lines show where clauses go, and the tests address
        // these four lines by index.
        main.setSql("select * from (select * from public.nota where valor > :minimo) n\n"
                    "/* Clausula WHERE */\n"
                    "/* Clausula ORDER BY */\n"
                    "order by id desc");
        // All four invoices exceed 5, so an id missing from a result was removed by the filter and
        // not by this parameter.
        main.paramByName("minimo").setAsInteger(5);
        main.open();
        // The false condition gives an empty set that has only the five criteria columns.
        saved.setSql("SELECT CAST(' ' AS CHAR(2)) conector, CAST(' ' AS CHAR(30)) campo, "
                     "CAST(' ' AS CHAR(15)) operador, CAST(' ' AS CHAR(40)) valor1, "
                     "CAST(' ' AS CHAR(40)) valor2 FROM dual WHERE 1 = 0");
        // The select reads no table the criteria could be written to, so the appended records have
        // to stay in memory.
        saved.setCachedUpdates(true);
        saved.open();
    }

    // The list window's filter button (B_FiltroClick): the dialog for one filter, criteria
    // kept on OK.
    bool filter(std::function<ui::ModalResult(TF_FiltroGlobal2&)> act)
    {
        // A new dialog for each filter means that earlier criteria can only arrive through the
        // copy from saved.
        TF_FiltroGlobal2 dialog;
        framework::CopiaCriterios(dialog.Q_Criterio, saved);
        // Must be registered before Filtro, which runs it. The reference cast throws if some other
        // window is shown, so a wrong dialog cannot pass unnoticed.
        user->onModal([act](QWidget& window) { return act(dynamic_cast<TF_FiltroGlobal2&>(window)); });
        const bool ok = dialog.Filtro(main);
        EXPECT_EQ(ok, dialog.OK);
        // Cancelled or refused criteria are not copied back, so the next dialog opens with the
        // last accepted ones.
        if (dialog.OK)
            framework::CopiaCriterios(saved, dialog.Q_Criterio);
        return ok;
    }

    // Filters with these criteria and OK.
    bool filterWith(const std::vector<Row>& rows)
    {
        // Capturing rows by reference works because filter runs the dialog before it returns.
        return filter([&rows](TF_FiltroGlobal2& dialog) {
            addCriteria(dialog.Q_Criterio, rows);
            dialog.B_OK->click();
            return dialog.modalResult();
        });
    }

    // Walks main to its end and leaves the cursor there; a test that reads a row afterwards must
    // call first() again.
    std::vector<int> ids()
    {
        std::vector<int> result;
        for (main.first(); !main.eof(); main.next())
            result.push_back(main.fieldByName("id").asInteger());
        // The list is ordered by id descending; sorting lets the expected ids be written in
        // ascending order whatever order the query has.
        std::sort(result.begin(), result.end());
        return result;
    }

    // The list's own query. Its text, parameters and rows are what a filter changes.
    shell::ConsultaDataBase main;
    // Plays the part of the list window's memory of the last accepted criteria.
    shell::ConsultaDataBase saved;
};

// Invoices 1 and 2 are dated in January 2024, but only invoice 2 is also above 15, so both
// criteria have to apply for the result to be 2 alone.
TEST_F(FiltroGlobal2, TwoCriteriaRewriteAndReopenTheMainQueryWhoseParametersKeepTheirValues)
{
    EXPECT_TRUE(filterWith({{"", "valor", "MAIOR", "15", ""},
                            {"E", "emissao", "ENTRE", "01/01/2024", "31/01/2024"}}));

    EXPECT_EQ(ids(), std::vector<int>{2});
    EXPECT_EQ(main.paramByName("minimo").asInteger(), 5);
    const std::vector<std::string>& lines = main.sql().lines();
    // Four original lines plus WHERE and one line per criterion make seven. The assertion stops
    // the test here because the checks around it index into the lines.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "/* Clausula WHERE */");
    EXPECT_EQ(lines[2], "WHERE ");
    EXPECT_EQ(lines[3], "  \"valor\" > :filtro_1");
    // Placeholders are numbered across the criteria: MAIOR uses filtro_1, and ENTRE needs two
    // values, so it takes filtro_2 and filtro_3. The connector E becomes AND.
    EXPECT_EQ(lines[4], "AND  \"emissao\" BETWEEN :filtro_2 AND :filtro_3");
    // The typed values are bound, never written into the text.
    EXPECT_EQ(main.paramByName("filtro_1").value().kind(), db::VariantKind::Int64);
    EXPECT_EQ(main.paramByName("filtro_1").asInteger(), 15);
    // The date is read day first, and filtro_3 is the upper bound of the range.
    EXPECT_EQ(main.paramByName("filtro_3").asDateTime(), db::DateTime::fromDate(2024, 1, 31));
    EXPECT_EQ(lines[5], "/* Clausula ORDER BY */");
    EXPECT_EQ(lines[6], "order by id desc");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FiltroGlobal2, TwoFiltersInARowKeepTheCriteriaAndCancelKeepsThem)
{
    // The apostrophe would end a text literal if the value were written into the SQL.
    ASSERT_TRUE(filterWith({{"", "cliente", "IGUAL", "D'Ávila", ""}}));
    EXPECT_EQ(ids(), std::vector<int>{2});

    // Stays -1 if the handler never runs, which the check below then reports.
    int shown = -1;
    std::string campo;
    EXPECT_FALSE(filter([&](TF_FiltroGlobal2& dialog) {
        shown = dialog.Q_Criterio.recordCount();
        campo = dialog.Q_Criterio.fieldByName("CAMPO").asString();
        ui::saveSnapshot(dialog, shotPath("filtro_global2.png"));
        // The new row goes into the dialog's own copy of the criteria, so cancelling has to drop
        // it.
        addCriteria(dialog.Q_Criterio, {{"OU", "cliente", "NULO", "", ""}});
        dialog.B_Cancela->click();
        return dialog.modalResult();
    }));
    EXPECT_EQ(shown, 1) << "the second dialog opens with the criteria accepted the first time";
    EXPECT_EQ(campo, "cliente");
    EXPECT_EQ(ids(), std::vector<int>{2}) << "cancel leaves the list";
    EXPECT_EQ(saved.recordCount(), 1) << "cancel leaves the saved criteria";

    // Only the second criterion is added here, as the first arrives from saved. Equal to D'Ávila
    // finds invoice 2, and the null test joined with OU brings in invoice 4.
    ASSERT_TRUE(filter([](TF_FiltroGlobal2& dialog) {
        addCriteria(dialog.Q_Criterio, {{"OU", "cliente", "NULO", "", ""}});
        dialog.B_OK->click();
        return dialog.modalResult();
    }));
    EXPECT_EQ(ids(), (std::vector<int>{2, 4})) << "the second criterion joins with OR";
    EXPECT_EQ(saved.recordCount(), 2);
}

TEST_F(FiltroGlobal2, NoCriteriaRemoveThePreviousFilterAndKeepTheOrder)
{
    // Narrows the list to one row first, so that the return of all four shows the filter was
    // really removed.
    ASSERT_TRUE(filterWith({{"", "id", "IGUAL", "3", ""}}));
    ASSERT_EQ(ids(), std::vector<int>{3});
    ASSERT_TRUE(filter([](TF_FiltroGlobal2& dialog) {
        // The dialog opens with the accepted id criterion, which has to be deleted before OK can
        // mean no filter.
        while (!dialog.Q_Criterio.isEmpty())
            dialog.Q_Criterio.deleteRecord();
        dialog.B_OK->click();
        return dialog.modalResult();
    }));
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    // ids() left the cursor at the end.
    main.first();
    EXPECT_EQ(main.fieldByName("id").asInteger(), 4) << "order by id desc stays";
}

// One table entry: the criteria to accept and the ids that must remain, in ascending order because
// ids() sorts them.
struct FilterCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<int> ids;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterCase. Without it a failure prints the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class FilterRows : public FiltroGlobal2, public testing::WithParamInterface<FilterCase> {};

TEST_P(FilterRows, ShowOnlyTheMatchingRows)
{
    // The message tests for empty first because front() on an empty vector is undefined.
    ASSERT_TRUE(filterWith(GetParam().rows)) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(ids(), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Criteria, FilterRows, testing::Values(
    FilterCase{"text_equal", {{"", "cliente", "IGUAL", "Coopersul", ""}}, {1}},
    FilterCase{"quote_in_text", {{"", "cliente", "CONTENDO", "'Á", ""}}, {2}},
    FilterCase{"null_ignores_what_was_typed", {{"", "cliente", "NULO", "Coopersul", "x"}}, {4}},
    FilterCase{"starts", {{"", "cliente", "INICIADO", "Se", ""}}, {3}},
    FilterCase{"in_list", {{"", "numero", "DENTRO", "100, 103", ""}}, {1, 4}},
    FilterCase{"decimal_comma", {{"", "valor", "MENOR IGUAL", "20,00", ""}}, {1, 2}},
    FilterCase{"date_between", {{"", "emissao", "ENTRE", "01/01/2024", "31/01/2024"}}, {1, 2}},
    FilterCase{"first_connector_ignored", {{"OU", "id", "DIFERENTE", "1", ""}}, {2, 3, 4}}));

// A typed backslash means itself; % and _ stay the wildcards the user may type.
class LikePatterns : public FiltroGlobal2, public testing::WithParamInterface<FilterCase> {
protected:
    // The base constructor has already opened main, so its first rows lack this name; the filter
    // reopens the query and then sees it. The C++ escape leaves one backslash, giving
    // Serra\Azul_1.
    LikePatterns() { exec("update public.nota set cliente = 'Serra\\Azul_1' where id = 3"); }
};

TEST_P(LikePatterns, ShowOnlyTheMatchingRows)
{
    ASSERT_TRUE(filterWith(GetParam().rows)) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(ids(), GetParam().ids);
}

// If LIKE took the backslash as its escape character, a\A would look for aA and miss invoice 3. In
// C%l the percent sign spans the middle of Coopersul.
INSTANTIATE_TEST_SUITE_P(Criteria, LikePatterns, testing::Values(
    FilterCase{"backslash_contained", {{"", "cliente", "CONTENDO", "a\\A", ""}}, {3}},
    FilterCase{"backslash_at_the_end", {{"", "cliente", "FINALIZADO", "\\Azul_1", ""}}, {3}},
    FilterCase{"underscore_is_any_character", {{"", "cliente", "CONTENDO", "l_1", ""}}, {3}},
    FilterCase{"percent_is_any_text", {{"", "cliente", "INICIADO", "C%l", ""}}, {1}}));

TEST_F(FiltroGlobal2, TheCriteriaLiveInTheClientCacheAlone)
{
    TF_FiltroGlobal2 dialog;
    dialog.Q_Criterio.open();
    addCriteria(dialog.Q_Criterio, {{"E", "id", "IGUAL", "1", ""}});
    // Applying the updates must neither raise an error nor drop the record. Catching the exception
    // puts its text into the test's failure report.
    try {
        dialog.Q_Criterio.applyUpdates();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(dialog.Q_Criterio.recordCount(), 1);
}

// The text has to be rejected as a number for valor, with no condition taken from it. The query
// keeps its four lines, so no WHERE line is left behind by the refused filter.
TEST_F(FiltroGlobal2, AValueThatIsNoNumberOnANumericColumnIsRefusedAndTheListStays)
{
    EXPECT_FALSE(filterWith({{"", "valor", "IGUAL", "1 or 1=1", ""}}));
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->lastMessage().text, "Erro no Critério de Seleção!");
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Error);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(main.sql().lines()[1], "/* Clausula WHERE */");
    EXPECT_EQ(main.sql().count(), 4) << "the main query's text is unchanged";
}

// PostgreSQL rejects further commands in a transaction after an error until it is rolled back, at
// least to a savepoint. The filter's failure must therefore be contained without undoing the
// caller's earlier work.
TEST_F(FiltroGlobal2, ACriterionThatFailsOnTheServerLeavesAnOpenTransactionUsable)
{
    main.setSql("select * from public.nota where id > 0");  // no markers: a second WHERE fails
    main.open();
    db::Database& database = *main.database();
    // The update stays uncommitted while the filter fails; reading X afterwards proves that it was
    // not rolled back.
    database.startTransaction();
    shell::ConsultaDataBase write("update public.nota set cliente = 'X' where id = 1");
    write.execSql();

    EXPECT_FALSE(filterWith({{"", "id", "IGUAL", "1", ""}}));
    EXPECT_EQ(user->lastMessage().text, "Erro no Critério de Seleção!");

    shell::ConsultaDataBase read("select cliente from public.nota where id = 1");
    EXPECT_NO_THROW(read.open()) << "the transaction still answers";
    EXPECT_EQ(read.fieldByName("cliente").asString(), "X");
    EXPECT_NO_THROW(database.commit());
}

// Calls Filtro directly because the exception leaves it before there is a result to return.
// 31/02/2024 has the right form but names a day that does not exist, so checking the pattern alone
// would let it through.
TEST_F(FiltroGlobal2, AnUnreadableDateEndsTheFilterSilentlyAfterItsMessage)
{
    TF_FiltroGlobal2 dialog;
    user->onModal([](QWidget& window) {
        auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(window);
        addCriteria(filtro.Q_Criterio, {{"", "emissao", "IGUAL", "31/02/2024", ""}});
        filtro.B_OK->click();
        return filtro.modalResult();
    });
    EXPECT_THROW(dialog.Filtro(main), ui::Abort);
    EXPECT_EQ(user->lastMessage().text, "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
}

// No column of main is called senha, and the error must reach the caller of Filtro instead of
// ending as the criteria message.
TEST_F(FiltroGlobal2, AColumnThatIsNotTheQuerysRaisesFieldNotFound)
{
    TF_FiltroGlobal2 dialog;
    user->onModal([](QWidget& window) {
        auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(window);
        addCriteria(filtro.Q_Criterio, {{"", "senha", "IGUAL", "1", ""}});
        filtro.B_OK->click();
        return filtro.modalResult();
    });
    EXPECT_THROW(dialog.Filtro(main), db::FieldNotFound);
}

TEST_F(FiltroGlobal2, ANewCriterionTakesItsDefaultsAndTheOperatorRulesTheValues)
{
    TF_FiltroGlobal2 dialog;
    user->onModal([](QWidget& window) {
        auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(window);
        ui::findChildByName<QToolButton>(filtro, "nbInsert").click();
        db::Query& q = filtro.Q_Criterio;
        EXPECT_EQ(q.fieldByName("CONECTOR").asString(), "E");
        EXPECT_EQ(q.fieldByName("OPERADOR").asString(), "IGUAL");
        EXPECT_EQ(q.fieldByName("CAMPO").asString(), "id") << "the main query's first column";
        // The five entries match the columns used in these tests: id, numero, cliente, valor and
        // emissao.
        EXPECT_EQ(filtro.DBComboBox1->count(), 5);
        // IGUAL compares with one value, so the second edit is locked until an operator such as
        // ENTRE needs it.
        EXPECT_TRUE(filtro.DBEdit2->isReadOnly());

        q.fieldByName("VALOR1").setAsString("a");
        q.fieldByName("VALOR2").setAsString("b");
        filtro.DBComboBox2->setCurrentIndex(filtro.DBComboBox2->findText("ENTRE"));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test has to send it to trigger the operator's rules.
        emit filtro.DBComboBox2->activated(filtro.DBComboBox2->currentIndex());
        EXPECT_EQ(q.fieldByName("OPERADOR").asString(), "ENTRE");
        EXPECT_EQ(q.fieldByName("VALOR2").asString(), "b");
        EXPECT_FALSE(filtro.DBEdit2->isReadOnly());

        // NULO needs no value: both are cleared and the first edit is locked, unlike the change to
        // ENTRE, which kept what was typed.
        filtro.DBComboBox2->setCurrentIndex(filtro.DBComboBox2->findText("NULO"));
        emit filtro.DBComboBox2->activated(filtro.DBComboBox2->currentIndex());
        EXPECT_TRUE(q.fieldByName("VALOR1").isNull());
        EXPECT_TRUE(q.fieldByName("VALOR2").isNull());
        EXPECT_TRUE(filtro.DBEdit1->isReadOnly());
        filtro.B_Cancela->click();
        return filtro.modalResult();
    });
    EXPECT_FALSE(dialog.Filtro(main));
}

}
}

// The dataset grid over a query larger than one fetch: the rows come as the grid scrolls,
// while the footer, the marks, the title sort and the column filter work on every row of
// the query through the server.

#include "controls_fixture.hpp"

#include "platform/db/cursor.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"

#include <QHeaderView>
#include <QListWidget>

#include <memory>
#include <optional>

namespace uitest {
namespace {

constexpr int Rows = 1000;
constexpr int Fetch = 100;

class FetchingGridTest : public ControlsTest {
protected:
    FetchingGridTest()
    {
        // Row n: value n / 100, group n % 7 (group 6 first appears at row 6, far from row 999
        // only in order: the rows ordered by id put 999 last).
        sql("CREATE TABLE ctl_muitos (id integer PRIMARY KEY, valor numeric(12,2), grupo integer)");
        sql("INSERT INTO ctl_muitos SELECT g, g / 100.0, g % 7 FROM generate_series(1, " + std::to_string(Rows) + ") g");
        sql("UPDATE ctl_muitos SET grupo = 70 WHERE id = " + std::to_string(Rows));
        sql("CREATE TABLE ctl_marcados (id integer)");
        big.setDatabase(&m_db);
        big.setSql("SELECT 0 AS marca, id, valor, grupo FROM ctl_muitos ORDER BY id");
        big.setFetchRows(Fetch);
        big.setKeyField("id");
        big.setMarkField("marca");
        big.setCachedUpdates(true);
        big.setUpdateObject(&bigUpdate);
        bigUpdate.modifySql().setText("UPDATE ctl_muitos SET valor = :valor WHERE id = :old_id");
        bigSource.setDataSet(&big);
        big.open();
        grid = new ui::DataGrid(&window);
        grid->resize(600, 300);
        grid->setColumns({{.fieldName = "marca", .checkBox = true, .checkedValue = "1", .uncheckedValue = "0"},
                          {.fieldName = "id", .footer = ui::FooterKind::Count},
                          {.fieldName = "valor", .footer = ui::FooterKind::Sum, .footerFormat = "#,##0.00"},
                          {.fieldName = "grupo", .filtering = true}});
        grid->setDataSource(&bigSource);
    }

    ui::DataSetModel& model() { return grid->dataModel(); }
    // The ids the marked rows hold, written by the server, counted there.
    std::string marked()
    {
        sql("DELETE FROM ctl_marcados");
        big.execOverRows("INSERT INTO ctl_marcados (id)", "q.id", db::Query::RowScope::Marked);
        return scalar("SELECT count(*) || ':' || coalesce(sum(id), 0) FROM ctl_marcados");
    }

    db::Query big;
    db::UpdateSql bigUpdate;
    db::DataSource bigSource;
    ui::DataGrid* grid;
};

TEST_F(FetchingGridTest, ShowsTheFirstRowsAndFetchesTheRestAsItScrolls)
{
    EXPECT_EQ(model().rowCount(), Fetch);
    ASSERT_TRUE(model().canFetchMore({}));
    model().fetchMore({});
    EXPECT_EQ(model().rowCount(), 2 * Fetch);
    EXPECT_EQ(model().displayText(2 * Fetch - 1, 1), QString::number(2 * Fetch));
    // A locate finds a row not fetched yet; moving past the rows read fetches on; every row
    // once, in order.
    ASSERT_TRUE(big.locate("id", {db::Variant(950)}));
    EXPECT_EQ(big.recNo(), 950);
    int rows = 0;
    long long ids = 0;
    for (big.first(); !big.eof(); big.next()) {
        ++rows;
        ids += big.fieldByName("id").asInteger();
    }
    EXPECT_EQ(rows, Rows);
    EXPECT_EQ(ids, Rows * (Rows + 1LL) / 2);
    EXPECT_FALSE(model().canFetchMore({}));
    EXPECT_EQ(model().rowCount(), Rows);
}

TEST_F(FetchingGridTest, FooterCountsAndSumsEveryRowWithTheCachedChanges)
{
    EXPECT_EQ(grid->footerText(1), "1000");
    EXPECT_EQ(grid->footerText(2), "5.005,00");
    ASSERT_TRUE(big.locate("id", {db::Variant(3)}));
    big.edit();
    big.fieldByName("valor").setAsString("100,03");
    big.post();
    EXPECT_EQ(grid->footerText(2), "5.105,00");
    big.applyUpdates();
    big.commitUpdates();
    EXPECT_EQ(grid->footerText(2), "5.105,00");
    // As over rows held in the client, the footer counts every row whatever the filter shows.
    grid->setColumnFilter(3, QStringLiteral("70"));
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(grid->footerText(1), "1000");
    EXPECT_EQ(grid->footerText(2), "5.105,00");
}

TEST_F(FetchingGridTest, MarksActOnEveryRowFetchedOrNot)
{
    EXPECT_EQ(marked(), "0:0");
    // A tick in the grid marks the row's key; nothing goes to the update cache.
    ASSERT_TRUE(model().setData(model().index(1, 0), Qt::Checked, Qt::CheckStateRole));
    big.checkBrowseMode();
    EXPECT_FALSE(big.updatesPending());
    EXPECT_EQ(marked(), "1:2");
    big.invertMarks();
    EXPECT_EQ(marked(), "999:500498");
    EXPECT_EQ(model().data(model().index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model().data(model().index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    big.markAll(true);
    EXPECT_EQ(marked(), "1000:500500");
    // Rows fetched later read as marked, and the filter leaves its rows only.
    big.last();
    EXPECT_EQ(big.fieldByName("marca").asInteger(), 1);
    grid->setColumnFilter(3, QStringLiteral("70"));
    EXPECT_EQ(marked(), "1:1000");
    big.markAll(false);
    EXPECT_EQ(marked(), "0:0");
}

// Marks given under the column filters act on every row those filters leave, fetched or not,
// a null among them, in the order they were given; each row reads its mark as the server counts
// it, and markedRows reads the marked rows of the whole query in its order whatever the filters.
TEST_F(FetchingGridTest, MarksUnderTheFiltersActOnEveryRowTheyLeave)
{
    sql("UPDATE ctl_muitos SET grupo = NULL WHERE id IN (7, 14)");
    big.close();
    big.open();
    const auto filter = [&](std::optional<QString> text) { grid->setColumnFilter(3, std::move(text)); };
    filter(QStringLiteral("3"));  // ids 3, 10, ..., 997
    big.markAll(true, db::Query::MarkScope::Filtered);
    filter(QString());  // the null group: ids 7 and 14
    big.invertMarks(db::Query::MarkScope::Filtered);
    filter(std::nullopt);
    ASSERT_TRUE(model().setData(model().index(2, 0), Qt::Unchecked, Qt::CheckStateRole));  // id 3
    big.checkBrowseMode();
    EXPECT_EQ(marked(), "144:71518");
    filter(QStringLiteral("3"));
    big.invertMarks(db::Query::MarkScope::Filtered);
    EXPECT_EQ(marked(), "1:3");
    big.invertMarks();
    EXPECT_EQ(marked(), "142:71497");
    filter(std::nullopt);
    EXPECT_EQ(marked(), "997:500476");
    long long rows = 0, ids = 0;
    for (big.first(); !big.eof(); big.next())
        if (big.fieldByName("marca").asInteger() == 1) {
            ++rows;
            ids += big.fieldByName("id").asInteger();
        }
    EXPECT_EQ(std::to_string(rows) + ":" + std::to_string(ids), "997:500476");

    filter(QStringLiteral("70"));
    const std::unique_ptr<db::Cursor> cursor = big.markedRows("q.id");
    rows = ids = 0;
    long long last = 0;
    bool ordered = true;
    for (cursor->open(); !cursor->eof(); cursor->next()) {
        const long long id = cursor->field(0).asLargeInt();
        ordered = ordered && id > last;
        last = id;
        ++rows;
        ids += id;
    }
    EXPECT_TRUE(ordered);
    EXPECT_EQ(std::to_string(rows) + ":" + std::to_string(ids), "997:500476");
}

TEST_F(FetchingGridTest, TitleClickSortsOnTheServerBothWaysKeepingTheMarks)
{
    ASSERT_TRUE(model().setData(model().index(0, 0), Qt::Checked, Qt::CheckStateRole));
    big.checkBrowseMode();
    emit grid->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(model().rowCount(), Fetch);
    EXPECT_EQ(model().displayText(0, 1), "1");
    emit grid->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(model().displayText(0, 1), "1000");
    EXPECT_EQ(model().displayText(1, 1), "999");
    EXPECT_EQ(marked(), "1:1");
    EXPECT_EQ(grid->footerText(1), "1000");
}

TEST_F(FetchingGridTest, FilterChoicesAreTheTextsOfTheWholeQuery)
{
    QStringList offered;
    user->onModal([&](QWidget& filter) {
        auto* values = filter.findChild<QListWidget*>("Values");
        for (int i = 0; values && i < values->count(); ++i) {
            offered << values->item(i)->text();
            if (values->item(i)->text() == "70")
                values->setCurrentRow(i);
        }
        return ui::ModalResult::Ok;
    });
    grid->chooseFilter(3);
    EXPECT_EQ(offered, (QStringList{"(Todos)", "0", "1", "2", "3", "4", "5", "6", "70"}));
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(model().displayText(0, 1), "1000");
    // Columns declared again (as a window does when its dataset opens) keep the server's filter.
    grid->setColumns(grid->dataModel().columns());
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(grid->columnFilter(3), std::optional<QString>("70"));
    grid->setColumnFilter(3, std::nullopt);
    EXPECT_EQ(model().rowCount(), Fetch);
}

// A row typed and stored while most rows are still on the server is already in the client
// when the window that holds it comes: it shows once.
TEST_F(FetchingGridTest, ARowInsertedAndStoredShowsOnceWhenItsWindowComes)
{
    bigUpdate.insertSql().setText("INSERT INTO ctl_muitos (id, valor, grupo) VALUES (:id, :valor, :grupo)");
    big.append();
    big.fieldByName("id").setAsInteger(Rows + 1);
    big.fieldByName("valor").setAsString("1");
    big.fieldByName("grupo").setAsInteger(0);
    big.post();
    big.applyUpdates();
    big.commitUpdates();
    EXPECT_EQ(grid->footerText(1), "1001");
    int rows = 0;
    for (big.first(); !big.eof(); big.next())
        ++rows;
    EXPECT_EQ(rows, Rows + 1);
    EXPECT_EQ(model().rowCount(), Rows + 1);
}

// The server sums the rows the text returns: its closing ORDER BY goes (no sort of the whole
// result first), a LIMIT or FETCH after it and an order in quotes, comments or a sub-select stay.
TEST_F(FetchingGridTest, FooterOfATextWithItsOwnOrderAndLimitCountsTheRowsItReturns)
{
    const std::string campos = "SELECT 0 AS marca, id, valor, grupo FROM ";
    struct Caso {
        std::string texto;
        const char* contagem;
        const char* soma;
    };
    for (const Caso& c : {
             Caso{campos + "ctl_muitos ORDER BY id LIMIT 300", "300", "451,50"},
             Caso{campos + "ctl_muitos ORDER BY id FETCH FIRST 250 ROWS ONLY", "250", "313,75"},
             Caso{campos + "ctl_muitos WHERE 'x ORDER BY' <> '' -- ORDER BY id LIMIT 1\n/* ORDER BY */ ORDER BY id",
                  "1000", "5.005,00"},
             Caso{campos + "(SELECT * FROM ctl_muitos ORDER BY id DESC LIMIT 500) s ORDER BY grupo, id", "500",
                  "3.752,50"},
         }) {
        big.close();
        big.setSql(c.texto);
        big.open();
        EXPECT_EQ(grid->footerText(1), c.contagem) << c.texto;
        EXPECT_EQ(grid->footerText(2), c.soma) << c.texto;
    }
}

}
} // namespace uitest

// The dataset grid over a query of a database clone: current row both ways, titles, Enter,
// footer, editing through the dataset, copy, the displayed rows and the column filters.

#include "controls_fixture.hpp"

#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"

#include <QHeaderView>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

namespace uitest {
namespace {

class DataGridTest : public ControlsTest {
protected:
    DataGridTest()
    {
        grid = new ui::DataGrid(&window);
        grid->setObjectName("Grid");
        grid->resize(600, 300);
    }

    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < grid->dataModel().columnCount(); ++c)
            cells << grid->dataModel().displayText(r, c);
        return cells;
    }

    ui::DataGrid* grid;
};

TEST_F(DataGridTest, ShowsTheVisibleFieldsAsColumns)
{
    items.fieldByName("obs").setVisible(false);
    items.fieldByName("nome").setDisplayLabel("Nome");
    grid->setDataSource(&source);
    const auto& columns = grid->dataModel().columns();
    ASSERT_EQ(columns.size(), 8u);
    EXPECT_EQ(columns[1].caption, "Nome");
    EXPECT_EQ(grid->dataModel().rowCount(), 3);
    EXPECT_EQ(row(1).mid(0, 5), (QStringList{"2", "Segundo", "N", "S", "20,25"}));
}

TEST_F(DataGridTest, CurrentRowFollowsTheDataSetAndTheDataSetFollowsTheGrid)
{
    grid->setDataSource(&source);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    items.last();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    grid->setCurrentIndex(grid->model()->index(1, 1));
    EXPECT_EQ(items.recNo(), 2);
    EXPECT_EQ(items.fieldByName("nome").asString(), "Segundo");
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(items.recNo(), 1);
}

TEST_F(DataGridTest, TitleClickSignalsTheColumn)
{
    grid->setDataSource(&source);
    QSignalSpy clicked(grid, &ui::DataGrid::titleClicked);
    emit grid->horizontalHeader()->sectionClicked(4);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 4);
}

TEST_F(DataGridTest, EnterMovesToTheNextVisibleColumnAndWrapsToTheFirst)
{
    grid->setColumns({{.fieldName = "id"}, {.fieldName = "nome"}, {.fieldName = "tipo", .visible = false},
                      {.fieldName = "valor"}});
    grid->setDataSource(&source);
    grid->setSelectedColumn(0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 1);
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(grid->selectedColumn(), 3);  // the hidden column is passed over
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 0);
    EXPECT_EQ(items.recNo(), 1);  // Enter moves across, never down
}

TEST_F(DataGridTest, FooterCountsAndSumsWithTheirFormats)
{
    grid->setColumns({{.fieldName = "nome", .footer = ui::FooterKind::Count, .footerFormat = "Total:,0"},
                      {.fieldName = "valor", .footer = ui::FooterKind::Sum, .footerFormat = "#,##0.00"},
                      {.fieldName = "id", .footer = ui::FooterKind::Sum}});
    grid->setDataSource(&source);
    EXPECT_TRUE(grid->footerVisible());
    EXPECT_EQ(grid->footerText(0), "Total:3");
    EXPECT_EQ(grid->footerText(1), "1.030,75");
    EXPECT_EQ(grid->footerText(2), "6");
    // An edit that is not yet posted already counts, as the user sees it.
    items.edit();
    items.fieldByName("valor").setAsString("0,5");
    EXPECT_EQ(grid->footerText(1), "1.020,75");
}

TEST_F(DataGridTest, EditedCellPostsWhenTheRowChanges)
{
    grid->setDataSource(&source);
    const QModelIndex name = grid->model()->index(0, 1);
    ASSERT_TRUE(grid->model()->flags(name) & Qt::ItemIsEditable);
    ASSERT_TRUE(grid->model()->setData(name, "Editado", Qt::EditRole));
    EXPECT_EQ(items.state(), db::DataSetState::Edit);
    EXPECT_EQ(row(0).at(1), "Editado");
    EXPECT_EQ(stored(1, "nome"), "Primeiro");
    grid->setCurrentIndex(grid->model()->index(2, 1));
    EXPECT_EQ(items.state(), db::DataSetState::Browse);
    EXPECT_EQ(stored(1, "nome"), "Editado");
}

TEST_F(DataGridTest, RefusedCellValueIsRoutedAndNotStored)
{
    items.fieldByName("valor").onValidate = [](db::Field& f) {
        if (f.asFloat() < 0)
            throw std::runtime_error("Valor negativo");
    };
    grid->setDataSource(&source);
    EXPECT_FALSE(grid->model()->setData(grid->model()->index(0, 4), "-1", Qt::EditRole));
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, "Valor negativo");
    EXPECT_EQ(row(0).at(4), "10,5");
}

TEST_F(DataGridTest, CheckBoxColumnShowsAndStoresItsValues)
{
    grid->setColumns({{.fieldName = "nome"}, {.fieldName = "ativo", .checkBox = true}});
    grid->setDataSource(&source);
    QAbstractItemModel& model = *grid->model();
    EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_TRUE(model.setData(model.index(1, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(items.recNo(), 2);
    EXPECT_EQ(items.fieldByName("ativo").asString(), "S");
    items.post();
    EXPECT_EQ(stored(2, "ativo"), "S");
}

TEST_F(DataGridTest, ReadOnlyGridTakesNoEdits)
{
    grid->setDataSource(&source);
    grid->setReadOnly(true);
    const QModelIndex name = grid->model()->index(0, 1);
    EXPECT_FALSE(grid->model()->flags(name) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->setData(name, "X", Qt::EditRole));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(items.state(), db::DataSetState::Browse);
}

TEST_F(DataGridTest, CopiesTheSelectedRowsAsTabSeparatedText)
{
    grid->setColumns({{.fieldName = "id"}, {.fieldName = "nome"}, {.fieldName = "valor", .displayFormat = "0.00"}});
    grid->setDataSource(&source);
    grid->selectionModel()->select(grid->model()->index(2, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(user->clipboardText(), "1\tPrimeiro\t10,50\n3\tTerceiro\t1000,00");
}

TEST_F(DataGridTest, RowsAreWalkedAsDisplayedAndColumnsDescribed)
{
    grid->setColumns({{.fieldName = "id", .caption = "Código", .width = 50},
                      {.fieldName = "nome"}, {.fieldName = "data", .visible = false}});
    grid->setDataSource(&source);
    grid->horizontalHeader()->moveSection(1, 0);  // the user dragged "nome" to the front
    const auto columns = grid->columns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].fieldName, "nome");
    EXPECT_EQ(columns[1].caption, "Código");
    EXPECT_EQ(columns[1].width, 50);
    EXPECT_EQ(columns[1].fieldType, db::FieldType::Integer);
    EXPECT_FALSE(columns[2].visible);
    QStringList walked;
    grid->forEachDisplayedRow([&](const ui::DisplayedRow& r) {
        walked << r.texts.at(0) + "|" + r.texts.at(1) + "|" + QString::number(r.values.at(1).toInt());
    });
    EXPECT_EQ(walked, (QStringList{"Primeiro|1|1", "Segundo|2|2", "Terceiro|3|3"}));
    EXPECT_EQ(items.recNo(), 1);
}

// A filtering column's filter offers "(Todos)" and the column's texts once each, in order; the
// rows it leaves are the ones the grid shows and walks, a second filter narrows them further, an
// edit or a reload is filtered again, the footer counts every row, and a column declared
// without filtering opens none.
TEST_F(DataGridTest, ColumnFiltersLimitTheRowsShownAndWalked)
{
    grid->setColumns({{.fieldName = "id", .footer = ui::FooterKind::Count},
                      {.fieldName = "nome", .filtering = true},
                      {.fieldName = "ativo", .filtering = true},
                      {.fieldName = "tipo"}});
    grid->setDataSource(&source);
    auto walked = [&] {
        QStringList ids;
        grid->forEachDisplayedRow([&](const ui::DisplayedRow& r) { ids << r.texts.at(0); });
        return ids;
    };
    auto choose = [&](int column, const QString& text) {
        QStringList offered;
        user->onModal([&offered, text](QWidget& filter) {
            auto* values = filter.findChild<QListWidget*>("Values");
            for (int i = 0; values && i < values->count(); ++i) {
                offered << values->item(i)->text();
                if (values->item(i)->text() == text)
                    values->setCurrentRow(i);
            }
            return ui::ModalResult::Ok;
        });
        grid->chooseFilter(column);
        return offered;
    };

    EXPECT_EQ(choose(2, "S"), (QStringList{"(Todos)", "N", "S"}));
    EXPECT_EQ(walked(), (QStringList{"1", "3"}));
    EXPECT_TRUE(grid->isRowHidden(1));
    EXPECT_EQ(grid->columnFilter(2), std::optional<QString>("S"));
    EXPECT_EQ(grid->footerText(0), "3");
    EXPECT_EQ(choose(1, "Terceiro"), (QStringList{"(Todos)", "Primeiro", "Segundo", "Terceiro"}));
    EXPECT_EQ(walked(), (QStringList{"3"}));

    choose(1, "(Todos)");
    EXPECT_EQ(grid->columnFilter(1), std::nullopt);
    items.edit();
    items.fieldByName("ativo").setAsString("N");
    items.post();
    EXPECT_EQ(walked(), (QStringList{"3"}));
    items.close();
    items.open();
    EXPECT_EQ(walked(), (QStringList{"3"}));

    const std::size_t runs = user->modalRuns().size();
    grid->chooseFilter(3);
    EXPECT_EQ(user->modalRuns().size(), runs);
    user->onModal([](QWidget&) { return ui::ModalResult::Cancel; });
    grid->chooseFilter(2);
    EXPECT_EQ(grid->columnFilter(2), std::optional<QString>("S"));
    grid->setColumnFilter(2, std::nullopt);
    EXPECT_EQ(walked(), (QStringList{"1", "2", "3"}));
}

TEST_F(DataGridTest, NewRecordAppearsAtItsPlaceUntilPosted)
{
    grid->setDataSource(&source);
    items.next();
    items.insert();
    EXPECT_EQ(grid->dataModel().rowCount(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    items.fieldByName("id").setAsInteger(9);
    items.fieldByName("nome").setAsString("Novo");
    EXPECT_EQ(row(1).mid(0, 2), (QStringList{"9", "Novo"}));
    EXPECT_EQ(row(2).at(1), "Segundo");
    items.cancel();
    EXPECT_EQ(grid->dataModel().rowCount(), 3);
}

TEST_F(DataGridTest, AppendedRecordShowsAtTheEnd)
{
    grid->setDataSource(&source);
    items.next();
    items.append();
    EXPECT_EQ(grid->dataModel().rowCount(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    items.fieldByName("nome").setAsString("Novo");
    EXPECT_EQ(row(1).at(1), "Segundo");
    EXPECT_EQ(row(3).at(1), "Novo");
    items.cancel();
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(DataGridTest, TenThousandRowsOpenWithoutReadingEveryRecord)
{
    sql("INSERT INTO ctl_item (id, nome, valor) SELECT g, 'Item ' || g, g FROM generate_series(100, 10099) g");
    int reads = 0;
    items.close();
    items.afterScroll = [&](db::Query&) { ++reads; };
    grid->setDataSource(&source);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    items.open();
    QApplication::processEvents();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(grid->dataModel().rowCount(), 10003);
    EXPECT_EQ(reads, 1);  // the open's own scroll, no walk
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 2000);
}

} // namespace
} // namespace uitest

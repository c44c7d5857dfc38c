#pragma once

// DataGrid: the dataset grid of the module's windows, a QTableView over its own
// DataSetModel, bound through a data source (setDataSource).
//   - the current row follows the dataset and a click or key moves the dataset (a refused
//     post on the way goes to ui::handleException and the grid stays on the dataset's row);
//   - titleClicked(column) when a column title is clicked (the windows re-sort by SQL);
//   - Enter (outside an editor) moves the current column one to the right and from the
//     last visible column back to the first (moveToNextColumn);
//   - editable unless setReadOnly(true) or a column/field/dataset is read-only: typing or
//     F2 or a double click edits the cell through the dataset; the dataset posts when the
//     row changes; check-box columns toggle with a click or Space;
//   - button columns: a button at the right edge of the cell, clicked or F3 -> buttonClicked;
//   - footer row (setFooterVisible, on when a column declares one) with counts or sums;
//   - rows are selected whole, several at a time (Ctrl/Shift); Ctrl+C copies the selected
//     rows, visible columns in displayed order, cells by tab and rows by line feed, through
//     the dialog service's clipboard;
//   - filtering columns (GridColumn::filtering) have a button in their title that opens the
//     column's filter (chooseFilter): the grid then shows only the rows whose displayed text in
//     each filtered column is the filter's; the footer still sums every row;
//   - forEachDisplayedRow walks the rows as displayed (those the filters leave), without
//     moving the dataset;
//   - over a dataset that fetches as shown (db::Query::fetching) the grid shows the rows
//     fetched and fetches more as it scrolls; a title click sorts through the server (again:
//     the other way) instead of titleClicked; the column filter's choices are the column's
//     texts over the whole query and the server keeps the rows; the footer is the server's;
//     forEachDisplayedRow fetches every row first;
//   - a grid without rows shows the grid text cxSGridNoDataInfo (grid_texts.hpp), when there
//     is one, in a label named "NoDataInfo" over its empty area.
// Owns the model, the footer widget and the label; owns neither source nor dataset.

#include "platform/ui/grid_column.hpp"

#include "platform/db/variant.hpp"

#include <QTableView>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace db {
class DataSource;
class Field;
class Query;
}

class QLabel;

namespace ui {

class DataSetModel;
class GridFooter;

// One row as displayed: texts and values of the visible columns in displayed order.
struct DisplayedRow {
    int row = 0;
    std::vector<QString> texts;
    std::vector<db::Variant> values;
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;
    db::Query* dataSet() const;
    DataSetModel& dataModel() const { return *m_model; }

    // Declared columns (empty: the dataset's visible fields). Widths apply at once.
    void setColumns(std::vector<GridColumn> columns);
    // Every column (hidden ones too) in displayed order, with current widths.
    std::vector<GridColumnInfo> columns() const;
    // The column of the current cell (model column), -1 when none.
    int selectedColumn() const;
    void setSelectedColumn(int column);
    void moveToNextColumn();

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    void setFooterVisible(bool visible);
    bool footerVisible() const { return m_footerVisible; }
    QString footerText(int column) const;

    // Model rows of the selection in ascending order (the current row when none).
    std::vector<int> selectedRows() const;
    // Copies the selected rows to the dialog service's clipboard.
    void copySelection() const;
    // Text of rows as copySelection writes it.
    QString rowsText(const std::vector<int>& rows) const;

    void forEachDisplayedRow(const std::function<void(const DisplayedRow&)>& callback) const;

    // The filter of a column (model column): the text its rows must show, none for all rows.
    // Declaring the columns again clears every filter.
    void setColumnFilter(int column, std::optional<QString> text);
    std::optional<QString> columnFilter(int column) const;
    // What the filter button of a filtering column's title does: the user picks, in a form run
    // through the dialog service (ui::GridFilter), all rows or one of the column's texts.
    void chooseFilter(int column);

    // Shows the grid texts again (the source of grid_texts.hpp changed).
    void retranslate();

signals:
    void titleClicked(int column);
    // The button of a button column (GridColumn::button) was pressed: clicked or F3 in its
    // cell; the current row is the cell's.
    void buttonClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followDataSet(int row);
    void applyWidths();
    void layoutFooter();
    void showNoDataInfo();
    void applyFilters();
    db::Query* fetchingDataSet() const;
    void sortByColumn(int column);
    std::vector<int> visibleColumns() const;
    bool isButtonColumn(int column) const;

    DataSetModel* m_model;
    GridFooter* m_footer;
    QLabel* m_noData;
    bool m_footerVisible = false;
    bool m_following = false;
    std::map<int, QString> m_filters;
    bool m_rowsHidden = false;
};

} // namespace ui

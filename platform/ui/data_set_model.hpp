#pragma once

// DataSetModel: a table model over the dataset of a data source. Rows are the dataset's
// records in its order (a record being inserted appears at the dataset's recNo); columns are
// the explicit column list when set, else the dataset's visible fields.
//
// Reading never moves the dataset: cells come from Query::displayTextAt / valueAt (the
// record being inserted through its fields), so a grid paints only what it shows and a
// 10 000-row query opens without a walk over every record.
// Roles: Display (the column's display format or the field's displayText), Edit (asString),
// CheckState for check-box columns, TextAlignment, ToolTip none; header: captions.
// Editing (setData): makes the row current, puts the dataset into Edit through the source
// (autoEdit), writes the field (setAsString, or the checked/unchecked value); the dataset
// posts when the current row changes (Query navigation). A refused value goes to
// ui::handleException and setData returns false.
// Following the dataset: open/close and row-count changes reset the model; a move or a
// change of values emits dataChanged (the view repaints what it shows); a move emits
// currentRowChanged.
// Footer: footerText(column) counts or sums over all rows, computed once per change of data.
// A dataset that fetches as shown (Query::fetching) gives the model its first rows; the view
// asks for more as it scrolls (canFetchMore / fetchMore, as Qt's own query models do), and the
// footer's counts and sums come from the server over every row of the query.
// Owns its columns and its link; owns neither the source nor the dataset.

#include "platform/ui/grid_column.hpp"

#include "platform/db/variant.hpp"

#include <QAbstractTableModel>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace db {
class DataSource;
class Field;
class Query;
}

namespace ui {

// Rows of the first fetch of a grid over a query that grows with the month: a few screens.
inline constexpr int GridFetchRows = 500;

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr);
    ~DataSetModel() override;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;
    // The dataset when the source is enabled and open, else null.
    db::Query* dataSet() const;

    // An empty list goes back to the dataset's visible fields.
    void setColumns(std::vector<GridColumn> columns);
    // The declared columns, or those derived from the fields.
    const std::vector<GridColumn>& columns() const;
    const GridColumn& column(int column) const;
    // The dataset's field of a column (null when the dataset lacks it or is closed).
    db::Field* fieldOf(int column) const;
    int columnOfField(const QString& fieldName) const;

    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }

    // The row of the dataset's current record, -1 when none.
    int currentRow() const;
    // Makes row the dataset's current record (which posts a pending edit); throws what the
    // dataset throws.
    void setCurrentRow(int row);

    // What a cell shows / holds, as the view reads them.
    QString displayText(int row, int column) const;
    db::Variant value(int row, int column) const;

    QString footerText(int column) const;
    // What the footer row paints: footerText, except for a dataset fetched as shown whose
    // totals are not read yet: blank now, and footerChanged once they are (after the rows
    // show, not before).
    QString footerTextShown(int column) const;
    bool hasFooter() const;
    // What a cell of the column shows for a server text of its field.
    QString displayTextOf(int column, std::optional<std::string_view> text) const;

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void currentRowChanged(int row);
    void footerChanged();

private:
    class Link;
    friend class Link;
    void activeChanged();
    void recordChanged();
    void fieldChanged(db::Field& field);
    void stateChanged();
    void rebuildColumns();
    void resetAll();
    void dataChangedAll();
    int insertRow() const;
    // The dataset's records and the one being inserted (0 while closed).
    int dataSetRows() const;
    int storedRows() const;
    // The field's index in the result for a column, -1 when none.
    int fieldIndexOf(int column) const;
    QString sumText(int column) const;
    void serverFooter() const;
    QVariant cellData(const QModelIndex& index, int role) const;
    bool editable(int column) const;

    std::unique_ptr<Link> m_link;
    std::vector<GridColumn> m_declared;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_fieldIndex;  // per column, the field's index in the result or -1
    int m_rows = 0;
    bool m_readOnly = false;
    mutable std::vector<QString> m_footer;
    mutable bool m_footerValid = false;
    mutable bool m_footerPending = false;
};

} // namespace ui

/*
 * Serves a grid's cells straight from the open dataset and keeps Qt's row and column bookkeeping
 * in step with it. Notifications arrive through the link: a changed row count or field layout
 * rebuilds the model, other changes become dataChanged and currentRowChanged. The row count and
 * each column's field index are cached between resets, while cell texts are read on demand. A
 * record being inserted takes a row of its own, which shifts the rows after it by one. Footer
 * texts are computed on first request and kept until the data changes.
 */
#include "platform/ui/data_set_model.hpp"

#include "platform/ui/exception_hook.hpp"

#include "platform/db/currency.hpp"
#include "platform/db/format.hpp"
#include "platform/db/query.hpp"

#include <QTimer>

namespace ui {

// Forwards the data link's notifications to the model's private handlers. The model owns the link
// through m_link, so the reference stays valid for the link's lifetime.
class DataSetModel::Link : public db::DataLink {
public:
    explicit Link(DataSetModel& model) : m_model(model) {}

protected:
    void activeChanged() override { m_model.activeChanged(); }
    void stateChanged() override { m_model.stateChanged(); }
    void fieldChanged(db::Field& field) override { m_model.fieldChanged(field); }
    void recordChanged() override { m_model.recordChanged(); }

private:
    DataSetModel& m_model;
};

namespace {

Qt::Alignment defaultAlignment(db::FieldType type)
{
    return (db::isNumericType(type) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The stored record shown at a model row: the rows after the one being inserted (insertRow,
// -1 when none) show the records before them.
int storedRecord(int row, int insertRow)
{
    // With insertRow 2, row 1 shows record 1 and row 3 shows record 2. Row 2 itself has no stored
    // record, so the readers handle it before calling this.
    return insertRow >= 0 && row > insertRow ? row - 1 : row;
}

QString formatted(const db::Variant& value, const QString& mask)
{
    // Null and empty values stay blank; the mask would otherwise have to format something that is
    // not there.
    if (value.isNull() || value.isEmpty())
        return {};
    const std::string m = mask.toStdString();
    switch (value.kind()) {
    case db::VariantKind::Currency:
        return QString::fromStdString(db::formatFloat(m, value.toCurrency()));
    case db::VariantKind::Date:
        return QString::fromStdString(db::formatDateTime(m, value.toDateTime()));
    default:
        // Other numeric kinds are formatted through double; text ignores the mask and shows as it
        // is.
        if (value.isNumeric())
            return QString::fromStdString(db::formatFloat(m, value.toDouble()));
        return QString::fromStdString(value.toString());
    }
}

}

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent), m_link(std::make_unique<Link>(*this)) {}

DataSetModel::~DataSetModel() = default;

void DataSetModel::setDataSource(db::DataSource* source)
{
    m_link->setDataSource(source);
    resetAll();
}

db::DataSource* DataSetModel::dataSource() const
{
    return m_link->dataSource();
}

db::Query* DataSetModel::dataSet() const
{
    return m_link->active() ? m_link->dataSet() : nullptr;
}

void DataSetModel::setColumns(std::vector<GridColumn> columns)
{
    // The declared list is kept apart from m_columns because rebuildColumns fills in captions and
    // alignments there; another dataset then starts again from the declaration.
    m_declared = std::move(columns);
    resetAll();
}

const std::vector<GridColumn>& DataSetModel::columns() const
{
    return m_columns;
}

const GridColumn& DataSetModel::column(int column) const
{
    return m_columns.at(std::size_t(column));
}

db::Field* DataSetModel::fieldOf(int column) const
{
    db::Query* query = dataSet();
    const int fieldIndex = fieldIndexOf(column);
    if (!query || fieldIndex < 0)
        return nullptr;
    return &query->fields(fieldIndex);
}

int DataSetModel::columnOfField(const QString& fieldName) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void DataSetModel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

// Fills m_columns and m_fieldIndex in parallel, one index per column; the loops over columns rely
// on equal sizes.
void DataSetModel::rebuildColumns()
{
    db::Query* query = dataSet();
    m_columns.clear();
    m_fieldIndex.clear();
    if (m_declared.empty()) {
        if (query)
            for (int i = 0; i < query->fieldCount(); ++i) {
                const db::Field& f = query->fields(i);
                if (!f.visible())
                    continue;
                GridColumn column;
                column.fieldName = QString::fromStdString(f.fieldName());
                m_columns.push_back(column);
            }
    } else {
        m_columns = m_declared;
    }
    for (GridColumn& column : m_columns) {
        const db::Field* f = query ? query->findField(column.fieldName.toStdString()) : nullptr;
        // An unbound field counts as missing: the column stays, with index -1 and blank cells.
        if (f && !f->isBound())
            f = nullptr;
        m_fieldIndex.push_back(f ? f->index() : -1);
        // Only gaps are filled, so a declared caption or alignment wins over the field's. Without
        // a field the caption is the field name and the text aligns left.
        if (column.caption.isEmpty())
            column.caption = f ? QString::fromStdString(f->displayLabel()) : column.fieldName;
        if (!column.alignment)
            column.alignment = defaultAlignment(f ? f->dataType() : db::FieldType::String);
    }
}

// Columns and row count change between beginResetModel and endResetModel, as Qt requires. The
// signals follow at the end so that their receivers read the new state.
void DataSetModel::resetAll()
{
    beginResetModel();
    rebuildColumns();
    m_rows = dataSetRows();
    m_footerValid = false;
    endResetModel();
    emit footerChanged();
    emit currentRowChanged(currentRow());
}

void DataSetModel::dataChangedAll()
{
    m_footerValid = false;
    // With no rows or columns the bottom right index would be invalid, so nothing is emitted.
    if (m_rows > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
    emit footerChanged();
}

void DataSetModel::activeChanged()
{
    resetAll();
}

void DataSetModel::stateChanged()
{
    // Starting an insert adds a row and cancelling it removes one: 10 records give 11 rows
    // meanwhile. A change from browsing to editing keeps the count and needs no reset.
    if (dataSetRows() != m_rows)
        resetAll();
}

void DataSetModel::recordChanged()
{
    db::Query* query = dataSet();
    const int rows = dataSetRows();
    // The same fields and rows: a move or new values; the view repaints what it shows.
    bool sameColumns = query && int(m_fieldIndex.size()) == int(m_columns.size());
    // Columns derived from the fields also go stale when a field is shown or hidden, which the
    // index check below would miss for a newly visible field.
    if (sameColumns && m_declared.empty()) {
        int visible = 0;
        for (int i = 0; i < query->fieldCount(); ++i)
            visible += query->fields(i).visible() ? 1 : 0;
        sameColumns = visible == int(m_columns.size());
    }
    for (std::size_t i = 0; sameColumns && i < m_columns.size(); ++i) {
        const db::Field* f = query->findField(m_columns[i].fieldName.toStdString());
        // A field that moved, say from index 2 to 3 after a reopening, would leave its column
        // reading the wrong value, so it forces a reset.
        sameColumns = (f && f->isBound() ? f->index() : -1) == m_fieldIndex[i];
    }
    if (rows != m_rows || !sameColumns) {
        resetAll();
        return;
    }
    dataChangedAll();
    emit currentRowChanged(currentRow());
}

// Repaints the current row's cell in each column bound to the field, since several columns may
// show the same one. The footer is invalidated first because a sum may include the value.
void DataSetModel::fieldChanged(db::Field& field)
{
    const int row = currentRow();
    m_footerValid = false;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_fieldIndex[i] == field.index() && row >= 0)
            emit dataChanged(index(row, int(i)), index(row, int(i)));
    emit footerChanged();
}

int DataSetModel::insertRow() const
{
    db::Query* query = dataSet();
    if (!query || query->state() != db::DataSetState::Insert)
        return -1;
    // A position equal to recordCount places the new record after the last one.
    return std::clamp(query->insertPosition(), 0, query->recordCount());
}

int DataSetModel::dataSetRows() const
{
    db::Query* query = dataSet();
    return query ? query->recordCount() + (query->state() == db::DataSetState::Insert ? 1 : 0) : 0;
}

// With m_rows 10 and 7 records left in the dataset, rows 7 to 9 read as blank instead of reaching
// past its end.
int DataSetModel::storedRows() const
{
    // While the dataset's controls are disabled it may change under the model unheard.
    return std::min(m_rows, dataSetRows());
}

int DataSetModel::fieldIndexOf(int column) const
{
    return column >= 0 && column < int(m_fieldIndex.size()) ? m_fieldIndex[std::size_t(column)] : -1;
}

int DataSetModel::currentRow() const
{
    db::Query* query = dataSet();
    if (!query || m_rows == 0)
        return -1;
    const int insert = insertRow();
    // recNo counts from 1, so recNo 3 is row 2. The cap keeps the result inside the rows the view
    // knows about when the dataset has grown unannounced.
    return std::min(insert >= 0 ? insert : query->recNo() - 1, m_rows - 1);
}

void DataSetModel::setCurrentRow(int row)
{
    db::Query* query = dataSet();
    // Choosing the current row again must not reach setRecNo, which would post the pending edit.
    if (!query || row < 0 || row >= m_rows || row == currentRow())
        return;
    // Read before setRecNo, which ends the insert. With the new record at row 2, a click on row 5
    // means record 4, hence recNo 5.
    const int insert = insertRow();
    // Leaving the new record posts it (or drops it untouched); the rows move under us, so
    // the target is counted among the stored records.
    query->setRecNo(storedRecord(row, insert) + 1);
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString DataSetModel::displayText(int row, int column) const
{
    db::Query* query = dataSet();
    const int fieldIndex = fieldIndexOf(column);
    if (!query || fieldIndex < 0 || row < 0 || row >= storedRows())
        return {};
    const GridColumn& c = m_columns[std::size_t(column)];
    // The column's own format takes precedence over the field's display text.
    if (!c.displayFormat.isEmpty())
        return formatted(value(row, column), c.displayFormat);
    const int insert = insertRow();
    // The record being inserted exists only in the fields' buffers, so its row is read from there.
    if (row == insert)
        return QString::fromStdString(query->fields(fieldIndex).displayText());
    return QString::fromStdString(query->displayTextAt(storedRecord(row, insert), fieldIndex));
}

db::Variant DataSetModel::value(int row, int column) const
{
    db::Query* query = dataSet();
    const int fieldIndex = fieldIndexOf(column);
    if (!query || fieldIndex < 0 || row < 0 || row >= storedRows())
        return db::Variant::null();
    const int insert = insertRow();
    if (row == insert)
        return query->fields(fieldIndex).asVariant();
    return query->valueAt(storedRecord(row, insert), fieldIndex);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // Painting must not throw: a value that does not format shows as nothing.
    try {
        return cellData(index, role);
    } catch (const std::exception&) {
        return {};
    }
}

QVariant DataSetModel::cellData(const QModelIndex& index, int role) const
{
    // The view may still ask for rows the dataset has lost; they get an empty answer for each
    // role.
    if (!index.isValid() || index.row() >= storedRows())
        return {};
    const GridColumn& c = m_columns[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column shows its tick alone, without the stored text beside it.
        if (c.checkBox)
            return {};
        return displayText(index.row(), index.column());
    // The editor gets the field's unformatted text, because setData passes what comes back to
    // setAsString.
    case Qt::EditRole: {
        db::Query* query = dataSet();
        const int fieldIndex = m_fieldIndex[std::size_t(index.column())];
        if (!query || fieldIndex < 0)
            return QString();
        const int insert = insertRow();
        if (index.row() == insert)
            return QString::fromStdString(query->fields(fieldIndex).asString());
        return QString::fromStdString(query->stringAt(storedRecord(index.row(), insert), fieldIndex));
    }
    case Qt::CheckStateRole: {
        if (!c.checkBox)
            return {};
        const db::Variant v = value(index.row(), index.column());
        // Null compares as empty text. Any text other than checkedValue shows unticked, not just
        // uncheckedValue.
        const QString text = v.isNull() ? QString() : QString::fromStdString(v.toString());
        return text.compare(c.checkedValue, Qt::CaseInsensitive) == 0 ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment);
    default:
        return {};
    }
}

bool DataSetModel::editable(int column) const
{
    if (m_readOnly || column < 0 || column >= int(m_columns.size()) || m_columns[std::size_t(column)].readOnly)
        return false;
    const db::Field* f = fieldOf(column);
    // fieldOf returns null without an open dataset, so a non-null field makes the dataSet() call
    // here valid.
    return f && !f->readOnly() && dataSet()->canModify();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Check-box columns are not marked editable, so that the view opens no text editor over the
    // tick.
    if (editable(index.column()))
        flags |= m_columns[std::size_t(index.column())].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

// Returns true only after the field took the value. An exception caught by guarded, a refused
// edit() or a missing field leaves stored false.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !editable(index.column()))
        return false;
    const GridColumn& c = m_columns[std::size_t(index.column())];
    if (role != (c.checkBox ? Qt::CheckStateRole : Qt::EditRole))
        return false;
    bool stored = false;
    guarded([&] {
        // The move comes first because it posts the pending edit of the row being left; if that
        // throws, the new value is not written to any record.
        setCurrentRow(index.row());
        if (!dataSource()->edit())
            return;
        db::Field* f = fieldOf(index.column());
        if (!f)
            return;
        if (c.checkBox) {
            const bool checked = value.toInt() == Qt::Checked;
            f->setAsString((checked ? c.checkedValue : c.uncheckedValue).toStdString());
        } else {
            f->setAsString(value.toString().toStdString());
        }
        stored = true;
    });
    return stored;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to Qt's default, which numbers them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns[std::size_t(section)].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

bool DataSetModel::hasFooter() const
{
    for (const GridColumn& c : m_columns)
        if (c.footer != FooterKind::None)
            return true;
    return false;
}

// Adds up value() over the model's rows, so the amount typed into a record being inserted counts
// too.
QString DataSetModel::sumText(int column) const
{
    db::Query* query = dataSet();
    const int fieldIndex = m_fieldIndex[std::size_t(column)];
    if (!query || fieldIndex < 0)
        return {};
    const std::string mask = m_columns[std::size_t(column)].footerFormat.toStdString();
    try {
        if (query->fields(fieldIndex).dataType() == db::FieldType::Float) {
            double sum = 0;
            for (int row = 0; row < m_rows; ++row)
                sum += value(row, column).toDouble();
            return QString::fromStdString(mask.empty() ? db::floatToString(sum) : db::formatFloat(mask, sum));
        }
        // Exact amounts: NUMERIC and integers add up as Currency, never through double.
        db::Currency sum;
        for (int row = 0; row < m_rows; ++row) {
            const db::Variant v = value(row, column);
            // Null and empty cells add nothing, rather than failing the whole sum in toCurrency.
            if (!v.isNull() && !v.isEmpty())
                sum += v.toCurrency();
        }
        // Without a mask the sum shows up to four decimals and no trailing zeros, as in 12.5.
        return QString::fromStdString(db::formatFloat(mask.empty() ? "0.####" : mask, sum));
    } catch (const std::exception&) {
        // A value that does not add up (text in the column) leaves the sum blank.
        return {};
    }
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    const db::Query* query = dataSet();
    return !parent.isValid() && query && query->canFetchMore();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    db::Query* query = dataSet();
    if (parent.isValid() || !query)
        return;
    // A failed fetch is reported inside guarded; the rows are counted afterwards either way.
    guarded([&] { query->fetchMore(); });
    const int rows = dataSetRows();
    // The fetch may already have notified the link and reset the model, in which case there is
    // nothing left to announce.
    if (rows <= m_rows)
        return;
    // Going from 500 to 1000 rows announces 500 to 999. m_rows changes between the two calls,
    // since rowCount reports it. The footer stays valid, because a fetching dataset's totals cover
    // the whole query.
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

QString DataSetModel::displayTextOf(int column, std::optional<std::string_view> text) const
{
    db::Query* query = dataSet();
    const int fieldIndex = fieldIndexOf(column);
    if (!query || fieldIndex < 0)
        return {};
    const GridColumn& c = m_columns[std::size_t(column)];
    // Makes the same choice of format as displayText, so that a text from the server reads like
    // the grid's cells.
    if (!c.displayFormat.isEmpty())
        return formatted(query->valueOf(fieldIndex, text), c.displayFormat);
    return QString::fromStdString(query->displayTextOf(fieldIndex, text));
}

// The footer of a dataset fetched as shown: one statement counts and sums every row.
void DataSetModel::serverFooter() const
{
    db::Query* query = dataSet();
    std::vector<int> sums;
    // Sum columns without a field are not requested; the second loop must skip the same ones to
    // stay aligned with the results.
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].footer == FooterKind::Sum && m_fieldIndex[i] >= 0)
            sums.push_back(m_fieldIndex[i]);
    db::Query::Totals totals;
    try {
        totals = query->totals(sums);
    } catch (...) {
        // The footer stays blank after a failure. footerText has already marked it valid, so the
        // statement is not repeated until the data changes.
        handleException(std::current_exception());
        return;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const GridColumn& c = m_columns[i];
        const std::string mask = c.footerFormat.toStdString();
        if (c.footer == FooterKind::Count)
            m_footer[i] = QString::fromStdString(mask.empty() ? std::to_string(totals.count)
                                                              : db::formatFloat(mask, double(totals.count)));
        if (c.footer != FooterKind::Sum || m_fieldIndex[i] < 0)
            continue;
        // next advances only for requested sums. If columns 0, 2 and 3 are sums and 2 has no
        // field, column 3 reads sums[1].
        const std::optional<std::string>& sum = totals.sums[next++];
        try {
            // A missing sum counts as zero, while a text that does not parse makes value() throw
            // and leaves the cell blank.
            const db::Currency value = sum ? db::Currency::tryParse(*sum).value() : db::Currency();
            m_footer[i] = QString::fromStdString(db::formatFloat(mask.empty() ? "0.####" : mask, value));
        } catch (const std::exception&) {
            m_footer[i].clear();
        }
    }
}

QString DataSetModel::footerTextShown(int column) const
{
    if (m_footerValid || !dataSet() || !dataSet()->fetching())
        return footerText(column);
    // The footer may be painted cell by cell; the flag keeps that to one scheduled read.
    if (!m_footerPending) {
        m_footerPending = true;
        // A zero timer fires from the event loop, after the current painting. With this as its
        // context it is dropped if the model is destroyed first.
        QTimer::singleShot(0, this, [this] {
            m_footerPending = false;
            // Checked again because the footer may have been read, or the dataset closed, since
            // the timer was set.
            if (!m_footerValid && dataSet()) {
                // Called for its side effect: one call fills the texts of every column.
                footerText(0);
                emit const_cast<DataSetModel*>(this)->footerChanged();
            }
        });
    }
    return {};
}

QString DataSetModel::footerText(int column) const
{
    if (!m_footerValid && dataSet() && dataSet()->fetching()) {
        m_footer.assign(m_columns.size(), QString());
        // Set before the statement runs, so that a call arriving while an error is being reported
        // gets blanks instead of starting another read.
        m_footerValid = true;
        serverFooter();
    }
    if (!m_footerValid) {
        m_footer.assign(m_columns.size(), QString());
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            const GridColumn& c = m_columns[i];
            const std::string mask = c.footerFormat.toStdString();
            // m_rows includes the record being inserted, so the count matches the rows shown.
            if (c.footer == FooterKind::Count)
                m_footer[i] = QString::fromStdString(mask.empty() ? db::integerToString(m_rows)
                                                                  : db::formatFloat(mask, double(m_rows)));
            else if (c.footer == FooterKind::Sum)
                m_footer[i] = sumText(int(i));
        }
        m_footerValid = true;
    }
    return column >= 0 && column < int(m_footer.size()) ? m_footer[std::size_t(column)] : QString();
}

} // namespace ui

/*
 * Shows a dataset as a table with column filters, a footer of totals, buttons in cells and a
 * current row kept in step with the dataset's. DataSetModel supplies the texts and column
 * settings; the header, delegate and footer read it while painting, and its signals drive widths,
 * filters and the notice for an empty grid. When fetchingDataSet() returns a query, sorting and
 * filtering are handed to that query; otherwise the grid hides rows itself and passes title clicks
 * on as titleClicked. The current row travels both ways, and m_following stops the echo.
 */
#include "platform/ui/data_grid.hpp"

#include "platform/ui/data_set_model.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/grid_filter.hpp"
#include "platform/ui/grid_texts.hpp"

#include "platform/db/query.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QMouseEvent>

#include <algorithm>
#include <set>
#include <string>

namespace ui {

namespace {

// Typing, F2 or a double click edit a cell of an editable grid.
constexpr QAbstractItemView::EditTriggers EditingTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

}

// Draws the cells, and the button of a button column at the right edge of its cells.
class ButtonCellDelegate : public QStyledItemDelegate {
public:
    ButtonCellDelegate(const DataSetModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    // Used for painting and by DataGrid::mousePressEvent, so the drawn button and the clickable
    // area stay the same. QRect::right() is the last pixel inside the cell, hence the + 1: a cell
    // covering x 0 to 99 with a height of 24 gets a button from 82 to 99.
    static QRect buttonRect(const QRect& cell)
    {
        const int side = std::min(cell.height(), 18);
        return QRect(cell.right() - side + 1, cell.top(), side, cell.height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() >= m_model.columnCount() || !m_model.column(index.column()).button)
            return;
        QStyleOptionButton button;
        button.rect = buttonRect(option.rect);
        button.text = QStringLiteral("...");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }

private:
    const DataSetModel& m_model;
};

// The column titles, with the filter button of the filtering columns at their right edge.
class FilterHeader : public QHeaderView {
public:
    FilterHeader(const DataSetModel& model, std::function<void(int)> onFilter, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), m_model(model), m_onFilter(std::move(onFilter))
    {
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The base class may leave pen, font or clipping changed, so the painter is put back
        // before the arrow is drawn over the section.
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        if (!filtering(logicalIndex))
            return;
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = buttonRect(rect).adjusted(3, 4, -3, -4);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, this);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A press on the filter button ends here and is not passed to QHeaderView, so it does not
        // count as a title click and sort the column too. The section rectangle is built from
        // viewport positions and therefore follows horizontal scrolling.
        const int section = logicalIndexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && filtering(section)) {
            const QRect rect(sectionViewportPosition(section), 0, sectionSize(section), height());
            if (buttonRect(rect).contains(event->position().toPoint())) {
                event->accept();
                m_onFilter(section);
                return;
            }
        }
        QHeaderView::mousePressEvent(event);
    }

private:
    static QRect buttonRect(const QRect& section)
    {
        // At most 16 pixels square and centred vertically: in a section 24 high it starts (24 -
        // 16) / 2 = 4 pixels below the top.
        const int side = std::min(section.height(), 16);
        return QRect(section.right() - side + 1, section.top() + (section.height() - side) / 2, side, side);
    }

    bool filtering(int column) const
    {
        // logicalIndexAt returns -1 for a point beyond the last section, so the range is tested
        // before the model is asked for the column.
        return column >= 0 && column < m_model.columnCount() && m_model.column(column).filtering;
    }

    const DataSetModel& m_model;
    std::function<void(int)> m_onFilter;
};

// The row under the table with counts and sums, drawn under the columns it belongs to.
class GridFooter : public QWidget {
public:
    GridFooter(DataGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid)
    {
        setObjectName("Footer");
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width(), 0);
        painter.setPen(palette().color(QPalette::WindowText));
        const QHeaderView* header = m_grid.horizontalHeader();
        const DataSetModel& model = m_grid.dataModel();
        for (int column = 0; column < model.columnCount(); ++column) {
            if (m_grid.isColumnHidden(column) || model.column(column).footer == FooterKind::None)
                continue;
            // Positions come from the header, so a total stays under its column after scrolling,
            // moving or resizing. The text is inset 3 pixels on both sides, which takes 6 off the
            // width.
            const QRect cell(header->sectionViewportPosition(column) + 3, 1,
                             header->sectionSize(column) - 6, height() - 2);
            const Qt::Alignment align = (model.column(column).alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
            painter.drawText(cell, int(align), model.footerTextShown(column));
        }
    }

private:
    DataGrid& m_grid;
};

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_model(new DataSetModel(this)), m_footer(new GridFooter(*this, this))
    , m_noData(new QLabel(viewport()))
{
    m_noData->setObjectName("NoDataInfo");
    m_noData->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label lies over the viewport, so clicks have to pass through it to reach the table.
    m_noData->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noData->setText(gridText(GridNoDataInfo));
    detail::registerGrid(this);
    // The header keeps a reference to the model, which is created first and belongs to the grid.
    // guarded handles an error from choosing a filter before it can escape into Qt's mouse
    // handling.
    setHorizontalHeader(
        new FilterHeader(*m_model, [this](int column) { guarded([&] { chooseFilter(column); }); }, this));
    setModel(m_model);
    setItemDelegate(new ButtonCellDelegate(*m_model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(EditingTriggers);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(false);
    setWordWrap(false);
    m_footer->hide();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (fetchingDataSet())
            guarded([&] { sortByColumn(column); });
        else
            emit titleClicked(column);
    });
    // The footer paints from header positions but is not told when they change, so resizing and
    // scrolling must repaint it, as must new totals.
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &DataSetModel::footerChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &DataSetModel::currentRowChanged, this, [this](int row) { followDataSet(row); });
    // A reset can bring other columns and rows, so widths, footer, filters and notice are all
    // worked out again. The footer is only ever switched on here: one hidden with
    // setFooterVisible(false) comes back at the next reset while the model has a footer.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        if (m_model->hasFooter() && !m_footerVisible)
            setFooterVisible(true);
        applyFilters();
        showNoDataInfo();
    });
    // New rows arrive unhidden, so the filters must be run over them before they count as shown.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        applyFilters();
        showNoDataInfo();
    });
    // An edited cell may start or stop matching a filter.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { applyFilters(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { showNoDataInfo(); });
    showNoDataInfo();
}

DataGrid::~DataGrid()
{
    detail::unregisterGrid(this);
}

void DataGrid::retranslate()
{
    m_noData->setText(gridText(GridNoDataInfo));
    showNoDataInfo();
}

void DataGrid::showNoDataInfo()
{
    // The width is taken from the viewport, which is why resizeEvent calls this again. The test
    // counts the model's rows, so a grid whose rows are all hidden by filters does not show the
    // notice.
    m_noData->setGeometry(0, 6, viewport()->width(), fontMetrics().height() + 4);
    m_noData->setVisible(m_model->rowCount() == 0 && !m_noData->text().isEmpty());
}

void DataGrid::setDataSource(db::DataSource* source)
{
    m_model->setDataSource(source);
}

db::DataSource* DataGrid::dataSource() const
{
    return m_model->dataSource();
}

db::Query* DataGrid::dataSet() const
{
    return m_model->dataSet();
}

db::Query* DataGrid::fetchingDataSet() const
{
    // Null covers both a missing dataset and one that is not fetching. Callers treat null as the
    // sign to work on the model's rows themselves.
    db::Query* query = m_model->dataSet();
    return query && query->fetching() ? query : nullptr;
}

void DataGrid::sortByColumn(int column)
{
    db::Query* query = fetchingDataSet();
    const db::Field* field = m_model->fieldOf(column);
    if (!query || !field)
        return;
    const std::string& name = field->fieldName();
    // Clicking the same title alternates the direction: the first click on a field sorts
    // ascending, the second finds it ascending and turns it descending, the third turns it back.
    // Another field starts ascending.
    const bool descending = query->sortField() == name && !query->sortDescending();
    query->setSortField(name, descending);
}

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    // Over a dataset fetched as shown the server keeps the filters, and a window may declare
    // its columns again whenever the dataset opens (a filter re-opens it): a filter stays on a
    // field the new columns still show, and the others go.
    db::Query* query = fetchingDataSet();
    // m_filters is keyed by column number, which loses its meaning once the columns are replaced.
    // The filters are therefore keyed by field name while the model still has the old columns.
    // Without a fetching dataset this map stays empty and the filters are dropped.
    std::map<std::string, QString> byField;
    if (query)
        for (const auto& [column, text] : m_filters)
            if (const db::Field* field = m_model->fieldOf(column))
                byField[field->fieldName()] = text;
    // Emptied before the model gets its new columns, so that if a model signal runs applyFilters
    // meanwhile, it cannot compare old column numbers with new columns.
    m_filters.clear();
    m_model->setColumns(std::move(columns));
    std::vector<std::string> gone;
    for (const auto& [name, text] : byField) {
        const int column = m_model->columnOfField(QString::fromStdString(name));
        if (column >= 0)
            m_filters[column] = text;
        else
            gone.push_back(name);
    }
    // Names get into this list only through byField, which is filled only when query is set, so
    // query is not null inside the loop.
    for (const std::string& name : gone)
        query->setColumnFilter(name, std::nullopt);
    applyFilters();
}

void DataGrid::setColumnFilter(int column, std::optional<QString> text)
{
    // No value removes the filter, while an empty text is a real choice: it keeps the rows that
    // show nothing in this column.
    if (text)
        m_filters[column] = *text;
    else
        m_filters.erase(column);
    if (db::Query* query = fetchingDataSet()) {
        // The server keeps the rows whose text in the column shows as the one chosen.
        if (const db::Field* field = m_model->fieldOf(column)) {
            // Stays without a value when the filter is removed, which is different from an empty
            // list. The list holds stored values, not the displayed text, and several can read
            // alike: if 1.5 and 1.50 are both displayed as 1,50, choosing that text sends both. A
            // null is compared by the text it is displayed as.
            std::optional<std::vector<std::optional<std::string>>> texts;
            if (text) {
                texts.emplace();
                for (const auto& value : query->distinctTexts(field->index()))
                    if (m_model->displayTextOf(column, value ? std::optional<std::string_view>(*value) : std::nullopt) == *text)
                        texts->push_back(value);
            }
            query->setColumnFilter(field->fieldName(), std::move(texts));
        }
    }
    applyFilters();
    horizontalHeader()->viewport()->update();
}

std::optional<QString> DataGrid::columnFilter(int column) const
{
    const auto at = m_filters.find(column);
    return at == m_filters.end() ? std::nullopt : std::optional<QString>(at->second);
}

void DataGrid::chooseFilter(int column)
{
    if (column < 0 || column >= m_model->columnCount() || !m_model->column(column).filtering)
        return;
    QStringList values;
    // Different stored values can be displayed alike, so duplicates are dropped by displayed text
    // and the list offers each text once.
    std::set<QString> seen;
    if (db::Query* query = fetchingDataSet()) {
        if (const db::Field* field = m_model->fieldOf(column))
            for (const auto& value : query->distinctTexts(field->index())) {
                const QString text =
                    m_model->displayTextOf(column, value ? std::optional<std::string_view>(*value) : std::nullopt);
                if (seen.insert(text).second)
                    values << text;
            }
    } else {
        // Goes over hidden rows too, so filters already in force do not narrow the choices
        // offered.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QString text = m_model->displayText(row, column);
            if (seen.insert(text).second)
                values << text;
        }
    }
    values.sort();
    // Opens with the column's present filter as its starting choice. Any result other than Ok
    // leaves the filters untouched.
    GridFilter filter(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), values,
                      columnFilter(column), this);
    if (filter.showModal() == ModalResult::Ok)
        setColumnFilter(column, filter.choice());
}

void DataGrid::applyFilters()
{
    // m_rowsHidden tells that an earlier pass hid rows. Without it, removing the last filter would
    // return here and those rows would stay hidden.
    if (m_filters.empty() && !m_rowsHidden)
        return;
    if (fetchingDataSet()) {
        // The server filters these rows: none is hidden here.
        if (m_rowsHidden)
            for (int row = 0; row < m_model->rowCount(); ++row)
                setRowHidden(row, false);
        m_rowsHidden = false;
        return;
    }
    m_rowsHidden = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // A row must match every filter exactly. With column 0 filtered to A and column 2 to X, a
        // row showing A and Y passes the first test, fails the second and is hidden. A filter on a
        // column beyond the model's count is ignored.
        bool shown = true;
        for (const auto& [column, text] : m_filters)
            if (column < m_model->columnCount() && m_model->displayText(row, column) != text) {
                shown = false;
                break;
            }
        setRowHidden(row, !shown);
        m_rowsHidden = m_rowsHidden || !shown;
    }
}

void DataGrid::applyWidths()
{
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const GridColumn& c = m_model->column(column);
        // A hidden column still gets its width below; Qt keeps it for when the column is shown.
        setColumnHidden(column, !c.visible);
        int width = c.width;
        if (width <= 0) {
            // A sample of what the column holds, never the rows themselves.
            const db::Field* f = m_model->fieldOf(column);
            // Twelve digits serve for any type not picked out below and for a column without a
            // field. A sized string is measured by its size held between 4 and 40, so size 60
            // gives 40 letters and size 2 gives 4; strings without a size and blobs get 30.
            QString sample(12, '0');
            if (c.checkBox || (f && f->dataType() == db::FieldType::Boolean))
                sample = "00";
            else if (f && f->dataType() == db::FieldType::Date)
                sample = "00/00/0000";
            else if (f && f->dataType() == db::FieldType::DateTime)
                sample = "00/00/0000 00:00";
            else if (f && f->dataType() == db::FieldType::String && f->size() > 0)
                sample = QString(std::clamp(f->size(), 4, 40), 'n');
            else if (f && (f->dataType() == db::FieldType::String || f->isBlob()))
                sample = QString(30, 'n');
            // The title has to fit as well: a title 90 pixels wide over a 60 pixel sample gives 90
            // + 16 = 106.
            width = std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(c.caption)) + 16;
        }
        setColumnWidth(column, width);
    }
}

std::vector<GridColumnInfo> DataGrid::columns() const
{
    std::vector<GridColumnInfo> result;
    const QHeaderView* header = horizontalHeader();
    // Goes by position on screen, so the result follows columns the user has moved. Hidden columns
    // are included with visible false, and their width reads 0 because Qt reports that for a
    // hidden section.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        const GridColumn& c = m_model->column(column);
        const db::Field* f = m_model->fieldOf(column);
        result.push_back({.fieldName = c.fieldName,
                          .caption = c.caption,
                          .width = columnWidth(column),
                          .alignment = c.alignment,
                          .displayFormat = c.displayFormat,
                          .fieldType = f ? f->dataType() : db::FieldType::Unknown,
                          .visible = c.visible && !isColumnHidden(column),
                          .checkBox = c.checkBox,
                          .footer = c.footer,
                          .footerFormat = c.footerFormat});
    }
    return result;
}

std::vector<int> DataGrid::visibleColumns() const
{
    // Holds logical column numbers in screen order. Copying, Enter and forEachDisplayedRow all
    // take their column order from here.
    std::vector<int> result;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!isColumnHidden(column))
            result.push_back(column);
    }
    return result;
}

int DataGrid::selectedColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DataGrid::setSelectedColumn(int column)
{
    // With no current cell yet, the dataset's current row is used; if there is none either, the
    // call does nothing.
    const int row = currentIndex().isValid() ? currentIndex().row() : m_model->currentRow();
    if (row < 0 || column < 0 || column >= m_model->columnCount())
        return;
    // NoUpdate moves the current cell but leaves the selected rows alone, so a selection of
    // several rows survives a change of column.
    selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
    scrollTo(m_model->index(row, column));
}

void DataGrid::moveToNextColumn()
{
    const std::vector<int> shown = visibleColumns();
    if (shown.empty())
        return;
    // With columns 2, 0, 3 on screen, 0 leads to 3 and 3 wraps to 2. When no cell is current or
    // its column is hidden, the search finds nothing and the first shown column is taken. The row
    // stays the same.
    const auto at = std::find(shown.begin(), shown.end(), selectedColumn());
    const bool wraps = at == shown.end() || std::next(at) == shown.end();
    setSelectedColumn(wraps ? shown.front() : *std::next(at));
}

void DataGrid::setReadOnly(bool readOnly)
{
    m_model->setReadOnly(readOnly);
    // Changing the edit triggers only prevents new editors, so one that is already open has to be
    // closed separately.
    if (readOnly && state() == QAbstractItemView::EditingState)
        closePersistentEditor(currentIndex());
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers : EditingTriggers);
}

bool DataGrid::isReadOnly() const
{
    return m_model->readOnly();
}

void DataGrid::setFooterVisible(bool visible)
{
    m_footerVisible = visible;
    m_footer->setVisible(visible);
    // Leads to layoutFooter, which reserves the strip for the footer or gives it back to the rows.
    updateGeometries();
}

QString DataGrid::footerText(int column) const
{
    return m_model->footerText(column);
}

void DataGrid::updateGeometries()
{
    // The base call must come first, because it sets the viewport margins for the headers and
    // layoutFooter then adds the bottom one to them.
    QTableView::updateGeometries();
    layoutFooter();
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutFooter();
    showNoDataInfo();
}

void DataGrid::layoutFooter()
{
    // The table sets its margins for the headers; the footer takes a strip under the rows.
    const QMargins margins = viewportMargins();
    const int height = m_footerVisible ? fontMetrics().height() + 8 : 0;
    // Setting the margins resizes the viewport, which leads back here through resizeEvent; the
    // comparison ends that round once the height is right.
    if (margins.bottom() != height)
        setViewportMargins(margins.left(), margins.top(), margins.right(), height);
    if (m_footerVisible) {
        const QRect area = viewport()->geometry();
        // bottom() is the last pixel row inside the viewport, so the footer starts one below it.
        m_footer->setGeometry(area.left(), area.bottom() + 1, area.width(), height);
        m_footer->raise();
    }
}

std::vector<int> DataGrid::selectedRows() const
{
    // The set puts the rows in ascending order whatever the order of selection: 7, 2, 5 comes out
    // as 2, 5, 7. With nothing selected the dataset's current row stands in, and the result is
    // empty only when that is missing too.
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty() && m_model->currentRow() >= 0)
        rows.insert(m_model->currentRow());
    return {rows.begin(), rows.end()};
}

QString DataGrid::rowsText(const std::vector<int>& rows) const
{
    const std::vector<int> shown = visibleColumns();
    QStringList lines;
    for (int row : rows) {
        QStringList cells;
        for (int column : shown)
            cells << m_model->displayText(row, column);
        // Tabs between cells and line breaks between rows are the form spreadsheets paste as
        // separate cells.
        lines << cells.join('\t');
    }
    return lines.join('\n');
}

void DataGrid::copySelection() const
{
    dialogs().setClipboardText(rowsText(selectedRows()));
}

void DataGrid::forEachDisplayedRow(const std::function<void(const DisplayedRow&)>& callback) const
{
    // A fetching dataset may hold only part of its rows so far, so the rest is brought in first or
    // the loop would end early.
    if (db::Query* query = fetchingDataSet())
        query->fetchAll();
    const std::vector<int> shown = visibleColumns();
    // One object is reused for all rows, so a callback must copy whatever it wants to keep after
    // it returns.
    DisplayedRow line;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (isRowHidden(row))
            continue;
        line.row = row;
        line.texts.clear();
        line.values.clear();
        for (int column : shown) {
            line.texts.push_back(m_model->displayText(row, column));
            line.values.push_back(m_model->value(row, column));
        }
        callback(line);
    }
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        guarded([this] { copySelection(); });
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F3 && currentIndex().isValid() && isButtonColumn(currentIndex().column())) {
        const int column = currentIndex().column();
        guarded([this, column] { emit buttonClicked(column); });
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While a cell is being edited, Enter is left to the base class and does not move to the next
    // column.
    if (enter && event->modifiers() == Qt::NoModifier && state() != QAbstractItemView::EditingState) {
        moveToNextColumn();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DataGrid::isButtonColumn(int column) const
{
    return column >= 0 && column < m_model->columnCount() && m_model->column(column).button;
}

// A click on the button of a button column: the row becomes current, then the button acts.
void DataGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (!index.isValid() || event->button() != Qt::LeftButton || !isButtonColumn(index.column()))
        return;
    if (!ButtonCellDelegate::buttonRect(visualRect(index)).contains(event->position().toPoint()))
        return;
    const int column = index.column();
    guarded([this, column] { emit buttonClicked(column); });
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Three changes must not move the dataset: one made by followDataSet itself, the loss of the
    // current cell, and a move between columns of the row the dataset is already on.
    if (m_following || !current.isValid() || current.row() == m_model->currentRow())
        return;
    try {
        m_model->setCurrentRow(current.row());
    } catch (...) {
        handleException(std::current_exception());
        // The move failed, so the selection goes back to the row the model still reports as
        // current; otherwise grid and dataset would point at different records.
        followDataSet(m_model->currentRow());
    }
}

void DataGrid::followDataSet(int row)
{
    // Being on the row already is left alone, which keeps the current column and a selection of
    // several rows.
    if (row < 0 || (currentIndex().isValid() && currentIndex().row() == row))
        return;
    const int column = std::max(0, currentIndex().isValid() ? currentIndex().column() : 0);
    if (column >= m_model->columnCount())
        return;
    // setCurrentIndex calls currentChanged, which without this flag could send the row back to the
    // dataset that has just reported it.
    m_following = true;
    const QModelIndex index = m_model->index(row, column);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    m_following = false;
}

} // namespace ui

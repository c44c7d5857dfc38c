/*
 * Fills a drop-down from a list dataset and binds the chosen row's key to a field. ListLink
 * listens to that dataset and calls reloadList(), as do the setters, so the rows are rebuilt whole
 * rather than patched. Each row carries its key as item data: showValue() searches that data and
 * writeValue() stores the current row's key.
 */
#include "platform/ui/db_lookup_combo_box.hpp"

#include "platform/db/query.hpp"

namespace ui {

// Hears the list dataset: any change of its data rereads the list.
class DBLookupComboBox::ListLink : public db::DataLink {
public:
    explicit ListLink(DBLookupComboBox& box) : m_box(box) {}

protected:
    void activeChanged() override { m_box.reloadList(); }
    void recordChanged() override
    {
        // A move of the list dataset changes nothing shown; a reopen or a posted change
        // may. The row count is a cheap sign of the latter.
        if (dataSet() && dataSet()->recordCount() != m_rows)
            m_box.reloadList();
    }

public:
    // Row count at the last complete load, or -1 when the list could not be read, which differs
    // from a real count.
    int m_rows = -1;

private:
    DBLookupComboBox& m_box;
};

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), DataControl(static_cast<QWidget&>(*this)), m_list(std::make_unique<ListLink>(*this))
{
    connect(this, &QComboBox::activated, this, [this] { userCommitted(); });
    refresh();
}

// Defined here because unique_ptr needs ListLink to be a complete type to delete it.
DBLookupComboBox::~DBLookupComboBox() = default;

void DBLookupComboBox::setListSource(db::DataSource* source)
{
    m_list->setDataSource(source);
    reloadList();
}

db::DataSource* DBLookupComboBox::listSource() const
{
    return m_list->dataSource();
}

void DBLookupComboBox::setKeyField(const QString& name)
{
    m_keyField = name;
    reloadList();
}

void DBLookupComboBox::setListFields(const QString& names)
{
    m_listFields = names;
    reloadList();
}

void DBLookupComboBox::setAllowClear(bool allow)
{
    m_allowClear = allow;
    reloadList();
}

void DBLookupComboBox::reloadList()
{
    // Holds until the method returns, refresh() included, so listeners get no currentIndexChanged
    // while rows come and go.
    const QSignalBlocker blocker(this);
    clear();
    m_list->m_rows = -1;
    // Must be row 0: showValue() selects index 0 for a null field.
    if (m_allowClear)
        addItem(QString(), QString());
    db::Query* list = m_list->active() ? m_list->dataSet() : nullptr;
    // Runs inside the list dataset's notifications: a name the list lacks shows nothing
    // rather than failing the list's open.
    const db::Field* keyField = list ? list->findField(m_keyField.toStdString()) : nullptr;
    if (keyField && keyField->isBound()) {
        const int key = keyField->index();
        std::vector<int> shown;
        for (const QString& name : m_listFields.split(';', Qt::SkipEmptyParts))
            if (const db::Field* f = list->findField(name.trimmed().toStdString()); f && f->isBound())
                shown.push_back(f->index());
        // Without a usable list field the key itself is shown.
        if (shown.empty())
            shown.push_back(key);
        const int rows = list->recordCount();
        for (int row = 0; row < rows; ++row) {
            QStringList parts;
            for (int column : shown)
                parts << QString::fromStdString(list->displayTextAt(row, column));
            // With list fields "CODE;NAME", a row holding 10 and Ana reads "10 - Ana", while its
            // key goes into the item data as text.
            addItem(parts.join(" - "), QString::fromStdString(list->stringAt(row, key)));
        }
        m_list->m_rows = rows;
    }
    refresh();
}

QString DBLookupComboBox::currentKey() const
{
    return currentIndex() < 0 ? QString() : itemData(currentIndex()).toString();
}

void DBLookupComboBox::showValue()
{
    const db::Field* f = field();
    int index = -1;
    if (f && !f->isNull())
        index = findData(QString::fromStdString(f->asString()));
    else if (f && m_allowClear)
        index = 0;
    setCurrentIndex(index);
}

void DBLookupComboBox::writeValue(db::Field& f)
{
    const QString key = currentKey();
    // The empty row, and no row at all, give an empty key, which becomes null rather than an empty
    // text.
    if (key.isEmpty())
        f.clear();
    else
        f.setAsString(key.toStdString());
}

void DBLookupComboBox::applyReadOnly(bool readOnly)
{
    m_input.setOn(readOnly);
}

} // namespace ui

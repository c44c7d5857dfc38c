/*
 * Ties a drop-down's index to a field through two parallel lists. showValue() looks for the index
 * whose value matches the field's text, and writeValue() sends back the value at the current
 * index; both pair them through valueAt(). Changing either list ends in refresh().
 */
#include "platform/ui/db_combo_box.hpp"

#include "platform/db/field.hpp"

namespace ui {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DataControl(static_cast<QWidget&>(*this))
{
    // activated comes only from a user's choice, so setCurrentIndex() in showValue() does not
    // write back.
    connect(this, &QComboBox::activated, this, [this] { userCommitted(); });
    refresh();
}

void DBComboBox::setItems(const QStringList& items)
{
    clear();
    addItems(items);
    refresh();
}

QStringList DBComboBox::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void DBComboBox::setValues(const QStringList& values)
{
    m_values = values;
    refresh();
}

QString DBComboBox::valueAt(int index) const
{
    if (index < 0)
        return {};
    if (m_values.isEmpty())
        return itemText(index);
    // With items A, B, C and values 1, 2, index 2 gives an empty text.
    return index < m_values.size() ? m_values.at(index) : QString();
}

QString DBComboBox::currentValue() const
{
    return valueAt(currentIndex());
}

void DBComboBox::showValue()
{
    const db::Field* f = field();
    int index = -1;
    if (f && !f->isNull()) {
        const QString text = QString::fromStdString(f->asString());
        for (int i = 0; i < count() && index < 0; ++i)
            if (valueAt(i) == text)
                index = i;
    }
    setCurrentIndex(index);
}

void DBComboBox::writeValue(db::Field& f)
{
    f.setAsString(currentValue().toStdString());
}

void DBComboBox::applyReadOnly(bool readOnly)
{
    m_input.setOn(readOnly);
}

} // namespace ui

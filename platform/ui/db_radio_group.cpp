/*
 * Maps a field's value to one checked button in an exclusive group, where a button's id is its
 * position in the items. Changing the items or the columns recreates the buttons through
 * rebuild(), while changing the values just refreshes. showValue() and writeValue() both pair
 * positions with values through valueAt().
 */
#include "platform/ui/db_radio_group.hpp"

#include "platform/db/field.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

DBRadioGroup::DBRadioGroup(QWidget* parent) : DBRadioGroup(QString(), parent) {}

DBRadioGroup::DBRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent),
      DataControl(static_cast<QWidget&>(*this)),
      m_group(new QButtonGroup(this)),
      m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    // idClicked follows a click, not setChecked(), so showValue() does not trigger a write.
    connect(m_group, &QButtonGroup::idClicked, this, [this] { userCommitted(); });
    refresh();
}

void DBRadioGroup::setItems(const QStringList& items)
{
    m_items = items;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList& values)
{
    m_values = values;
    refresh();
}

void DBRadioGroup::setColumns(int columns)
{
    // At least 1, since rebuild() divides by it.
    m_columns = std::max(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild()
{
    for (QAbstractButton* old : m_group->buttons()) {
        m_group->removeButton(old);
        delete old;
    }
    // Rounds up and fills column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 per
    // column, so item 4 lands in row 1, column 1.
    const int perColumn = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* radio = new QRadioButton(m_items.at(i), this);
        radio->setObjectName(objectName() + "_" + QString::number(i));
        m_group->addButton(radio, i);
        m_layout->addWidget(radio, perColumn ? i % perColumn : 0, perColumn ? i / perColumn : 0);
    }
    refresh();
}

QRadioButton* DBRadioGroup::button(int index) const
{
    // Null when no button has that id.
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

int DBRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

QString DBRadioGroup::valueAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    if (m_values.isEmpty())
        return m_items.at(index);
    return index < m_values.size() ? m_values.at(index) : QString();
}

QString DBRadioGroup::currentValue() const
{
    return valueAt(itemIndex());
}

void DBRadioGroup::showValue()
{
    const db::Field* f = field();
    int index = -1;
    if (f && !f->isNull()) {
        const QString text = QString::fromStdString(f->asString());
        for (int i = 0; i < m_items.size() && index < 0; ++i)
            if (valueAt(i) == text)
                index = i;
    }
    // Unchecking every button of an exclusive group needs the group off for a moment.
    m_group->setExclusive(false);
    // An index of -1 matches no id, as ids start at 0, so it unchecks every button.
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(m_group->id(b) == index);
    m_group->setExclusive(true);
}

void DBRadioGroup::writeValue(db::Field& f)
{
    f.setAsString(currentValue().toStdString());
}

void DBRadioGroup::applyReadOnly(bool readOnly)
{
    m_input.setOn(readOnly);
}

} // namespace ui

/*
 * Shows a field's text as a tick and writes one of two texts back when the user clicks. Changing
 * either text refreshes the box, since the same field value may then compare differently.
 */
#include "platform/ui/db_check_box.hpp"

#include "platform/db/field.hpp"

namespace ui {

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), DataControl(static_cast<QWidget&>(*this))
{
    refresh();
}

void DBCheckBox::setValueChecked(const QString& value)
{
    m_checked = value;
    refresh();
}

void DBCheckBox::setValueUnchecked(const QString& value)
{
    m_unchecked = value;
    refresh();
}

void DBCheckBox::showValue()
{
    const db::Field* f = field();
    // Without a field the box is plainly unticked; a null field shows the partial state only when
    // m_allowGrayed is on.
    if (!f || (f->isNull() && m_allowGrayed)) {
        setTristate(f != nullptr);
        setCheckState(f ? Qt::PartiallyChecked : Qt::Unchecked);
        return;
    }
    setTristate(false);
    const QString text = QString::fromStdString(f->asString());
    setChecked(text.compare(m_checked, Qt::CaseInsensitive) == 0);
}

void DBCheckBox::writeValue(db::Field& f)
{
    f.setAsString((isChecked() ? m_checked : m_unchecked).toStdString());
}

void DBCheckBox::applyReadOnly(bool readOnly)
{
    m_input.setOn(readOnly);
}

void DBCheckBox::nextCheckState()
{
    if (m_input.on())
        return;
    setTristate(false);
    // The tick changes before userCommitted, because writeValue reads isChecked().
    setChecked(!isChecked());
    userCommitted();
}

} // namespace ui

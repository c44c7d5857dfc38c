/*
 * Shows a field's display text in a label; the write and read-only hooks are empty because nothing
 * can be typed here.
 */
#include "platform/ui/db_text.hpp"

#include "platform/db/field.hpp"

namespace ui {

DBText::DBText(QWidget* parent) : QLabel(parent), DataControl(static_cast<QWidget&>(*this))
{
    setReadOnly(true);
    refresh();
}

void DBText::showValue()
{
    const db::Field* f = field();
    setText(f ? QString::fromStdString(f->displayText()) : QString());
}

void DBText::writeValue(db::Field&) {}

void DBText::applyReadOnly(bool) {}

} // namespace ui

/*
 * Moves a date between a masked line edit and a field. Typing reports through userTyped(), leaving
 * the box through focusLeft(), and a key press is offered to keyTaken() before the line edit sees
 * it. writeValue() sorts the text into three cases: empty clears the field, a complete real date
 * is stored, and the rest throws ConversionError.
 */
#include "platform/ui/db_date_edit.hpp"

#include "platform/db/errors.hpp"
#include "platform/db/field.hpp"
#include "platform/db/format.hpp"

#include <QKeyEvent>

#include <cmath>

namespace ui {

DBDateEdit::DBDateEdit(QWidget* parent) : QLineEdit(parent), DataControl(static_cast<QWidget&>(*this))
{
    setInputMask("99/99/9999;_");
    // textEdited is not emitted by setText(), so showing a value is not taken for typing.
    connect(this, &QLineEdit::textEdited, this, [this] { userTyped(); });
    refresh();
}

QString DBDateEdit::dateText() const
{
    // Under the mask an empty box reads "__/__/____"; a partly typed one keeps its blanks,
    // so that it is refused instead of being read as a shorter date.
    QString shown = displayText();
    QString digits = shown;
    digits.remove('/').remove('_').remove(' ');
    return digits.isEmpty() ? QString() : shown;
}

void DBDateEdit::showValue()
{
    const db::Field* f = field();
    if (!f || f->isNull()) {
        setText({});
        return;
    }
    setText(QString::fromStdString(db::dateToString(f->asDateTime())));
}

void DBDateEdit::writeValue(db::Field& f)
{
    const QString typed = dateText();
    if (typed.isEmpty()) {
        f.clear();
        return;
    }
    const auto date = db::tryParseDateTime(typed.toStdString());
    // Parsing alone does not decide: a blank left anywhere, as in "01/02/202_", also refuses the
    // text.
    if (!date || typed.contains('_'))
        throw db::ConversionError("'" + typed.toStdString() + "' não é uma data válida");
    // Whole days are the date and the fraction is the time: 45000.75 is stored as 45000.
    f.setAsDateTime(db::DateTime(std::floor(date->days())));
}

void DBDateEdit::applyReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    focusLeft();
}

void DBDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool changes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
                         || event->matches(QKeySequence::Paste)
                         || (!text.isEmpty() && text.at(0).isPrint()
                             && !(event->modifiers() & Qt::ControlModifier));
    if (!keyTaken(*event, changes && !QLineEdit::isReadOnly()))
        QLineEdit::keyPressEvent(event);
}

} // namespace ui

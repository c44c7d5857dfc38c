#include "platform/ui/db_memo.hpp"

#include "platform/db/field.hpp"

#include <QKeyEvent>

namespace ui {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataControl(static_cast<QWidget&>(*this))
{
    // textChanged also fires when a value is shown; userTyped leaves those alone.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { userTyped(); });
    refresh();
}

void DBMemo::showValue()
{
    const db::Field* f = field();
    setPlainText(f ? QString::fromStdString(f->asString()) : QString());
}

void DBMemo::writeValue(db::Field& f)
{
    f.setAsString(toPlainText().toStdString());
}

void DBMemo::applyReadOnly(bool readOnly)
{
    QPlainTextEdit::setReadOnly(readOnly);
}

void DBMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    focusLeft();
}

void DBMemo::keyPressEvent(QKeyEvent* event)
{
    // Any key with text changes a memo (Enter adds a line); of the Ctrl keys only Paste.
    const bool paste = event->matches(QKeySequence::Paste);
    const bool changes = (!event->text().isEmpty() || paste || event->key() == Qt::Key_Backspace
                          || event->key() == Qt::Key_Delete)
                         && (paste || !(event->modifiers() & Qt::ControlModifier));
    if (!keyTaken(*event, changes && !QPlainTextEdit::isReadOnly()))
        QPlainTextEdit::keyPressEvent(event);
}

} // namespace ui

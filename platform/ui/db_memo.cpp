#include "platform/ui/db_memo.hpp"

#include "platform/db/field.hpp"

#include <QKeyEvent>

namespace ui {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataControl(static_cast<QWidget&>(*this))
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (showing())
            return;
        if (!m_link.editing())
            userChanged();
        else
            m_link.setModified(true);
    });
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
    if (event->key() == Qt::Key_Escape && m_link.modified()) {
        refresh();
        event->accept();
        return;
    }
    const bool changes = !event->text().isEmpty() || event->matches(QKeySequence::Paste)
                         || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (changes && !QPlainTextEdit::isReadOnly() && !(event->modifiers() & Qt::ControlModifier
                                                      && !event->matches(QKeySequence::Paste))
        && !beginEdit()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace ui

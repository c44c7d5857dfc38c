/*
 * Shows a field in a one-line edit and sends the typed text back, applying the field's own mask
 * and size on each showValue(). A field with a display format has two faces, raw while focused and
 * formatted otherwise, and the focus events switch between them by refreshing. A pending edit
 * suppresses that refresh, which would replace what was typed.
 */
#include "platform/ui/db_edit.hpp"

#include "platform/db/field.hpp"
#include "platform/ui/edit_mask.hpp"

#include <QKeyEvent>

namespace ui {

namespace {

// Tells whether a key would alter the text. The shortcuts are tested first because the Ctrl test
// further down would reject them; Ctrl+C, for example, ends as false.
bool changesText(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut)
        || event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo))
        return true;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), DataControl(static_cast<QWidget&>(*this))
{
    connect(this, &QLineEdit::textEdited, this, [this] { userTyped(); });
    refresh();
}

void DBEdit::showValue()
{
    const db::Field* f = field();
    if (!f) {
        setText({});
        return;
    }
    // The mask and the length first: a mask or a longer limit left from another field would
    // cut the text.
    const EditMask mascara(f->editMask());
    if (inputMask() != mascara.inputMask())
        setInputMask(mascara.inputMask());
    // A String field of size 20 limits typing to 20; other types, or size 0, get QLineEdit's
    // default of 32767.
    setMaxLength(f->dataType() == db::FieldType::String && f->size() > 0 ? f->size() : 32767);
    const bool display = !hasFocus() && !f->displayFormat().empty();
    setText(QString::fromStdString(display ? f->displayText() : f->asString()));
    setCursorPosition(0);
}

void DBEdit::writeValue(db::Field& f)
{
    const EditMask mascara(f.editMask());
    // value() compares positions with the mask, so it needs displayText(), which keeps the blanks
    // that text() drops.
    f.setAsString((mascara.isEmpty() ? text() : mascara.value(displayText())).toStdString());
}

void DBEdit::applyReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Editing shows the raw text, not the display format.
    if (!m_link.modified() && field() && !field()->displayFormat().empty())
        refresh();
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    focusLeft();
    if (!m_link.modified() && field() && !field()->displayFormat().empty())
        refresh();
}

void DBEdit::keyPressEvent(QKeyEvent* event)
{
    if (!keyTaken(*event, changesText(*event) && !QLineEdit::isReadOnly()))
        QLineEdit::keyPressEvent(event);
}

} // namespace ui

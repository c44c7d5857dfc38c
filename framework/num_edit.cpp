#include "framework/num_edit.hpp"

#include "platform/db/format.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace framework {

namespace {

constexpr QChar DecimalSeparator = u',';
// The line edit's own gap between frame and text, so both paintings line up.
constexpr int TextMargin = 2;

Qt::Alignment toQt(TNumEdit::TAlignment alignment)
{
    switch (alignment) {
    case TNumEdit::TAlignment::LeftJustify:
        return Qt::AlignLeft;
    case TNumEdit::TAlignment::Center:
        return Qt::AlignHCenter;
    case TNumEdit::TAlignment::RightJustify:
        break;
    }
    return Qt::AlignRight;
}

std::string decimalsMask(const char* integerPart, int decimals)
{
    std::string mask = integerPart;
    if (decimals > 0)
        mask += '.' + std::string(std::size_t(decimals), '0');
    return mask;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}

TNumEdit::TNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    QLineEdit::setAlignment(toQt(m_alignment) | Qt::AlignVCenter);
    setText(fixedText(0.0));
}

TNumEdit::~TNumEdit() = default;

void TNumEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 18);
    reformat();
}

void TNumEdit::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    QLineEdit::setAlignment(toQt(alignment) | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

double TNumEdit::Value() const
{
    const QString shown = text();
    // The component's name stands in the text while nothing was assigned yet.
    if (!shown.isEmpty() && shown == objectName())
        return 0.0;
    std::string number = "0";
    bool separator = false;
    for (const QChar c : shown) {
        if (isAsciiDigit(c))
            number += char(c.unicode());
        else if (c == DecimalSeparator && !separator) {
            number += ',';
            separator = true;
        }
    }
    const double value = db::tryParseFloat(number).value_or(0.0);
    return shown.startsWith(u'-') ? -value : value;
}

void TNumEdit::setValue(double value)
{
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

bool TNumEdit::outOfRange() const
{
    if (m_minValue == 0.0 && m_maxValue == 0.0)
        return false;
    const double value = Value();
    return value < m_minValue || value > m_maxValue;
}

QString TNumEdit::fixedText(double value) const
{
    QString fixed = QString::fromStdString(db::formatFloat(decimalsMask("0", m_decimals), value));
    // A negative value that rounds to zero shows no sign.
    if (fixed.startsWith(u'-') && db::tryParseFloat(fixed.mid(1).toStdString()).value_or(1.0) == 0.0)
        fixed.remove(0, 1);
    return fixed;
}

QString TNumEdit::paintedText() const
{
    if (!m_showSeparator)
        return fixedText(Value());
    return QString::fromStdString(db::formatFloat(decimalsMask("#,##0", m_decimals), Value()));
}

void TNumEdit::reformat()
{
    setValue(Value());
}

bool TNumEdit::event(QEvent* event)
{
    // Ctrl with a letter other than copy, cut and paste types nothing here, so the window's
    // shortcuts (Ctrl+Z, Ctrl+P, ...) go first instead of the line edit's undo and the like.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
        if (ctrl && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z && key->key() != Qt::Key_C &&
            key->key() != Qt::Key_V && key->key() != Qt::Key_X) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    setText(fixedText(Value()));
    selectAll();
    // A click that brings the focus selects everything, not the place clicked.
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
    emit entered();
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a pop-up menu taking the keyboard is no leaving of the control.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (outOfRange() && isVisible()) {
        if (OnOutOfRange)
            OnOutOfRange(*this);
        else
            beep();
        keepFocus();
        return;
    }
    update();
    emit exited();
}

void TNumEdit::keepFocus()
{
    // Qt hands the focus to the new widget only when it is still the focus widget after this
    // event, so taking it back here keeps it without the other widget ever seeing it.
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectOnClick) {
        m_selectOnClick = false;
        selectAll();
    }
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins()).adjusted(TextMargin, 0, -TextMargin - 1, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    painter.drawText(area, int(toQt(m_alignment) | Qt::AlignVCenter), paintedText());
}

void TNumEdit::beep()
{
    QApplication::beep();
    emit beeped();
}

bool TNumEdit::refuse()
{
    beep();
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const int key = event->key();
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool atStartOfNegative =
        !hasSelectedText() && cursorPosition() == 0 && text().startsWith(u'-');
    if (key == Qt::Key_Backspace) {
        if (atStartOfNegative)
            refuse();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    // Ctrl with a letter types a control character: not one of ours.
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) {
        refuse();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || typed[0] < u' ' || typed[0] == QChar(0x7f)) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    QChar c = typed[0];
    if (c == u'.' || c == u',')
        c = DecimalSeparator;
    const bool allowed = isAsciiDigit(c) || c == u'-' || c == DecimalSeparator;
    if (!allowed || (atStartOfNegative && c != u'-') || (c == DecimalSeparator && m_decimals == 0)) {
        refuse();
        return;
    }
    const bool allSelected = hasSelectedText() && selectedText() == text();
    if (c == u'-') {
        if (allSelected)
            insert(QStringLiteral("-"));
        else
            switchSign();
        return;
    }
    if (c == DecimalSeparator) {
        if (!decimalSeparator())
            insert(QString(DecimalSeparator));
        return;
    }
    if (!digitAfterSeparator())
        insert(QString(c));
}

bool TNumEdit::switchSign()
{
    QString shown = text();
    int caret = cursorPosition();
    if (shown.startsWith(u'-')) {
        shown.remove(0, 1);
        caret = std::max(0, caret - 1);
    } else if (Value() != 0.0) {
        shown.prepend(u'-');
        ++caret;
    } else {
        return true;
    }
    setText(shown);
    setCursorPosition(caret);
    return true;
}

// True when the key is dealt with (the caret moved behind the separator there is); false
// when the separator is still to be typed, after the decimals beyond Decimals are cut.
bool TNumEdit::decimalSeparator()
{
    const bool allSelected = hasSelectedText() && selectedText() == text();
    if (allSelected)
        return false;
    QString shown = text();
    const int separator = shown.indexOf(DecimalSeparator);
    if (separator >= 0) {
        setCursorPosition(separator + 1);
        return true;
    }
    const int caret = cursorPosition();
    if (!hasSelectedText() && shown.size() - caret > m_decimals) {
        shown.truncate(caret + m_decimals);
        setText(shown);
        setCursorPosition(caret);
    }
    return false;
}

// True when the digit is dealt with (refused); false when it is to be typed, after the last
// decimal made room for it.
bool TNumEdit::digitAfterSeparator()
{
    if (hasSelectedText())
        return false;
    QString shown = text();
    const int separator = shown.indexOf(DecimalSeparator);
    const int caret = cursorPosition();
    if (separator < 0 || caret <= separator || shown.size() - separator - 1 < m_decimals)
        return false;
    if (caret >= shown.size())
        return refuse();
    shown.chop(1);
    setText(shown);
    setCursorPosition(caret);
    return false;
}

}

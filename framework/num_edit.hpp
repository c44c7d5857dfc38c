#pragma once

// TNumEdit: a numeric edit. The text holds the value in fixed notation with `Decimals`
// places and the decimal comma ("1234,56"); while the control has no focus it shows the
// value with thousands separators ("1.234,56") when `ShowSeparator` is on. Locale-free:
// the decimal separator is always "," and the thousands separator ".".
//
// Typing: "," and "." both type the decimal separator; only digits, "-", the separator,
// Backspace and Ctrl+C / Ctrl+V / Ctrl+X are taken, anything else beeps. "-" switches the
// sign (unless the whole text is selected, which it replaces); a second separator moves the
// caret behind the first; decimals beyond `Decimals` are refused or replace the last one.
// Keys that type nothing (arrows, Delete, Enter, Tab, Esc, function keys) are left to the
// line edit and its window.
//
// Range: MinValue and MaxValue both 0 mean no range. Leaving the control with a value outside
// [MinValue, MaxValue] calls OnOutOfRange (a beep when none is set), selects the text and
// keeps the focus; exited() is only sent when the control is really left.

#include <QLineEdit>

#include <functional>

namespace framework {

class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class TAlignment { LeftJustify, RightJustify, Center };

    explicit TNumEdit(QWidget* parent = nullptr);
    ~TNumEdit() override;

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // The text parsed: its digits and first decimal separator, negative when it starts with
    // "-"; 0 for an empty text. A double, as the control's value always was: it serves screen
    // figures (page number, zoom); an amount for the database goes through its field as
    // Currency, never through this value.
    double Value() const;
    void setValue(double value);

    double MinValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    bool outOfRange() const;

    std::function<void(TNumEdit& sender)> OnOutOfRange;

    // What the control shows while it has no focus.
    QString paintedText() const;
    // The value in fixed notation, as the text holds it.
    QString fixedText(double value) const;

signals:
    void entered();
    void exited();
    // Sent with every beep: a refused key, or a value out of range without OnOutOfRange.
    void beeped();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Each returns true when the key is dealt with and must not reach the line edit.
    bool refuse();
    void beep();
    bool switchSign();
    bool decimalSeparator();
    bool digitAfterSeparator();
    void reformat();
    void keepFocus();

    int m_decimals = 2;
    TAlignment m_alignment = TAlignment::RightJustify;
    bool m_showSeparator = true;
    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    bool m_selectOnClick = false;
};

}

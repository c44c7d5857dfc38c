#pragma once

// EditMask: a field's edit mask in the classic form "mask;save literals;blank" ("0" required
// digit, "9" optional digit, "#" digit or sign, "L"/"l" letter, "A"/"a" letter or digit,
// "C"/"c" any character, ">" and "<" case, "\" a literal; any other character a literal that
// the edit shows and skips), as a line edit's input mask and as the value the edit stores:
// what was typed up to its last character, with the literals when the mask saves them (its
// second part is not "0"), without the blanks; nothing typed stores an empty text.

#include <QString>

#include <string>
#include <vector>

namespace ui {

class EditMask {
public:
    explicit EditMask(const std::string& mask);

    bool isEmpty() const { return m_inputMask.isEmpty(); }
    // The mask for QLineEdit::setInputMask.
    const QString& inputMask() const { return m_inputMask; }
    // The value to store from the edit's displayText() (which shows blanks where nothing
    // was typed).
    QString value(const QString& displayText) const;

private:
    QString m_inputMask;
    std::vector<bool> m_input;  // per shown position: typed (true) or literal
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

}

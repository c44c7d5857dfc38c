/*
 * Translates a classic edit mask into Qt's input mask and, on the way back, picks the typed
 * characters out of the shown text. The constructor builds the Qt mask together with m_input, one
 * flag per shown position, and value() walks the shown text against those flags. Case markers take
 * no position, so they add no flag and the indexes stay aligned.
 */
#include "platform/ui/edit_mask.hpp"

#include <QStringList>

namespace ui {

namespace {

// The characters with a meaning in a Qt input mask, which a literal must escape.
bool especialQt(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}

}

EditMask::EditMask(const std::string& mask)
{
    const QStringList partes = QString::fromStdString(mask).split(QLatin1Char(';'));
    const QString formato = partes.value(0);
    if (formato.isEmpty())
        return;
    // Anything but "0" saves the literals, an empty second part included.
    if (partes.size() > 1)
        m_saveLiterals = partes[1] != QStringLiteral("0");
    if (partes.size() > 2 && !partes[2].isEmpty())
        m_blank = partes[2][0];
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        QString qt;
        switch (c.unicode()) {
        // The two notations are opposite here: Qt's 9 requires a digit and its 0 leaves it
        // optional.
        case '0': qt = QStringLiteral("9"); break;
        case '9': qt = QStringLiteral("0"); break;
        case '#': qt = QStringLiteral("#"); break;
        case 'L': qt = QStringLiteral("A"); break;
        case 'l': qt = QStringLiteral("a"); break;
        case 'A': qt = QStringLiteral("N"); break;
        case 'a': qt = QStringLiteral("n"); break;
        case 'C': qt = QStringLiteral("X"); break;
        case 'c': qt = QStringLiteral("x"); break;
        case '>':
        case '<':
            // "<>" ends case conversion, which Qt writes as "!"; both characters are consumed.
            if (c == QLatin1Char('<') && i + 1 < formato.size() && formato[i + 1] == QLatin1Char('>')) {
                m_inputMask += QLatin1Char('!');
                ++i;
            } else {
                m_inputMask += c;
            }
            continue;
        case '\\':
            if (i + 1 < formato.size()) {
                const QChar literal = formato[++i];
                m_inputMask += especialQt(literal) ? QStringLiteral("\\") + literal : QString(literal);
                m_input.push_back(false);
            }
            continue;
        default:
            m_inputMask += especialQt(c) ? QStringLiteral("\\") + c : QString(c);
            m_input.push_back(false);
            continue;
        }
        m_inputMask += qt;
        m_input.push_back(true);
    }
    m_inputMask += QLatin1Char(';') + QString(m_blank);
}

QString EditMask::value(const QString& displayText) const
{
    if (isEmpty())
        return displayText;
    // Finds the last typed position, so literals after it are not stored. Under "000.000",
    // "123.4__" gives "123.4", or "1234" without literals, and "12_.___" gives "12".
    qsizetype ultimo = -1;
    for (qsizetype i = 0; i < displayText.size() && i < qsizetype(m_input.size()); ++i)
        if (m_input[std::size_t(i)] && displayText[i] != m_blank)
            ultimo = i;
    QString valor;
    for (qsizetype i = 0; i <= ultimo; ++i) {
        const bool digitado = m_input[std::size_t(i)];
        if (digitado ? displayText[i] != m_blank : m_saveLiterals)
            valor += displayText[i];
    }
    return valor;
}

}

#pragma once

// Measuring and breaking text for the layout, on one fixed reference resolution, so that a
// page breaks its lines the same way whatever device shows it later.

#include <QFont>
#include <QString>
#include <QStringList>

namespace report::detail {

// The height of one line of `font`, in millimetres.
double lineHeight(const QFont& font);
// The advance width of `text` on one line, in millimetres.
double textWidth(const QFont& font, const QString& text);
// `text` broken into lines of at most `width` mm: at blanks where possible, inside a word
// that is longer than the width. Line breaks of the text ('\n') are kept.
QStringList wrapText(const QString& text, const QFont& font, double width);
// The text's own lines ('\n' and "\r\n"), without wrapping.
QStringList splitLines(const QString& text);

}

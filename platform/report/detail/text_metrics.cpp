/*
 * Measures text against a tiny in-memory image with a fixed resolution and converts between its
 * pixels and millimetres. wrapText() first cuts the text into its own lines with splitLines(),
 * then lets QTextLayout break each of them.
 */
#include "platform/report/detail/text_metrics.hpp"

#include "platform/report/units.hpp"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

namespace report::detail {

namespace {

constexpr double ReferenceDpi = 1200.0;

const QImage& referenceDevice()
{
    static const QImage device = [] {
        QImage image(4, 4, QImage::Format_RGB32);
        // QImage takes whole dots per metre: 1200 / 0.0254 is about 47244.09, which becomes 47244.
        const int dotsPerMeter = int(ReferenceDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

double toMm(double referencePixels) { return referencePixels * MmPerInch / ReferenceDpi; }
double toPixels(double mm) { return mm * ReferenceDpi / MmPerInch; }

}

double lineHeight(const QFont& font)
{
    return toMm(QFontMetricsF(font, &referenceDevice()).lineSpacing());
}

double textWidth(const QFont& font, const QString& text)
{
    return toMm(QFontMetricsF(font, &referenceDevice()).horizontalAdvance(text));
}

QStringList splitLines(const QString& text)
{
    QString plain = text;
    // Without this step a "\r" would stay at the end of each such line. An empty text still gives
    // one empty line.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return plain.split(u'\n');
}

QStringList wrapText(const QString& text, const QFont& font, double width)
{
    QStringList lines;
    const double widthPixels = toPixels(width);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : splitLines(text)) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, &referenceDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's length is read, because it decides where
            // this line ends and the next one starts.
            line.setLineWidth(widthPixels);
            QString fragment = paragraph.mid(line.textStart(), line.textLength());
            // Blanks at the break would otherwise count in the measured width of the line.
            while (!fragment.isEmpty() && fragment.back().isSpace())
                fragment.chop(1);
            lines.append(fragment);
        }
        layout.endLayout();
    }
    return lines;
}

}

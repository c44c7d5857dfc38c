#pragma once

// The produced pages: a display list per page, in millimetres from the paper's top-left
// corner, independent of any device. render.hpp paints them on a PDF writer, a printer or
// an image; the viewer shows them. Plain values, copied or shared freely.
//
// A text operation is one line of text, already broken by the layout; devices never wrap it
// again, so a page breaks its lines alike on every device. A text with pageNumbering holds
// "%1" for its page's number and "%2" for the page count, filled in when it is painted.

#include "platform/report/align.hpp"
#include "platform/report/page_setup.hpp"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace report {

struct TextOp {
    QRectF box;
    QString text;
    QFont font;
    Align align = Align::Left;
    QColor color = Qt::black;
    bool pageNumbering = false;
};

struct LineOp {
    QPointF from;
    QPointF to;
    double width = 0.25;
    QColor color = Qt::black;
};

struct RectOp {
    QRectF box;
    double penWidth = 0.25;  // 0 draws no outline
    QColor pen = Qt::black;
    QColor fill;             // invalid: not filled
};

struct ImageOp {
    QRectF box;
    QImage image;
};

using PaintOp = std::variant<TextOp, LineOp, RectOp, ImageOp>;

QRectF boundsOf(const PaintOp& op);
void translate(PaintOp& op, QPointF offset);

struct Page {
    QSizeF paperSize;  // mm
    Orientation orientation = Orientation::Portrait;
    std::vector<PaintOp> ops;
};

using Pages = std::vector<Page>;

// The text a text operation shows on page `pageNumber` of `pageCount`.
QString shownText(const TextOp& op, int pageNumber, int pageCount);

// The page's texts as lines, top to bottom, the texts of a line left to right and joined
// by one blank: what a reader of the page sees, for searching and tests.
QStringList pageLines(const Page& page, int pageNumber, int pageCount);

}

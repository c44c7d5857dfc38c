#pragma once

// PageSetup: the paper (A4), its orientation, the margins in millimetres and the report's
// default font (items without a font of their own use it). Plain value type.

#include <QFont>
#include <QSizeF>

namespace report {

enum class Orientation { Portrait, Landscape };

struct Margins {
    double left = 10.0;
    double top = 10.0;
    double right = 10.0;
    double bottom = 10.0;
};

class PageSetup {
public:
    static constexpr double A4ShortSide = 210.0;
    static constexpr double A4LongSide = 297.0;

    PageSetup();

    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation orientation) { m_orientation = orientation; }

    const Margins& margins() const { return m_margins; }
    void setMargins(const Margins& margins) { m_margins = margins; }
    void setMargins(double all) { m_margins = {all, all, all, all}; }

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }

    // The paper as it lies: 210 x 297 in portrait, 297 x 210 in landscape.
    QSizeF paperSize() const;
    // Inside the margins: the width of every band and the height left for them.
    double printableWidth() const;
    double printableHeight() const;

private:
    Orientation m_orientation = Orientation::Portrait;
    Margins m_margins;
    QFont m_font;
};

}

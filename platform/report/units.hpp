#pragma once

// Lengths of the report engine are millimetres, as double: a page's are measured from the
// paper's top-left corner, an item's from the top-left corner of its band (whose left edge
// is the page's left margin). Font sizes stay in points, as QFont has them.
// These helpers convert the other units that designs come in.

namespace report {

inline constexpr double MmPerInch = 25.4;

constexpr double mmFromPoints(double points) { return points * MmPerInch / 72.0; }
constexpr double pointsFromMm(double mm) { return mm * 72.0 / MmPerInch; }
// A length measured in pixels of a design made at `dpi` dots per inch (screen designs are 96).
constexpr double mmFromPixels(double pixels, double dpi = 96.0) { return pixels * MmPerInch / dpi; }
constexpr double pixelsFromMm(double mm, double dpi) { return mm * dpi / MmPerInch; }

}

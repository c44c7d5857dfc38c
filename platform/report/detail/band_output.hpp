#pragma once

#include "platform/report/page.hpp"

#include <vector>

namespace report::detail {

// One print of a band, laid out: its painting in band coordinates (mm from the band's
// top-left corner) and the height it takes.
struct BandOutput {
    std::vector<PaintOp> ops;
    double height = 0.0;          // as printed, with grown items
    double designedHeight = 0.0;  // as designed; 0 for the continuation of a split band
    bool keepTogether = false;
};

}

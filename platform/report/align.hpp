#pragma once

#include <Qt>

namespace report {

// Horizontal placement of a text inside its item's box.
enum class Align { Left, Center, Right };

Qt::Alignment toQtAlignment(Align align);

}

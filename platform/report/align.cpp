/*
 * Maps the report's horizontal placement to Qt flags, falling back to left and setting no vertical
 * flag.
 */
#include "platform/report/align.hpp"

namespace report {

Qt::Alignment toQtAlignment(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

}

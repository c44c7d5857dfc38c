/*
 * Adds no hooks for block H, leaving the given table unchanged.
 */
#include "efd/layout_014_016/layout_014_016_bloco_h.hpp"

namespace efd::layout014_016 {

void addHooksBlocoH(engine::Hooks&)
{
}

}

/*
 * Block C adds no hooks here; addHooksBlocoC leaves its argument untouched.
 */
#include "efd/layout_014_016/layout_014_016_bloco_c.hpp"

namespace efd::layout014_016 {

void addHooksBlocoC(engine::Hooks&)
{
}

}

#include "efd/layout_005_007/layout_005_007_bloco_c.hpp"

namespace efd::layout005_007 {

void addHooksBlocoC(engine::Hooks&)
{
}

}

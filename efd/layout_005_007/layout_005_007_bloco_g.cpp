#include "efd/layout_005_007/layout_005_007_bloco_g.hpp"

namespace efd::layout005_007 {

void addHooksBlocoG(engine::Hooks&)
{
}

}

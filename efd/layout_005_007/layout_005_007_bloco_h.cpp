#include "efd/layout_005_007/layout_005_007_bloco_h.hpp"

namespace efd::layout005_007 {

void addHooksBlocoH(engine::Hooks&)
{
}

}

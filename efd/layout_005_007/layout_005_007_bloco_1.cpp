#include "efd/layout_005_007/layout_005_007_bloco_1.hpp"

namespace efd::layout005_007 {

void addHooksBloco1(engine::Hooks&)
{
}

}

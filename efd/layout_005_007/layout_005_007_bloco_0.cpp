#include "efd/layout_005_007/layout_005_007_bloco_0.hpp"

namespace efd::layout005_007 {

void addHooksBloco0(engine::Hooks&)
{
}

}

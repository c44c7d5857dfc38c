#include "efd/layout_010_013/layout_010_013_bloco_1.hpp"

namespace efd::layout010_013 {

void addHooksBloco1(engine::Hooks&)
{
}

}

#include "efd/layout_010_013/layout_010_013_bloco_c.hpp"

namespace efd::layout010_013 {

void addHooksBlocoC(engine::Hooks&)
{
}

}

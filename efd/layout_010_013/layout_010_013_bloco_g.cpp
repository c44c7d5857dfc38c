#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"

namespace efd::layout010_013 {

void addHooksBlocoG(engine::Hooks&)
{
}

}

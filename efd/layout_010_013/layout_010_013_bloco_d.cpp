#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"

namespace efd::layout010_013 {

void addHooksBlocoD(engine::Hooks&)
{
}

}

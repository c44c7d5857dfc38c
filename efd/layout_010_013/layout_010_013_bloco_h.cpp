#include "efd/layout_010_013/layout_010_013_bloco_h.hpp"

namespace efd::layout010_013 {

void addHooksBlocoH(engine::Hooks&)
{
}

}

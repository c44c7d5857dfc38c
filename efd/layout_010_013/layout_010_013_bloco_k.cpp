#include "efd/layout_010_013/layout_010_013_bloco_k.hpp"

namespace efd::layout010_013 {

void addHooksBlocoK(engine::Hooks&)
{
}

}

#include "efd/layout_005_007/layout_005_007_bloco_d.hpp"

namespace efd::layout005_007 {

void addHooksBlocoD(engine::Hooks&)
{
}

}

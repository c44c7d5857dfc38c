#include "efd/layout_005_007/layout_005_007_bloco_e.hpp"

namespace efd::layout005_007 {

void addHooksBlocoE(engine::Hooks&)
{
}

}

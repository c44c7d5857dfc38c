#include "efd/layout_014_016/layout_014_016_bloco_g.hpp"

namespace efd::layout014_016 {

void addHooksBlocoG(engine::Hooks&)
{
}

}

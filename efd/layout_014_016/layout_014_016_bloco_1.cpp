#include "efd/layout_014_016/layout_014_016_bloco_1.hpp"

namespace efd::layout014_016 {

void addHooksBloco1(engine::Hooks&)
{
}

}

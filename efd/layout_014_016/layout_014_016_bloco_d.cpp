#include "efd/layout_014_016/layout_014_016_bloco_d.hpp"

namespace efd::layout014_016 {

void addHooksBlocoD(engine::Hooks&)
{
}

}

#include "efd/layout_014_016/layout_014_016_bloco_e.hpp"

namespace efd::layout014_016 {

void addHooksBlocoE(engine::Hooks&)
{
}

}

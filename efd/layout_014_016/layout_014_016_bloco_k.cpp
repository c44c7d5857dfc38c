#include "efd/layout_014_016/layout_014_016_bloco_k.hpp"

namespace efd::layout014_016 {

void addHooksBlocoK(engine::Hooks&)
{
}

}

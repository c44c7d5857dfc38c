/*
 * Chooses between a value and its substitute by a null test.
 */
#include "shell/text/nvl.hpp"

namespace shell {

db::Variant NVL(const db::Variant& value, const db::Variant& substitute)
{
    return value.isNull() ? substitute : value;
}

}

/*
 * Chooses between two values that the caller has already evaluated.
 */
#include "shell/iif.hpp"

namespace shell {

db::Variant IIF(const db::Variant& condition, const db::Variant& whenTrue, const db::Variant& whenFalse)
{
    return condition.toBool() ? whenTrue : whenFalse;
}

}

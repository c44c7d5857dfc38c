/*
 * Holds one process-wide observer, which the base destructor calls for each Remotable destroyed.
 */
#include "platform/soap/remotable.hpp"

#include <utility>

namespace soap {

namespace {

DestroyObserver& observer()
{
    static DestroyObserver instance;
    return instance;
}

}

Remotable::~Remotable()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (observer())
        observer()(this);
}

void setDestroyObserver(DestroyObserver o)
{
    observer() = std::move(o);
}

}

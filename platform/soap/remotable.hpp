#pragma once

// The base of every contract type. A contract object is created empty (every value field
// empty or zero, every object and array field empty, every "specified" flag false) and owns
// what its fields hold; the destructor of each contract class frees its owned fields in a
// fixed order and then runs the destructor of its base. Instances are not copyable and not
// shared between threads.

#include <functional>

namespace soap {

class Remotable {
public:
    Remotable() = default;
    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;
    virtual ~Remotable();
};

// The base of SOAP header types.
class SoapHeader : public Remotable {};

// Called by ~Remotable with the instance that is going, after its own fields were freed;
// lets a test trace destruction order. Empty by default.
using DestroyObserver = std::function<void(const Remotable*)>;
void setDestroyObserver(DestroyObserver observer);

}

#pragma once

#include <exception>

namespace ui {

// The silent abort: ends the current operation without a message. handleException drops
// it, so a check that has already told the user why simply throws it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void abort()
{
    throw Abort{};
}

} // namespace ui

#pragma once

#include "platform/db/errors.hpp"

namespace ui {

// The silent abort: ends the current operation without a message. handleException drops
// it, so a check that has already told the user why simply throws it. It is the data
// layer's own, so a dataset event handler that aborts an operation stays silent too.
using Abort = db::SilentAbort;

[[noreturn]] inline void abort()
{
    throw Abort{};
}

} // namespace ui

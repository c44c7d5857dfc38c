#pragma once

// The engine puts its file in place by the step every writer shares (shell/text/output_file.hpp).

#include "shell/text/output_file.hpp"

namespace efd::engine {

using shell::OutputFile;
using shell::TargetIsFolder;

}

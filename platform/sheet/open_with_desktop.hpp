#pragma once

// Opens a file in the desktop's default program for its type (xdg-open). The path goes to
// the opener as an argument, never through a shell, so no character of it is interpreted.
// Returns false when the opener cannot be started; whether the program then shows the file
// is the desktop's affair.

#include <string>

namespace sheet {

bool openWithDesktop(const std::string& path);

}

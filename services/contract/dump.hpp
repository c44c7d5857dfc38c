#pragma once

#include <ostream>

namespace services {

// Writes every registry entry, one tab-separated line each in registration order (unit,
// operation, the arguments as registered), then the type information of every registered
// class (type, member, XML name, kind, referenced type, option bits, item name, one line per
// field in declaration order) and of every enumeration (type, ordinal, text).
void EscreveRegistro(std::ostream& out);

}

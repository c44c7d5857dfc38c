#pragma once

// Text routines of the shared unit: replacement and joining of lines. UTF-8 in and out;
// byte-wise, so any text works.

#include <string>
#include <string_view>

namespace shell {

// Every occurrence of `search` (case-sensitive, left to right, not overlapping) replaced by
// `replacement`; replaced text is not scanned again. An empty `search` returns the text.
std::string SubstituiTexto(std::string_view text, std::string_view search, std::string_view replacement);

// The lines of `text` (CR LF, LF or CR end a line), each trimmed and followed by one blank,
// and the whole trimmed: an empty line leaves two blanks between its neighbours.
std::string JuntaLinhas(std::string_view text);

// Without the blanks and control characters (codes up to 32) at both ends.
std::string Trim(std::string_view text);

}

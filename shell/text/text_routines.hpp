#pragma once

// Blank filling and trimming of the file writers (fixed-width fields of GIA and Sintegra).
// Texts are UTF-8; widths and lengths count characters (code points), not bytes. Only the
// blank (code 32) counts as a blank here: tabs and other control characters stay.
// None of these routines throws.

#include <string>
#include <string_view>

namespace shell {

// The trimmed text followed by blanks up to `width` characters, the missing width taken from
// the length of the text *before* trimming (so " AB" with width 4 gives "AB" and one blank).
// A text at least as long as the width gets no blanks and is never cut.
std::string AlinhaEsquerda(std::string_view text, int width);

// `count` blanks; nothing for a count of 0 or less.
std::string Espacos(int count);

// `character` repeated `count` times; nothing for a count of 0 or less.
std::string RepeteCaractere(char character, int count);

// Removes the trailing, then the leading blanks.
std::string TiraBrancos(std::string_view text);
std::string TiraBrancosEsquerda(std::string_view text);
std::string TiraBrancosDireita(std::string_view text);

// Number of code points of a UTF-8 text (each byte that does not continue a sequence starts
// one, so a malformed byte counts as one character, as it will be written as one '?').
int characterCount(std::string_view utf8);

}

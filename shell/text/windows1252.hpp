#pragma once

// UTF-8 to Windows-1252, the code page of every statutory text file.
//
// ASCII bytes are copied as they are. U+00A0..U+00FF become the byte of the same value, and
// the 27 characters that the code page puts at 0x80..0x9F (euro sign, typographic quotes,
// dashes, ...) their byte. Everything else becomes one '?' per character: a character that
// the code page lacks (also the C1 controls U+0080..U+009F, which it does not assign), and a
// malformed UTF-8 sequence (one '?' per maximal ill-formed subsequence, so a truncated
// character costs one '?', not one per byte). The output is never longer than the input.
// Locale-free: the machine's locale plays no part.

#include <cstddef>
#include <string>
#include <string_view>

namespace shell::windows1252 {

// What happens to a CR or LF (or any control character) inside the text.
enum class LineBreaks {
    Keep,
    AsBlanks,          // CR and LF each become a blank (values that must not split a line)
    ControlsAsBlanks,  // every control character (U+0000..U+001F, U+007F) becomes a blank:
                       // a copied name or text that must keep a record on one line and at its width
};

struct EncodeResult {
    std::size_t written = 0;   // bytes put into the output
    std::size_t replaced = 0;  // characters written as '?'
};

// Encodes `utf8` into `out`, which must have room for utf8.size() bytes.
EncodeResult encode(std::string_view utf8, char* out, LineBreaks lineBreaks = LineBreaks::Keep);

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char byteOf(char32_t codePoint);

// Convenience for tests and short texts.
std::string toWindows1252(std::string_view utf8);

// The largest prefix length <= limit that does not end inside a UTF-8 sequence, so that a
// long text can be encoded in parts with the same result as in one go. 0 when the first
// character does not fit (a limit below 4 bytes).
std::size_t safeSplit(std::string_view utf8, std::size_t limit);

}

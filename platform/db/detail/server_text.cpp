/*
 * Reads the date, time and bytea texts of a PostgreSQL server and writes the ISO and hex forms.
 * parseServerDateTime picks the form from where the separators stand, then reads the fields at
 * fixed positions through digitsAt and readTime. A text in none of these forms gives nullopt
 * rather than an exception, which leaves the choice of error or fallback to the caller. Decoding
 * bytea accepts both server forms, while encoding writes hex only.
 */
#include "platform/db/detail/value_text.hpp"

#include "platform/db/detail/decimal.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"

#include <cmath>

// The server's own texts: ISO dates and times (and the "dd/mm/yyyy" of DateStyle SQL, DMY),
// and bytea in hex or escape form.

namespace db::detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Clears `ok` on failure but never sets it, so a caller can chain several reads and test once. The
// length test comes first, so an `at` beyond the end is only a failed read.
int digitsAt(std::string_view text, std::size_t at, std::size_t count, bool& ok)
{
    int value = 0;
    if (at + count > text.size()) {
        ok = false;
        return 0;
    }
    for (std::size_t i = at; i < at + count; ++i) {
        if (!isDigit(text[i])) {
            ok = false;
            return 0;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "hh:mm:ss[.ffffff]" at `at`; returns the index after it.
std::optional<std::size_t> readTime(std::string_view text, std::size_t at, int& h, int& m, int& s, int& ms)
{
    bool ok = true;
    h = digitsAt(text, at, 2, ok);
    if (!ok || at + 2 >= text.size() || text[at + 2] != ':')
        return std::nullopt;
    m = digitsAt(text, at + 3, 2, ok);
    // Seconds are optional: "12:30" returns here with seconds and milliseconds at 0.
    std::size_t i = at + 5;
    s = 0;
    ms = 0;
    if (ok && i < text.size() && text[i] == ':') {
        s = digitsAt(text, i + 1, 2, ok);
        i += 3;
        if (ok && i < text.size() && text[i] == '.') {
            ++i;
            double fraction = 0;
            double scale = 0.1;
            while (i < text.size() && isDigit(text[i])) {
                fraction += (text[i] - '0') * scale;
                scale /= 10;
                ++i;
            }
            // Rounding can reach 1000, as .9996 does, so a caller that needs a valid millisecond
            // field must limit it.
            ms = int(std::lround(fraction * 1000));
        }
    }
    if (!ok)
        return std::nullopt;
    return i;
}

// Uses only the low four bits, so byteaEncode can pass the whole byte for its second digit.
char hexDigit(unsigned v) { return "0123456789abcdef"[v & 0xF]; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}

std::optional<DateTime> parseServerDateTime(std::string_view text)
{
    // ISO texts have no slash, so one marks the "dd/mm/yyyy" style.
    if (text.find('/') != std::string_view::npos)
        return tryParseDateTime(text);
    bool ok = true;
    int h = 0, m = 0, s = 0, ms = 0;
    // A colon at index 2 means a time without a date, returned as a fraction of a day: "06:00:00"
    // gives 0.25.
    if (text.size() >= 5 && text[2] == ':') {
        if (!readTime(text, 0, h, m, s, ms) || h > 24)
            return std::nullopt;
        const double fraction = ((h * 60.0 + m) * 60.0 + s + ms / 1000.0) / 86400.0;
        // PostgreSQL allows 24:00:00 as a time. It comes to 1.0 here and is stored as midnight, so
        // that no whole day is added.
        return DateTime(fraction >= 1.0 ? 0.0 : fraction);
    }
    // "infinity" and "-infinity" are too short and end here with nullopt.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4, ok);
    const int month = digitsAt(text, 5, 2, ok);
    const int day = digitsAt(text, 8, 2, ok);
    if (!ok || !DateTime::isValidDate(year, month, day))
        return std::nullopt;
    // A bare date skips this block and keeps the zeros set above, which is midnight.
    if (text.size() > 10) {
        if (text[10] != ' ' && text[10] != 'T')
            return std::nullopt;
        const auto end = readTime(text, 11, h, m, s, ms);
        // Hour 24 is refused here, unlike for a time alone, because the date would have to move
        // on.
        if (!end || h > 23 || m > 59 || s > 59)
            return std::nullopt;
        // A time zone offset ("-03", "+05:30") follows a timestamptz: the server already wrote
        // the local wall time of its TimeZone, which is what we keep.
        if (ms >= 1000)
            ms = 999;
        // What follows the time must be an offset or nothing.
        std::size_t i = *end;
        if (i < text.size() && text[i] != '+' && text[i] != '-')
            return std::nullopt;
    }
    return DateTime::fromParts(year, month, day, h, m, s, ms);
}

std::string isoDate(DateTime value)
{
    return formatDateTime("yyyy-mm-dd", value);
}

// Milliseconds are written only when there are some. In the mask, nn means minutes because mm is
// the month.
std::string isoTimestamp(DateTime value)
{
    const DateTime::Parts p = value.parts();
    return formatDateTime(p.millisecond ? "yyyy-mm-dd hh:nn:ss.zzz" : "yyyy-mm-dd hh:nn:ss", value);
}

std::string isoTime(DateTime value)
{
    // The zero DateTime is midnight here, not "no date".
    const DateTime t(value.timePart() + 1.0);
    const DateTime::Parts p = t.parts();
    return formatDateTime(p.millisecond ? "hh:nn:ss.zzz" : "hh:nn:ss", t);
}

// The result is raw bytes and may contain NUL, so its length has to come from the string, not from
// a terminator.
std::string byteaDecode(std::string_view text)
{
    std::string bytes;
    if (text.size() >= 2 && text[0] == '\\' && text[1] == 'x') {
        bytes.reserve((text.size() - 2) / 2);
        for (std::size_t i = 2; i + 1 < text.size(); i += 2)
            bytes.push_back(char(hexValue(text[i]) * 16 + hexValue(text[i + 1])));
        return bytes;
    }
    // bytea_output = escape
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The doubled backslash has to be tested before the octal form, which also starts with a
        // backslash and would swallow the characters after it.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            bytes.push_back('\\');
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size()) {
            // Three octal digits make one byte: \101 is 64 + 0 + 1 = 65, the letter A.
            bytes.push_back(char((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0')));
            i += 3;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return bytes;
}

// Two hex digits per byte keep the text printable: a NUL byte becomes "00", which the NUL check in
// BoundValues lets through.
std::string byteaEncode(std::string_view bytes)
{
    std::string text = "\\x";
    text.reserve(2 + bytes.size() * 2);
    for (char c : bytes) {
        const unsigned u = static_cast<unsigned char>(c);
        text.push_back(hexDigit(u >> 4));
        text.push_back(hexDigit(u));
    }
    return text;
}

}

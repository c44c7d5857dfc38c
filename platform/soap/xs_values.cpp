/*
 * Checks and converts the text forms of xs:decimal and xs:dateTime. A decimal is validated but
 * kept as written, while a date-time is split into numbers that text() later formats again. The
 * constructors store their result only after the checks have passed.
 */
#include "platform/soap/xs_values.hpp"

#include <cstdio>
#include <stdexcept>

namespace soap {

namespace {

bool digits(std::string_view s)
{
    // An empty run counts as no digits; this is what refuses "5." and "." as decimals.
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int number(std::string_view s, std::size_t at, std::size_t length, std::string_view whole)
{
    // The length is tested first because substr() would throw std::out_of_range or quietly return
    // fewer characters. The error names the whole text, not just the failing piece.
    if (at + length > s.size() || !digits(s.substr(at, length)))
        throw std::invalid_argument("not an xs:dateTime: " + std::string(whole));
    int value = 0;
    for (char c : s.substr(at, length))
        value = value * 10 + (c - '0');
    return value;
}

}

XsDecimal::XsDecimal(std::string_view text)
{
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);
    const auto point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    // Without a point the whole part needs digits; with one it may be empty but the fraction may
    // not, so ".5" passes and "5." fails.
    const bool ok = point == std::string_view::npos ? digits(whole)
                                                    : ((whole.empty() || digits(whole)) && digits(fraction));
    if (!ok)
        throw std::invalid_argument("not an xs:decimal: " + std::string(text));
    // Sign and trailing zeros stay: "+1.50" remains "+1.50".
    m_text = std::string(text);
}

XsDateTime::XsDateTime(std::string_view s)
{
    // yyyy-mm-ddThh:mm:ss[.fff][Z|(+|-)hh:mm]
    Parts p;
    p.year = number(s, 0, 4, s);
    // The size test comes first, so the fixed positions up to 18 can be read without running past
    // the end.
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        throw std::invalid_argument("not an xs:dateTime: " + std::string(s));
    p.month = number(s, 5, 2, s);
    p.day = number(s, 8, 2, s);
    p.hour = number(s, 11, 2, s);
    p.minute = number(s, 14, 2, s);
    p.second = number(s, 17, 2, s);
    std::size_t at = 19;
    if (at < s.size() && s[at] == '.') {
        std::size_t end = at + 1;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9')
            ++end;
        if (end == at + 1)
            throw std::invalid_argument("not an xs:dateTime: " + std::string(s));
        std::string ms(s.substr(at + 1, end - at - 1));
        // Pads or cuts to three digits, without rounding: ".5" gives 500 and ".123456" gives 123.
        ms.resize(3, '0');
        p.millisecond = std::stoi(ms);
        at = end;
    }
    // With nothing left, hasOffset stays false, which keeps a time without a zone distinct from
    // UTC.
    if (at < s.size()) {
        if (s[at] == 'Z' && at + 1 == s.size()) {
            p.hasOffset = true;
        } else if ((s[at] == '+' || s[at] == '-') && at + 6 == s.size() && s[at + 3] == ':') {
            // "-03:30" gives 3 * 60 + 30 = 210, stored as -210.
            const int minutes = number(s, at + 1, 2, s) * 60 + number(s, at + 4, 2, s);
            p.offsetMinutes = s[at] == '-' ? -minutes : minutes;
            p.hasOffset = true;
        } else {
            throw std::invalid_argument("not an xs:dateTime: " + std::string(s));
        }
    }
    if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > 31 || p.hour > 23 || p.minute > 59 || p.second > 59)
        throw std::invalid_argument("not an xs:dateTime: " + std::string(s));
    m_parts = p;
}

std::string XsDateTime::text() const
{
    const Parts& p = m_parts;
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                          p.minute, p.second);
    std::string out(buffer, std::size_t(n));
    if (p.millisecond) {
        std::snprintf(buffer, sizeof buffer, ".%03d", p.millisecond);
        out += buffer;
    }
    if (p.hasOffset) {
        if (p.offsetMinutes == 0) {
            out += 'Z';
        } else {
            // The sign is written separately, since / and % on -210 would give -3 and -30; from
            // 210 the result is "-03:30". A zero offset is written as "Z", even when it was read
            // as "+00:00".
            const int m = p.offsetMinutes < 0 ? -p.offsetMinutes : p.offsetMinutes;
            std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", p.offsetMinutes < 0 ? '-' : '+', m / 60, m % 60);
            out += buffer;
        }
    }
    return out;
}

}

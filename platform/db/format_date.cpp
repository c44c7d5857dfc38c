/*
 * Writes DateTime values by a mask and reads day-first text back, with digits and Portuguese names
 * that do not depend on the locale. formatDateTime takes the mask one run of equal letters at a
 * time, and the ...ToString functions are fixed masks over it. The parser moves a single index
 * through the text by way of readNumber and checks the ranges at the end. It reports failure as
 * nullopt, which parseDateTime turns into ConversionError.
 */
#include "platform/db/format.hpp"

#include "platform/db/errors.hpp"

#include <array>
#include <cctype>

// Dates: the module's texts of dates and times, the classic date masks, and the parser of
// "dd/mm/yyyy[ hh:nn[:ss[.zzz]]]".

namespace db {

namespace {

// The width is a minimum and never cuts: 5 at width 2 gives "05", and 12 at width 1 gives "12".
void appendPadded(std::string& out, int value, int width)
{
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width)
        out.append(std::size_t(width) - digits.size(), '0');
    out += digits;
}

// Both day tables start at Sunday and are read with dayOfWeek() - 1, so their order must not
// change.
constexpr std::array<const char*, 7> DayShort = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
constexpr std::array<const char*, 7> DayLong = {"domingo", "segunda-feira", "terça-feira",
                                                "quarta-feira", "quinta-feira", "sexta-feira",
                                                "sábado"};
constexpr std::array<const char*, 12> MonthShort = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                    "jul", "ago", "set", "out", "nov", "dez"};
constexpr std::array<const char*, 12> MonthLong = {"janeiro", "fevereiro", "março", "abril",
                                                   "maio", "junho", "julho", "agosto",
                                                   "setembro", "outubro", "novembro", "dezembro"};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text)
{
    // isspace is undefined for negative values, which the bytes of accented letters can be where
    // char is signed; hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Reads 1..maxDigits digits.
bool readNumber(std::string_view text, std::size_t& i, int maxDigits, int& value)
{
    // Leaves i just past the last digit taken. Surplus digits stay in the text: "123" with a limit
    // of 2 gives 12, and the caller's separator test then fails on the "3".
    int count = 0;
    value = 0;
    while (i < text.size() && isDigit(text[i]) && count < maxDigits) {
        value = value * 10 + (text[i] - '0');
        ++i;
        ++count;
    }
    return count > 0;
}

}

std::string dateToString(DateTime value)
{
    return formatDateTime("dd/mm/yyyy", value);
}

std::string dateTimeToString(DateTime value)
{
    if (value.isZero())
        return {};
    return value.hasTime() ? formatDateTime("dd/mm/yyyy hh:nn:ss", value)
                           : formatDateTime("dd/mm/yyyy", value);
}

std::string timeToString(DateTime value)
{
    return formatDateTime("hh:nn:ss", value);
}

std::string formatDateTime(std::string_view mask, DateTime value)
{
    // The zero value gives "" under any mask, so quoted text in the mask is dropped too.
    if (value.isZero())
        return {};
    const DateTime::Parts p = value.parts();
    std::string out;
    // Set by an hour field and cleared by any other field or by a separator other than ':' or a
    // blank. While it is set, m and mm mean minutes: "hh:mm" gives hour and minute, but "hh-mm"
    // gives hour and month.
    bool afterHour = false;
    std::size_t i = 0;
    while (i < mask.size()) {
        const char c = mask[i];
        if (c == '\'' || c == '"') {
            // Either quote character closes only with its own kind, and an unclosed one copies the
            // rest of the mask. afterHour is left alone here, so "hh'h'mm" at 10:05 gives "10h05".
            const std::size_t end = mask.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? mask.size() : end;
            out.append(mask.substr(i + 1, stop - i - 1));
            i = stop == mask.size() ? stop : stop + 1;
            continue;
        }
        const char l = lower(c);
        // Counts equal letters regardless of case, so "DD" and "dd" are the same field.
        std::size_t run = 1;
        while (i + run < mask.size() && lower(mask[i + run]) == l)
            ++run;
        switch (l) {
        case 'd':
            if (run <= 2)
                appendPadded(out, p.day, int(run));
            else if (run == 3)
                out += DayShort[std::size_t(value.dayOfWeek() - 1)];
            else
                out += DayLong[std::size_t(value.dayOfWeek() - 1)];
            afterHour = false;
            break;
        case 'm':
            // Longer runs stay months even after an hour: "hh mmm" writes the month's short name.
            if (afterHour && run <= 2) {
                appendPadded(out, p.minute, int(run));
            } else if (run <= 2) {
                appendPadded(out, p.month, int(run));
            } else if (run == 3) {
                out += MonthShort[std::size_t(p.month - 1)];
            } else {
                out += MonthLong[std::size_t(p.month - 1)];
            }
            afterHour = false;
            break;
        case 'y':
            // One or two letters give the last two digits, padded (2005 is "05"); three or more
            // give the full year.
            if (run <= 2)
                appendPadded(out, p.year % 100, 2);
            else
                appendPadded(out, p.year, 4);
            afterHour = false;
            break;
        case 'h':
            appendPadded(out, p.hour, run == 1 ? 1 : 2);
            afterHour = true;
            break;
        case 'n':
            appendPadded(out, p.minute, run == 1 ? 1 : 2);
            afterHour = false;
            break;
        case 's':
            appendPadded(out, p.second, run == 1 ? 1 : 2);
            afterHour = false;
            break;
        case 'z':
            // Fewer than three letters write the milliseconds unpadded, so 7 is "7" under z and
            // zz, and "007" under zzz.
            appendPadded(out, p.millisecond, run < 3 ? 1 : 3);
            afterHour = false;
            break;
        case 'c':
            // The recursion ends after one level, because the masks used by dateTimeToString
            // contain no 'c'.
            out += dateTimeToString(value);
            afterHour = false;
            break;
        default:
            // Copied from the mask itself and not from l, so capital letters keep their case.
            out.append(mask.substr(i, run));
            // A separator keeps "hh:mm" meaning minutes.
            if (c != ':' && c != ' ')
                afterHour = false;
            break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> tryParseDateTime(std::string_view text)
{
    text = trimmed(text);
    std::size_t i = 0;
    int day = 0, month = 0, year = 0;
    // The bounds test must come before text[i++], which reads the separator and steps over it in
    // one go.
    if (!readNumber(text, i, 2, day) || i >= text.size() || text[i++] != '/')
        return std::nullopt;
    if (!readNumber(text, i, 2, month) || i >= text.size() || text[i++] != '/')
        return std::nullopt;
    const std::size_t yearStart = i;
    // Exactly four digits are required, so "31/01/24" is refused. A fifth digit is left over and
    // fails the blank test below.
    if (!readNumber(text, i, 4, year) || i - yearStart != 4)
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, ms = 0;
    if (i < text.size()) {
        if (text[i] != ' ')
            return std::nullopt;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (!readNumber(text, i, 2, hour) || i >= text.size() || text[i++] != ':')
            return std::nullopt;
        // One digit is enough, so "10:5" means five past ten.
        if (!readNumber(text, i, 2, minute))
            return std::nullopt;
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!readNumber(text, i, 2, second))
                return std::nullopt;
            if (i < text.size() && text[i] == '.') {
                ++i;
                const std::size_t start = i;
                if (!readNumber(text, i, 3, ms))
                    return std::nullopt;
                // Scales a short fraction up to milliseconds: ".5" is read as 5 and becomes 500,
                // ".05" becomes 50.
                for (std::size_t n = i - start; n < 3; ++n)
                    ms *= 10;
            }
        }
        // Anything left over refuses the whole text, including a fourth digit of the fraction.
        if (i != text.size())
            return std::nullopt;
    }
    // Two digits can hold up to 99, so the ranges are tested here, before fromParts gets the
    // values. Milliseconds need no test: three digits end at 999.
    if (!DateTime::isValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime::fromParts(year, month, day, hour, minute, second, ms);
}

DateTime parseDateTime(std::string_view text)
{
    if (auto value = tryParseDateTime(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid date");
}

}

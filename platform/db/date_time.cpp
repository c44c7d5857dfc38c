/*
 * Converts between calendar dates and a day count kept in a double, and does date arithmetic on
 * it. The stored form is not continuous before the epoch, so calculations first go through
 * toLinear or toMs and return through fromLinear or fromMs. Splitting into day and time is done on
 * whole milliseconds with floorDiv, which keeps the time part from being negative. fromParts
 * validates its input and throws ConversionError; parts is its inverse.
 */
#include "platform/db/date_time.hpp"

#include "platform/db/errors.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace db {

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at its end. The rest is whole-number arithmetic over 400-year eras of 146097
    // days.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil civilFromDays(std::int64_t z)
{
    // The inverse of daysFromCivil: the same shift, then era, year of era and day of year. The
    // month is counted from March and turned back at the end, where January and February get the
    // next year.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Works out to -25569. Subtracting it turns days since 1970 into days since 30/12/1899, and adding
// it goes back.
constexpr std::int64_t Epoch = daysFromCivil(1899, 12, 30);

// A day count as a continuous number (the time always counts forward), and back: the
// stored form keeps the fraction positive for days before the epoch.
double toLinear(double stored)
{
    if (stored >= 0)
        return stored;
    // Between -1 and 0 the whole part is zero, so -0.25 reads as 0.25, 06:00 on the epoch day
    // itself.
    const double whole = std::trunc(stored);
    return whole - (stored - whole);  // -1.25 -> -1 + 0.25
}

double fromLinear(double linear)
{
    if (linear >= 0)
        return linear;
    // -0.75 has floor -1 and time 0.25, which gives -1.25, the inverse of toLinear.
    const double day = std::floor(linear);
    const double time = linear - day;
    return day - time;
}

// Milliseconds since the epoch, continuous.
std::int64_t toMs(double stored)
{
    // Rounding to the nearest millisecond removes the small errors of binary fractions, which
    // truncation could turn into a time one millisecond early.
    return std::llround(toLinear(stored) * double(MsPerDay));
}

double fromMs(std::int64_t ms)
{
    return fromLinear(double(ms) / double(MsPerDay));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // C++ division truncates toward zero, so a negative inexact quotient is lowered by one: -1 /
    // 12 gives 0 and becomes -1.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

}

bool DateTime::isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= daysInMonth(year, month);
}

int DateTime::daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The check guards the array index. The 0 it returns matches no day of a month.
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

DateTime DateTime::fromDate(int year, int month, int day)
{
    return fromParts(year, month, day);
}

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond)
{
    // Both checks come before the casts to unsigned below, where a negative month or day would
    // become a huge number.
    if (!isValidDate(year, month, day))
        throw ConversionError("Invalid date: " + std::to_string(day) + "/" + std::to_string(month)
                              + "/" + std::to_string(year));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || millisecond < 0 || millisecond > 999)
        throw ConversionError("Invalid time: " + std::to_string(hour) + ":" + std::to_string(minute)
                              + ":" + std::to_string(second) + "." + std::to_string(millisecond));
    const std::int64_t days = daysFromCivil(year, unsigned(month), unsigned(day)) - Epoch;
    const std::int64_t ms = ((std::int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return DateTime(fromMs(days * MsPerDay + ms));
}

DateTime DateTime::fromParts(const Parts& p)
{
    return fromParts(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond);
}

DateTime DateTime::now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, int(ms));
}

DateTime::Parts DateTime::parts() const
{
    // For -1.25 the linear value is -0.75, or -64,800,000 ms. floorDiv gives day -1 and leaves
    // 21,600,000 ms, so the result is 29/12/1899 06:00.
    const std::int64_t ms = toMs(m_days);
    const std::int64_t days = floorDiv(ms, MsPerDay);
    std::int64_t rest = ms - days * MsPerDay;
    const Civil civil = civilFromDays(days + Epoch);
    Parts p;
    p.year = int(civil.year);
    p.month = int(civil.month);
    p.day = int(civil.day);
    p.millisecond = int(rest % 1000);
    rest /= 1000;
    p.second = int(rest % 60);
    rest /= 60;
    p.minute = int(rest % 60);
    p.hour = int(rest / 60);
    return p;
}

int DateTime::dayOfWeek() const
{
    const std::int64_t days = floorDiv(toMs(m_days), MsPerDay);
    // 30/12/1899 was a Saturday (7).
    return int(((days % 7) + 7 + 6) % 7) + 1;
}

DateTime DateTime::datePart() const
{
    const std::int64_t days = floorDiv(toMs(m_days), MsPerDay);
    // A whole number of days is the same in stored and linear form, so no conversion is needed.
    return DateTime(double(days));
}

double DateTime::timePart() const
{
    const std::int64_t ms = toMs(m_days);
    return double(ms - floorDiv(ms, MsPerDay) * MsPerDay) / double(MsPerDay);
}

bool DateTime::hasTime() const
{
    const std::int64_t ms = toMs(m_days);
    return ms - floorDiv(ms, MsPerDay) * MsPerDay != 0;
}

DateTime DateTime::addDays(double days) const
{
    // The sum is made in linear form: -1.25 + 0.5 becomes -0.75 + 0.5 = -0.25, stored as -1.75
    // (29/12/1899 18:00). Adding to the stored value would give -0.75, which reads as 18:00 a day
    // later.
    return DateTime(fromLinear(toLinear(m_days) + days));
}

DateTime DateTime::addMonths(int months) const
{
    Parts p = parts();
    // Months are counted from year 0, so carries need no special case: January 2023 less one month
    // is 24275, which gives year 2022 and month 12. A result outside years 1 to 9999 makes
    // fromParts throw.
    std::int64_t index = std::int64_t(p.year) * 12 + (p.month - 1) + months;
    p.year = int(floorDiv(index, 12));
    p.month = int(index - std::int64_t(p.year) * 12) + 1;
    const int last = daysInMonth(p.year, p.month);
    if (p.day > last)
        p.day = last;
    return fromParts(p);
}

DateTime DateTime::firstDayOfMonth() const
{
    const Parts p = parts();
    return fromDate(p.year, p.month, 1);
}

DateTime DateTime::lastDayOfMonth() const
{
    const Parts p = parts();
    return fromDate(p.year, p.month, daysInMonth(p.year, p.month));
}

bool DateTime::sameInstant(const DateTime& other) const
{
    // Both sides are rounded to milliseconds, so tiny differences in the doubles that operator==
    // would see do not count.
    return toMs(m_days) == toMs(other.m_days);
}

}

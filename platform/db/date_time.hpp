#pragma once

// DateTime: a point in time as a day count with a fraction for the time of day, counted from
// 30/12/1899 (1.0 is 31/12/1899 00:00, 1.5 is noon of that day). The value 0 means "no date".
// For days before the epoch the integer part is negative and the fraction still counts
// forward from midnight (-1.25 is 29/12/1899 06:00), as the ERP's own values do.
// Plain value type; construction from parts throws db::ConversionError for an invalid date
// or time.

#include <compare>
#include <cstdint>

namespace db {

class DateTime {
public:
    struct Parts {
        int year = 1899;
        int month = 12;
        int day = 30;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : m_days(days) {}

    // Throws ConversionError when the parts do not name a real date and time.
    static DateTime fromDate(int year, int month, int day);
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    static DateTime fromParts(const Parts& parts);
    // The local clock of this machine (only the start-up comparison uses it; everything
    // stored comes from Database::serverDateTime()).
    static DateTime now();
    static bool isValidDate(int year, int month, int day);
    static int daysInMonth(int year, int month);

    constexpr double days() const { return m_days; }
    constexpr bool isZero() const { return m_days == 0.0; }

    // Decomposed to the nearest millisecond.
    Parts parts() const;
    int year() const { return parts().year; }
    int month() const { return parts().month; }
    int day() const { return parts().day; }
    // 1 = Sunday ... 7 = Saturday.
    int dayOfWeek() const;

    DateTime datePart() const;
    // Fraction of the day, 0 <= t < 1.
    double timePart() const;
    bool hasTime() const;

    DateTime addDays(double days) const;
    // Moves by whole months keeping the time; the day is clamped to the end of the target
    // month (31/01 + 1 month = 28/02 or 29/02).
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const { return addMonths(years * 12); }
    DateTime firstDayOfMonth() const;
    DateTime lastDayOfMonth() const;

    // Days between two points (positive when this is later).
    double operator-(const DateTime& other) const { return m_days - other.m_days; }
    DateTime operator+(double days) const { return addDays(days); }
    DateTime operator-(double days) const { return addDays(-days); }

    // Exact comparison of the day counts.
    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b)
    {
        return a.m_days <=> b.m_days;
    }
    // Equal to the millisecond: values that went through a text or a server round trip.
    bool sameInstant(const DateTime& other) const;

private:
    double m_days = 0.0;
};

}

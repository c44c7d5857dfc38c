/*
 * Moves day counts onto the spreadsheet's calendar and tells pure dates from dates with a time.
 */
#include "platform/sheet/detail/date_serial.hpp"

#include <cmath>

namespace sheet::detail {

namespace {
constexpr double FirstOfMarch1900 = 61.0;
constexpr double MillisecondsPerDay = 86400000.0;
}

double spreadsheetSerial(double days)
{
    return days >= 1.0 && days < FirstOfMarch1900 ? days - 1.0 : days;
}

bool hasTimeOfDay(double days)
{
    const double ms = std::round((days - std::floor(days)) * MillisecondsPerDay);
    // A fraction just under a whole day rounds to 86400000 and counts as midnight too.
    return ms != 0.0 && ms != MillisecondsPerDay;
}

}

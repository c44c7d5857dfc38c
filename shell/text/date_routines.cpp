/*
 * Derives month limits and separate date parts from a date; the month limits are built from year
 * and month alone, so the time of day plays no part.
 */
#include "shell/text/date_routines.hpp"

namespace shell {

db::DateTime PrimeiroDiaMes(db::DateTime date)
{
    const auto parts = date.parts();
    return db::DateTime::fromDate(parts.year, parts.month, 1);
}

db::DateTime UltimoDiaMes(db::DateTime date)
{
    // For 15 February 2024: 15 March, then 1 March, then one day back to 29 February.
    return PrimeiroDiaMes(date.addMonths(1)).addDays(-1);
}

DataHoraDecomposta DecompoeDataHora(db::DateTime dateTime)
{
    const auto parts = dateTime.parts();
    return {
        .year = std::uint16_t(parts.year),
        .month = std::uint16_t(parts.month),
        .day = std::uint16_t(parts.day),
        .hour = std::uint16_t(parts.hour),
        .minute = std::uint16_t(parts.minute),
        .second = std::uint16_t(parts.second),
        .millisecond = std::uint16_t(parts.millisecond),
    };
}

}

#pragma once

// Month bounds and the decomposition of a date and time, for the settlement periods and the
// file writers. Results of the month routines are at midnight.
// Throw nothing for dates the db layer can represent.

#include "platform/db/date_time.hpp"

#include <cstdint>

namespace shell {

// The seven parts of a date and time, each a 16-bit field as the writers store them.
struct DataHoraDecomposta {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;

    friend bool operator==(const DataHoraDecomposta&, const DataHoraDecomposta&) = default;
};

// First day of the month of `date`, at midnight.
db::DateTime PrimeiroDiaMes(db::DateTime date);

// Last day of the month of `date`, at midnight: one calendar month on (the day clamped to the
// end of the shorter month), back to that month's first day, one day back.
db::DateTime UltimoDiaMes(db::DateTime date);

// Parts of `dateTime` to the nearest millisecond.
DataHoraDecomposta DecompoeDataHora(db::DateTime dateTime);

}

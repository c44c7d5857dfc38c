#pragma once

// Day counts of the ERP (from 30/12/1899) as spreadsheet serials. Both count from the same
// day, except that spreadsheets keep a 29/02/1900 that never was: before 01/03/1900 their
// serial is one less.

namespace sheet::detail {

double spreadsheetSerial(double days);

// A time of day other than midnight, to the millisecond.
bool hasTimeOfDay(double days);

}

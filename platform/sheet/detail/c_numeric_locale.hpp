#pragma once

// libxlsxwriter formats numbers with the C library, which follows LC_NUMERIC: under a
// comma-decimal machine locale it writes "-1234,5678" into the sheet's XML, and readers
// refuse the file. While a guard lives, the calling thread uses the C locale (uselocale:
// other threads keep theirs).

#include <locale.h>

namespace sheet::detail {

class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_previous;
};

}

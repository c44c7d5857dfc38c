#include "platform/sheet/detail/c_numeric_locale.hpp"

namespace sheet::detail {

namespace {

locale_t cLocale()
{
    // Made once and kept for the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

}

CNumericLocale::CNumericLocale() : m_previous(uselocale(cLocale())) {}

CNumericLocale::~CNumericLocale() { uselocale(m_previous); }

}

/*
 * The constructor tries the names in order and stops at the first one the system accepts. A name
 * kept in m_name tells the destructor that there is a C++ global locale to put back.
 */
#include "comma_locale.hpp"

#include <clocale>

namespace texttest {

namespace {

bool trySet(const char* name)
{
    // setlocale returns null and changes nothing for an unknown name, so the next one can be
    // tried.
    return std::setlocale(LC_ALL, name) != nullptr;
}

}

CommaDecimalLocale::CommaDecimalLocale()
{
    for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (trySet(name)) {
            m_name = name;
            break;
        }
    }
    if (!m_name.empty())
        m_previous = std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    if (!m_name.empty())
        std::locale::global(m_previous);
    std::setlocale(LC_ALL, "C");
}

}

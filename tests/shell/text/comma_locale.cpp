#include "comma_locale.hpp"

#include <clocale>
#include <cstdlib>

namespace texttest {

namespace {

bool trySet(const char* name)
{
    return std::setlocale(LC_ALL, name) != nullptr;
}

}

CommaDecimalLocale::CommaDecimalLocale(const std::string& scratchFolder)
{
    for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (trySet(name)) {
            m_name = name;
            break;
        }
    }
    if (m_name.empty()) {
        const std::string command =
            "localedef -i pt_BR -f UTF-8 '" + scratchFolder + "/pt_BR.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            setenv("LOCPATH", scratchFolder.c_str(), 1);
            m_setLocPath = true;
            if (trySet("pt_BR.UTF-8"))
                m_name = "pt_BR.UTF-8 (compiled)";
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
    if (m_setLocPath)
        unsetenv("LOCPATH");
}

}

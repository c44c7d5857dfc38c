#pragma once

// Puts the process under a comma-decimal locale (pt_BR, else de_DE) for the length of a
// scope, C and C++ alike: an installed one, or the one the build compiles for the tests and
// ctest points LOCPATH at. name() is empty when there is none.

#include <locale>
#include <string>

namespace texttest {

class CommaDecimalLocale {
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::locale m_previous;
};

}

#pragma once

// Puts the process under a comma-decimal locale (pt_BR, else de_DE) for the length of a
// scope, C and C++ alike. An installed locale is used when there is one; otherwise pt_BR is
// compiled with localedef into `scratchFolder` and found through LOCPATH, so the locale test
// also runs on a machine that has no such locale installed. name() is empty when neither
// way works.

#include <locale>
#include <string>

namespace texttest {

class CommaDecimalLocale {
public:
    explicit CommaDecimalLocale(const std::string& scratchFolder);
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::locale m_previous;
    bool m_setLocPath = false;
};

}

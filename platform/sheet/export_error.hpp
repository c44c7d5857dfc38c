#pragma once

// ExportError: a spreadsheet could not be written. Carries the path and the reason (the
// system's or libxlsxwriter's error text, or the limit the table exceeds); what() names both.

#include <stdexcept>
#include <string>

namespace sheet {

class ExportError : public std::runtime_error {
public:
    ExportError(std::string path, std::string reason);

    const std::string& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

}

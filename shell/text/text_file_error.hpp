#pragma once

// The error of an output text file: names the operation, the path and the system's error.

#include <stdexcept>
#include <string>

namespace shell {

class TextFileError : public std::runtime_error {
public:
    // `operation` is a verb ("create", "write", "close"); `errorNumber` an errno value.
    TextFileError(const std::string& operation, std::string path, int errorNumber);

    const std::string& path() const { return m_path; }
    int errorNumber() const { return m_errorNumber; }

private:
    std::string m_path;
    int m_errorNumber;
};

}

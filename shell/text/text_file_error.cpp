#include "shell/text/text_file_error.hpp"

#include <cstring>

namespace shell {

namespace {

// The untranslated description: the message must not change with the machine's locale.
std::string describe(int errorNumber)
{
    if (const char* text = strerrordesc_np(errorNumber))
        return text;
    return "error " + std::to_string(errorNumber);
}

}

TextFileError::TextFileError(const std::string& operation, std::string path, int errorNumber)
    : std::runtime_error("Cannot " + operation + " file '" + path + "': " + describe(errorNumber))
    , m_path(std::move(path))
    , m_errorNumber(errorNumber)
{
}

}

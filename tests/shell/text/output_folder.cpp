/*
 * Each object gets a folder of its own from mkdtemp, so tests running side by side do not share
 * files.
 */
#include "output_folder.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace texttest {

OutputFolder::OutputFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "shell_text_XXXXXX").string();
    // The six X's are overwritten in place: the buffer must be writable and then holds the real
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern;
}

OutputFolder::~OutputFolder()
{
    std::error_code ignored;
    // With an error_code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}

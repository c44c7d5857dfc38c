#include "efd/engine/output_file.hpp"

#include <cstdio>
#include <filesystem>

namespace efd::engine {

OutputFile::OutputFile(std::string path)
    : m_path(std::move(path))
    , m_file(std::make_unique<shell::TextFile>(partialPath(m_path)))
{
}

OutputFile::~OutputFile()
{
    if (m_open)
        discard();
}

void OutputFile::complete()
{
    m_file->close();
    std::filesystem::rename(partialPath(m_path), m_path);
    m_open = false;
}

void OutputFile::discard() noexcept
{
    try {
        m_file->close();
    } catch (...) {
        // The file goes anyway; the error that ended the run is the one to tell.
    }
    std::remove(partialPath(m_path).c_str());
    std::remove(m_path.c_str());
    m_open = false;
}

}

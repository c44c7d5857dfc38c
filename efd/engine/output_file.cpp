#include "efd/engine/output_file.hpp"

#include <filesystem>
#include <system_error>

namespace efd::engine {

namespace {

bool isFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
}

}

TargetIsFolder::TargetIsFolder(const std::string& path)
    : std::runtime_error("O caminho do arquivo é uma pasta: " + path + ". Informe o nome do arquivo a gerar.")
{
}

void OutputFile::checkTarget(const std::string& path)
{
    if (isFolder(path) || isFolder(partialPath(path)))
        throw TargetIsFolder(path);
}

OutputFile::OutputFile(std::string path)
    : m_path(std::move(path))
{
    checkTarget(m_path);
    m_file = std::make_unique<shell::TextFile>(partialPath(m_path));
}

OutputFile::~OutputFile()
{
    if (!m_published)
        discard();
}

void OutputFile::close()
{
    m_file->close();
}

void OutputFile::publish()
{
    std::filesystem::rename(partialPath(m_path), m_path);
    m_published = true;
}

void OutputFile::discard() noexcept
{
    try {
        m_file->close();
    } catch (...) {
        // The file goes anyway; the error that ended the run is the one to tell.
    }
    // Only the run's own partial file: never a folder, never what stands at the path.
    const std::string partial = partialPath(m_path);
    if (!isFolder(partial)) {
        std::error_code error;
        std::filesystem::remove(partial, error);
    }
    m_published = true;
}

}

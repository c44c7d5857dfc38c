#include "shell/text/output_file.hpp"

#include <filesystem>
#include <system_error>

namespace shell {

namespace fs = std::filesystem;

namespace {

bool isFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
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
    m_file = std::make_unique<TextFile>(partialPath(m_path));
}

OutputFile::~OutputFile()
{
    if (!m_done)
        discard();
}

void OutputFile::complete(const std::function<void()>& commit)
{
    // Every byte on disk before anything at the path moves: a full disk changes nothing.
    m_file->close();
    putInPlace();
    try {
        if (commit)
            commit();
    } catch (...) {
        restore();
        throw;
    }
    m_done = true;
    if (!m_aside.empty()) {
        // The run is complete; an earlier file left aside is only clutter, never a failure.
        std::error_code error;
        fs::remove(m_aside, error);
    }
}

void OutputFile::putInPlace()
{
    // A folder that appeared at the path during the run is never moved: the run fails.
    if (isFolder(m_path))
        throw TargetIsFolder(m_path);
    if (exists(m_path)) {
        // A file left aside by a run that was cut off is kept: the next free name is taken.
        std::string aside = asidePath(m_path);
        for (int n = 1; exists(aside); ++n)
            aside = asidePath(m_path) + "." + std::to_string(n);
        fs::rename(m_path, aside);
        m_aside = aside;
    }
    try {
        fs::rename(partialPath(m_path), m_path);
    } catch (...) {
        if (!m_aside.empty()) {
            std::error_code error;
            fs::rename(m_aside, m_path, error);
            m_aside.clear();
        }
        throw;
    }
}

void OutputFile::restore() noexcept
{
    std::error_code error;
    fs::remove(m_path, error);
    if (!m_aside.empty()) {
        fs::rename(m_aside, m_path, error);
        m_aside.clear();
    }
    m_done = true;
}

void OutputFile::discard() noexcept
{
    if (m_done)
        return;
    try {
        m_file->close();
    } catch (...) {
        // The file goes anyway; the error that ended the run is the one to tell.
    }
    // Only the run's own partial file: never a folder, never what stands at the path.
    const std::string partial = partialPath(m_path);
    if (!isFolder(partial)) {
        std::error_code error;
        fs::remove(partial, error);
    }
    m_done = true;
}

}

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

// The text of the error being handled, for a message that must carry it.
std::string currentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "erro desconhecido";
    }
}

}

RestoreFailed::RestoreFailed(const std::string& path, const std::string& aside, const std::string& reason,
                             const std::string& runError)
    : std::runtime_error(
          (aside.empty() ? "A geração falhou e o arquivo novo não pôde ser retirado de " + path
                         : "A geração falhou e o arquivo anterior não pôde voltar a " + path + ": ele está em " + aside) +
          " (" + reason + "). Erro da geração: " + runError)
    , m_aside(aside)
{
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
        m_done = true;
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
        if (m_withdrawn)
            fs::remove(partialPath(m_path));
        else
            fs::rename(partialPath(m_path), m_path);
    } catch (...) {
        // Nothing of the run stands at the path: only the earlier file goes back.
        if (!m_aside.empty())
            restore();
        throw;
    }
}

void OutputFile::restore()
{
    std::error_code error;
    if (!m_aside.empty()) {
        // The rename replaces whatever the run left at the path.
        fs::rename(m_aside, m_path, error);
        if (error)
            throw RestoreFailed(m_path, m_aside, error.message(), currentError());
        m_aside.clear();
        return;
    }
    if (!m_withdrawn) {
        fs::remove(m_path, error);
        if (error)
            throw RestoreFailed(m_path, {}, error.message(), currentError());
    }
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

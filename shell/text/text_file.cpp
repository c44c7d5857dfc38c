#include "shell/text/text_file.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {

// Below this a long text could not be split at a character boundary.
constexpr std::size_t MinimumBufferSize = 64;

}

TextFile::TextFile(std::string path, std::size_t bufferSize)
    : m_path(std::move(path))
    , m_capacity(std::max(bufferSize, MinimumBufferSize))
{
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throw TextFileError("create", m_path, errno);
    m_buffer = std::make_unique_for_overwrite<char[]>(m_capacity);
}

TextFile::~TextFile()
{
    try {
        close();
    } catch (...) {
        // The destructor runs on failure paths too; close() is how a caller hears of it.
    }
}

void TextFile::checkWritable() const
{
    if (m_state == State::Failed)
        throw TextFileError("write", m_path, m_failure);
    if (m_state == State::Closed)
        throw TextFileError("write", m_path, EBADF);
}

void TextFile::writeSlow(std::string_view text, LineBreaks lineBreaks)
{
    checkWritable();
    // Encoding never lengthens the text, so a part that fits the free space is safe.
    while (!text.empty()) {
        if (m_used == m_capacity)
            flush();
        const std::size_t part = windows1252::safeSplit(text, m_capacity - m_used);
        if (part == 0) {
            flush();
            continue;
        }
        encodeIntoBuffer(text.substr(0, part), lineBreaks);
        text.remove_prefix(part);
    }
}

void TextFile::encodeIntoBuffer(std::string_view text, LineBreaks lineBreaks)
{
    const auto result = windows1252::encode(text, m_buffer.get() + m_used, lineBreaks);
    m_used += result.written;
    m_replaced += result.replaced;
}

void TextFile::flush()
{
    checkWritable();
    const std::size_t size = m_used;
    m_used = 0;
    writeToSystem(m_buffer.get(), size);
}

void TextFile::writeToSystem(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_failure = errno;
            m_state = State::Failed;
            throw TextFileError("write", m_path, m_failure);
        }
        data += n;
        size -= std::size_t(n);
    }
}

void TextFile::close()
{
    if (m_state == State::Closed)
        return;
    std::string operation;
    int error = 0;
    if (m_state == State::Open) {
        try {
            flush();
        } catch (const TextFileError& e) {
            operation = "write";
            error = e.errorNumber();
        }
    }
    // A delayed write error (a full disk, a network file system) may surface only here.
    if (::close(m_fd) != 0 && errno != EINTR && error == 0) {
        operation = "close";
        error = errno;
    }
    m_fd = -1;
    m_used = 0;
    m_state = State::Closed;
    if (error != 0)
        throw TextFileError(operation, m_path, error);
}

}

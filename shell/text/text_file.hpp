#pragma once

// TextFile: the one writer of every statutory text file (EFD, GIA, Sintegra, ...).
//
// Takes UTF-8 and writes Windows-1252 (see windows1252.hpp: a character that the code page
// lacks, or malformed UTF-8, is written as '?' and counted in replacedCharacters(), so a
// writer can warn; no character and no line is ever dropped). Lines end with CR LF.
// Output is buffered (1 MiB unless told otherwise) and goes to the system when the buffer is
// full, on flush() and on close(). Locale-free.
//
// Owns the file descriptor and the buffer. States:
//   Open    after construction; writes go to the buffer.
//   Failed  a write to the system failed: the exception was raised, the unwritten part of
//           the buffer is dropped (what reached the file stays), every further write raises
//           again; close() then only releases the descriptor and does not raise a second time.
//   Closed  after close() or the destructor; a write raises.
// Throws TextFileError (path and system error in the text) when the file cannot be created,
// written, flushed or closed. close() is explicit and also runs in the destructor, which
// never throws: call close() to learn about a failed final flush.

#include "shell/text/text_file_error.hpp"
#include "shell/text/windows1252.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

class TextFile {
public:
    static constexpr std::size_t DefaultBufferSize = std::size_t(1) << 20;
    using LineBreaks = windows1252::LineBreaks;

    // Creates or truncates the file at `path`.
    explicit TextFile(std::string path, std::size_t bufferSize = DefaultBufferSize);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Appends `text` as it is, or with its own CR and LF made blanks.
    void write(std::string_view text, LineBreaks lineBreaks = LineBreaks::Keep)
    {
        if (text.size() > m_capacity - m_used || m_state != State::Open) [[unlikely]] {
            writeSlow(text, lineBreaks);
            return;
        }
        // Plain ASCII, the bulk of every file, is copied here; from the first byte that the
        // encoder must look at (non-ASCII, a control) the encoder takes the rest.
        char* out = m_buffer.get() + m_used;
        const std::size_t size = text.size();
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x7F || byte < 0x20) [[unlikely]] {
                m_used += i;
                encodeIntoBuffer(text.substr(i), lineBreaks);
                return;
            }
            out[i] = char(byte);
        }
        m_used += size;
    }
    void writeLine(std::string_view text)
    {
        write(text);
        newLine();
    }
    void newLine()
    {
        if (m_capacity - m_used < 2 || m_state != State::Open) [[unlikely]] {
            writeSlow("\r\n", LineBreaks::Keep);
            return;
        }
        m_buffer[m_used] = '\r';
        m_buffer[m_used + 1] = '\n';
        m_used += 2;
    }

    // Hands the buffer to the system.
    void flush();
    // Flushes and closes; a second call does nothing.
    void close();

    bool isOpen() const { return m_state == State::Open; }
    const std::string& path() const { return m_path; }
    // Characters written as '?' so far.
    std::uint64_t replacedCharacters() const { return m_replaced; }

private:
    enum class State { Open, Failed, Closed };

    void writeSlow(std::string_view text, LineBreaks lineBreaks);
    // Encodes a text that fits the free space.
    void encodeIntoBuffer(std::string_view text, LineBreaks lineBreaks);
    void writeToSystem(const char* data, std::size_t size);
    void checkWritable() const;

    std::string m_path;
    int m_fd = -1;
    State m_state = State::Open;
    int m_failure = 0;  // errno of the failed write
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity;
    std::size_t m_used = 0;
    std::uint64_t m_replaced = 0;
};

}

#pragma once

// OutputFile: the EFD file of one run as the user finds it afterwards. Lines go to a
// partial file beside the target ("<path>.parcial", the same folder so that the final
// rename is atomic). The run closes it (close(): every byte on disk, or the error) before it
// commits its database work, and puts it in the target's place (publish()) after the commit.
// A run that does not complete removes its own partial file and nothing else: a file or a
// folder already at the path stays as it was.
// Owns the TextFile (Windows-1252, CR LF, buffered). States: open, closed, published,
// discarded; the destructor discards a file not published. Throws shell::TextFileError
// (create, write, close), std::filesystem::filesystem_error (rename) and TargetIsFolder.

#include "shell/text/text_file.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace efd::engine {

// The target path names a folder: refused before anything is written.
class TargetIsFolder : public std::runtime_error {
public:
    explicit TargetIsFolder(const std::string& path);
};

class OutputFile {
public:
    // Throws TargetIsFolder when the path or its partial file's path is a folder.
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    shell::TextFile& file() { return *m_file; }
    const std::string& path() const { return m_path; }
    // The partial file's path while the run writes.
    static std::string partialPath(const std::string& path) { return path + ".parcial"; }
    // Throws TargetIsFolder when a run could not write to `path`'s place: a folder is there.
    static void checkTarget(const std::string& path);

    // Flushes and closes the partial file; throws what the last writes meet (a full disk).
    void close();
    // Renames the closed partial file onto the path.
    void publish();
    // close() and publish() at once, for a writer with no database work to commit in between.
    void complete()
    {
        close();
        publish();
    }
    void discard() noexcept;

private:
    std::string m_path;
    std::unique_ptr<shell::TextFile> m_file;
    bool m_published = false;
};

}

#pragma once

// OutputFile: the EFD file of one run as the user finds it afterwards. Lines go to a
// partial file beside the target ("<path>.parcial", the same folder so that the final
// rename is atomic); complete() closes it and puts it in the target's place. A run that does
// not complete leaves nothing at the path: discard() removes the partial file and the file
// that the run was to replace (the run overwrites it in any case), so an incomplete or an
// earlier file is never taken for this run's result.
// Owns the TextFile (Windows-1252, CR LF, buffered). States: open, complete, discarded;
// the destructor discards an open file. Throws shell::TextFileError (create, write, close)
// and std::filesystem::filesystem_error (rename).

#include "shell/text/text_file.hpp"

#include <memory>
#include <string>

namespace efd::engine {

class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    shell::TextFile& file() { return *m_file; }
    const std::string& path() const { return m_path; }
    // The partial file's path while the run writes.
    static std::string partialPath(const std::string& path) { return path + ".parcial"; }

    void complete();
    void discard() noexcept;

private:
    std::string m_path;
    std::unique_ptr<shell::TextFile> m_file;
    bool m_open = true;
};

}

#pragma once

// OutputFile: a statutory file as the user finds it after a run, the one way every writer
// (the EFD engine, every declaration) puts a file at its path.
//
// Lines go to a partial file beside the target ("<path>.parcial", the same folder so that
// every rename is atomic). complete(commit) then, in this order: flushes and closes the
// partial file; moves the earlier file at the path, if any, aside ("<path>.anterior"); renames
// the new file into place; runs `commit` (the writer's database work: a store of the file,
// the commit). On success the earlier file is removed. On a failure at any step the new file
// goes and the earlier one is moved back, so that the path is as it was before the run, as
// is the database when `commit` did not complete; the error is raised. When the earlier file
// cannot be put back (or the new one cannot be taken out), RestoreFailed is raised instead:
// it says where the earlier file waits and carries the run's own error in its text.
// A run whose result is that no file stands at the path (a report without lines) calls
// withdraw(): complete() then takes the earlier file away, restorably, instead of putting the
// partial file there.
// A run that does not reach complete() removes its own partial file and nothing else: a file
// or a folder already at the path stays as it was.
//
// Owns the TextFile (Windows-1252, CR LF, buffered). The destructor discards a file not
// completed. Throws TextFileError (create, write, close), std::filesystem::filesystem_error
// (rename), TargetIsFolder, and whatever `commit` throws.

#include "shell/text/text_file.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace shell {

// The target path names a folder: refused before anything is written.
class TargetIsFolder : public std::runtime_error {
public:
    explicit TargetIsFolder(const std::string& path);
};

// A failed run could not leave the path as it was. `aside` is where the earlier file waits
// (empty when there was none and the new file could not be removed).
class RestoreFailed : public std::runtime_error {
public:
    RestoreFailed(const std::string& path, const std::string& aside, const std::string& reason,
                  const std::string& runError);
    const std::string& aside() const { return m_aside; }

private:
    std::string m_aside;
};

class OutputFile {
public:
    // Throws TargetIsFolder when the path or its partial file's path is a folder.
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    TextFile& file() { return *m_file; }
    const std::string& path() const { return m_path; }
    // The partial file's path while the run writes.
    static std::string partialPath(const std::string& path) { return path + ".parcial"; }
    // Where the earlier file waits while the new one is in place and not yet committed.
    static std::string asidePath(const std::string& path) { return path + ".anterior"; }
    // Throws TargetIsFolder when a run could not write to `path`'s place: a folder is there.
    static void checkTarget(const std::string& path);

    // Puts the file in place around `commit` (see above); without `commit`, for a writer
    // with no database work, the file is simply put in place.
    void complete(const std::function<void()>& commit = {});
    // Removes the partial file; a file already completed stays.
    void discard() noexcept;
    // The run leaves no file at the path: complete() removes the earlier one (see above).
    void withdraw() { m_withdrawn = true; }

private:
    void putInPlace();
    // Called while the run's error is being handled: puts the path back as it was, or
    // raises RestoreFailed.
    void restore();

    std::string m_path;
    std::unique_ptr<TextFile> m_file;
    std::string m_aside;  // the earlier file's place while the new one waits for the commit
    bool m_done = false;
    bool m_withdrawn = false;
};

}

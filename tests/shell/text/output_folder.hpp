#pragma once

// A scratch folder of one test under the system's temporary folder, removed with its files
// when the test ends, and a reader of a file's exact bytes.

#include <filesystem>
#include <string>

namespace texttest {

class OutputFolder {
public:
    OutputFolder();
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

std::string readBytes(const std::string& path);

}

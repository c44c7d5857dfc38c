#pragma once

// IniFile: the sections and keys of a Windows-style INI file, kept in file order.
//   [Section]       starts a section; names compare without regard to (ASCII) case
//   key=value       blanks around key and value are dropped; the first key of a name counts
//   ; or # first    a comment line
// Lines before the first section, and lines that are neither, are ignored. The file may be
// UTF-8 or Windows-1252 (a file that is not valid UTF-8 is read as Windows-1252); texts come
// out as UTF-8. Plain value type.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class IniFile {
public:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;

        std::optional<std::string> value(std::string_view key) const;
    };

    static IniFile parse(std::string_view content);
    // Nothing when the file does not exist or cannot be read.
    static std::optional<IniFile> load(const std::filesystem::path& path);

    const std::vector<Section>& sections() const { return m_sections; }
    const Section* section(std::string_view name) const;
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

private:
    std::vector<Section> m_sections;
};

}

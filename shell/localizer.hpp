#pragma once

// Localizer: the translation of the grid components' own texts (captions of their menus,
// filter and group panels), read from "traducaodevexpress.ini" in the folder of the host's
// executable. Inactive until a file is loaded and activated; an inactive localizer
// translates nothing and the grids keep their built-in texts.
//
// Languages are the sections of the file in file order, numbered from 1; the keys of the
// active language's section are the resource names of the grid texts. Owns its texts.

#include "shell/ini_file.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class Localizer {
public:
    static constexpr char FileName[] = "traducaodevexpress.ini";

    Localizer() = default;
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    // Makes this localizer the source of every grid's own texts (ui/grid_texts.hpp) until it
    // goes; the grids follow its language and activation.
    void installGridTexts();

    // Loads the file; false (and nothing changes) when there is none.
    bool loadFromFile(const std::filesystem::path& path);
    bool loaded() const { return m_ini.has_value(); }
    int languageCount() const;

    // 1-based; a number without a section leaves no language selected.
    void setLanguage(int language);
    int language() const { return m_language; }
    void setActive(bool active);
    bool active() const { return m_active; }

    // The text of `key` in the selected language while active; nothing otherwise.
    std::optional<std::string> translate(std::string_view key) const;

private:
    std::optional<IniFile> m_ini;
    int m_language = 0;
    bool m_active = false;
    bool m_installed = false;
};

}

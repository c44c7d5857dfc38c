#include "shell/localizer.hpp"

namespace shell {

bool Localizer::loadFromFile(const std::filesystem::path& path)
{
    std::optional<IniFile> ini = IniFile::load(path);
    if (!ini)
        return false;
    m_ini = std::move(ini);
    m_language = 0;
    return true;
}

int Localizer::languageCount() const
{
    return m_ini ? int(m_ini->sections().size()) : 0;
}

void Localizer::setLanguage(int language)
{
    m_language = language >= 1 && language <= languageCount() ? language : 0;
}

std::optional<std::string> Localizer::translate(std::string_view key) const
{
    if (!m_active || m_language == 0)
        return std::nullopt;
    return m_ini->sections()[std::size_t(m_language - 1)].value(key);
}

}

/*
 * Serves grid texts from one section of a loaded ini file through a callback registered with the
 * grids. The order is load, then select a language, then activate, because loading clears the
 * selection. Once installed, a change of language or activation refreshes the grids.
 */
#include "shell/localizer.hpp"

#include "platform/ui/grid_texts.hpp"

#include <QString>

namespace shell {

Localizer::~Localizer()
{
    // The callback holds this object's address, so it must be withdrawn first; a localizer that
    // was not installed leaves the current source alone.
    if (m_installed)
        ui::setGridTextSource({});
}

void Localizer::installGridTexts()
{
    m_installed = true;
    ui::setGridTextSource([this](std::string_view key) -> std::optional<QString> {
        if (const std::optional<std::string> text = translate(key))
            return QString::fromStdString(*text);
        return std::nullopt;
    });
}

void Localizer::setActive(bool active)
{
    m_active = active;
    if (m_installed)
        ui::refreshGridTexts();
}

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
    if (m_installed)
        ui::refreshGridTexts();
}

std::optional<std::string> Localizer::translate(std::string_view key) const
{
    if (!m_active || m_language == 0)
        return std::nullopt;
    // A nonzero m_language implies a loaded file and an existing section, as setLanguage checks it
    // against languageCount; language 1 reads index 0.
    return m_ini->sections()[std::size_t(m_language - 1)].value(key);
}

}

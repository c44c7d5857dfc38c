#include "platform/ui/language_dispatcher.hpp"

#include "platform/ui/lang_container.hpp"

#include <algorithm>

namespace ui {

LangDispatcher::~LangDispatcher()
{
    for (const QPointer<LangContainer>& container : m_containers)
        if (container)
            container->m_dispatcher = nullptr;
}

QString LangDispatcher::languageName(int language)
{
    switch (language) {
    case Portuguese: return QStringLiteral("Portuguese");
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return {};
    }
}

bool LangDispatcher::setActiveLanguage(int language)
{
    if (!isLanguage(language))
        return false;
    m_active = language;
    std::erase_if(m_containers, [](const QPointer<LangContainer>& c) { return c.isNull(); });
    // A copy: applying a caption may run code that creates or deletes windows.
    const std::vector<QPointer<LangContainer>> containers = m_containers;
    for (const QPointer<LangContainer>& container : containers)
        if (container)
            container->apply();
    return true;
}

void LangDispatcher::enroll(LangContainer& container)
{
    m_containers.emplace_back(&container);
}

void LangDispatcher::leave(LangContainer& container)
{
    std::erase_if(m_containers, [&](const QPointer<LangContainer>& c) {
        return c.isNull() || c.data() == &container;
    });
}

LangDispatcher& langDispatcher()
{
    static LangDispatcher dispatcher;
    return dispatcher;
}

} // namespace ui

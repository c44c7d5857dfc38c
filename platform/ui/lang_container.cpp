#include "platform/ui/lang_container.hpp"

#include <QTabWidget>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace ui {

namespace {

std::size_t slotOf(int language)
{
    if (!LangDispatcher::isLanguage(language))
        throw std::invalid_argument("language " + std::to_string(language) + " is not 1..3");
    return static_cast<std::size_t>(language - 1);
}

const char* propertyName(CaptionProperty property)
{
    switch (property) {
    case CaptionProperty::Text: return "text";
    case CaptionProperty::Title: return "title";
    case CaptionProperty::ToolTip: return "toolTip";
    case CaptionProperty::WindowTitle: return "windowTitle";
    case CaptionProperty::PlaceholderText: return "placeholderText";
    case CaptionProperty::TabText: break;
    }
    return nullptr;
}

// The tab widget showing page, and the page's index there; the page sits in the tab
// widget's internal stack, so the tab widget is an ancestor, not the parent.
std::pair<QTabWidget*, int> tabOf(QObject* page)
{
    auto* widget = qobject_cast<QWidget*>(page);
    for (QObject* up = widget ? widget->parent() : nullptr; up; up = up->parent())
        if (auto* tabs = qobject_cast<QTabWidget*>(up))
            if (int index = tabs->indexOf(widget); index >= 0)
                return {tabs, index};
    return {nullptr, -1};
}

} // namespace

LangContainer::LangContainer(QWidget& window, LangDispatcher& dispatcher)
    : QObject(&window)
    , m_window(window)
    , m_dispatcher(&dispatcher)
{
    dispatcher.enroll(*this);
}

LangContainer::~LangContainer()
{
    if (m_dispatcher)
        m_dispatcher->leave(*this);
}

void LangContainer::setCaption(const QString& objectName, int language, const QString& text,
                               CaptionProperty property)
{
    const std::size_t slot = slotOf(language);
    for (Caption& caption : m_captions) {
        if (caption.objectName == objectName && caption.property == property) {
            caption.texts[slot] = text;
            return;
        }
    }
    Caption& added = m_captions.emplace_back(Caption{objectName, property, {}});
    added.texts[slot] = text;
}

void LangContainer::setString(int id, int language, const QString& text)
{
    m_strings[id][slotOf(language)] = text;
}

QString LangContainer::string(int id) const
{
    const auto found = m_strings.find(id);
    if (found != m_strings.end())
        if (std::optional<QString> text = inActiveLanguage(found->second))
            return *text;
    throw std::out_of_range("IDS_" + std::to_string(id) + " has no text in " +
                            m_window.objectName().toStdString());
}

int LangContainer::activeLanguage() const
{
    return m_dispatcher ? m_dispatcher->activeLanguage() : LangDispatcher::Portuguese;
}

void LangContainer::apply()
{
    for (const Caption& caption : m_captions)
        if (std::optional<QString> text = inActiveLanguage(caption.texts))
            set(caption, *text);
}

QStringList LangContainer::missingTargets() const
{
    QStringList missing;
    for (const Caption& caption : m_captions) {
        QObject* object = target(caption.objectName);
        const bool found = caption.property == CaptionProperty::TabText
            ? tabOf(object).first != nullptr
            : object && object->metaObject()->indexOfProperty(propertyName(caption.property)) >= 0;
        if (!found)
            missing << caption.objectName;
    }
    return missing;
}

QObject* LangContainer::target(const QString& objectName) const
{
    if (objectName.isEmpty() || objectName == m_window.objectName())
        return &m_window;
    return m_window.findChild<QObject*>(objectName);
}

void LangContainer::set(const Caption& caption, const QString& text) const
{
    QObject* object = target(caption.objectName);
    if (caption.property == CaptionProperty::TabText) {
        if (const auto [tabs, index] = tabOf(object); tabs)
            tabs->setTabText(index, text);
        return;
    }
    const char* property = propertyName(caption.property);
    // setProperty on an unknown name would add a dynamic property and hide the mistake.
    if (object && object->metaObject()->indexOfProperty(property) >= 0)
        object->setProperty(property, text);
}

std::optional<QString> LangContainer::inActiveLanguage(const Texts& texts) const
{
    if (const std::optional<QString>& text = texts[slotOf(activeLanguage())])
        return text;
    return texts[0];
}

} // namespace ui

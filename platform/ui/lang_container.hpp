#pragma once

#include "platform/ui/language_dispatcher.hpp"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

// Which text of a translated object a caption sets. TabText is the title of the tab whose
// page carries the object name.
enum class CaptionProperty { Text, Title, ToolTip, WindowTitle, PlaceholderText, TabText };

// The translations of one window (the system's per-window language component): captions of
// its objects by objectName, per language, and a string table IDS_0, IDS_1, ... per language.
// A language without a text falls back to language 1 (Portuguese); with neither, the
// object keeps what it shows.
//
// A child of the window, so it goes with it; it registers with its dispatcher and leaves
// it on destruction. Tables are filled after the window's widgets exist; apply() then
// shows the active language, and the dispatcher applies again on every change.
class LangContainer : public QObject {
    Q_OBJECT

public:
    explicit LangContainer(QWidget& window, LangDispatcher& dispatcher = langDispatcher());
    ~LangContainer() override;

    // objectName addresses a descendant of the window, or the window itself when empty or
    // equal to its objectName. Throws std::invalid_argument for a language outside 1..3.
    void setCaption(const QString& objectName, int language, const QString& text,
                    CaptionProperty property = CaptionProperty::Text);

    // Entry id (IDS_<id>) of the string table. Throws std::invalid_argument as setCaption.
    void setString(int id, int language, const QString& text);

    // The entry in the active language, else in Portuguese. Throws std::out_of_range for an
    // id without any text.
    QString string(int id) const;

    // The dispatcher's active language; 1 once the dispatcher is gone.
    int activeLanguage() const;

    // Sets every caption in the active language.
    void apply();

    // The captions that apply() cannot set: no object of that name, or no such property.
    // A window's test expects this to be empty.
    QStringList missingTargets() const;

private:
    friend class LangDispatcher;
    using Texts = std::array<std::optional<QString>, LangDispatcher::languageCount>;
    struct Caption {
        QString objectName;
        CaptionProperty property;
        Texts texts;
    };

    QObject* target(const QString& objectName) const;
    void set(const Caption& caption, const QString& text) const;
    std::optional<QString> inActiveLanguage(const Texts& texts) const;

    QWidget& m_window;
    LangDispatcher* m_dispatcher;
    std::vector<Caption> m_captions;
    std::map<int, Texts> m_strings;
};

} // namespace ui

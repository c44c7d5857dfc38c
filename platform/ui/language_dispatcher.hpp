#pragma once

#include <QPointer>
#include <QString>

#include <vector>

namespace ui {

class LangContainer;

// The user-interface language of the module: 1 Portuguese, 2 Spanish, 3 English, in that
// order, 1 at start. Changing it re-applies every registered, living LangContainer at once.
//
// Does not own the containers: a container registers itself on construction and leaves on
// destruction; one deleted in another way (with its window) is skipped. A dispatcher that
// goes first detaches the containers still registered. UI thread only.
class LangDispatcher {
public:
    enum Language : int { Portuguese = 1, Spanish = 2, English = 3 };
    static constexpr int languageCount = 3;

    LangDispatcher() = default;
    ~LangDispatcher();
    LangDispatcher(const LangDispatcher&) = delete;
    LangDispatcher& operator=(const LangDispatcher&) = delete;

    // "Portuguese", "Spanish", "English"; empty outside 1..3.
    static QString languageName(int language);
    static bool isLanguage(int language) { return language >= Portuguese && language <= English; }

    int activeLanguage() const { return m_active; }

    // Makes language active and applies it to every container. A value outside 1..3 is
    // ignored (the active language stays) and answers false: the host passes whatever
    // its settings hold, and a wrong number must not switch the windows to another language.
    bool setActiveLanguage(int language);

private:
    friend class LangContainer;
    void enroll(LangContainer& container);
    void leave(LangContainer& container);

    int m_active = Portuguese;
    std::vector<QPointer<LangContainer>> m_containers;
};

// The module's dispatcher (the system's siLangDispatcher_Main).
LangDispatcher& langDispatcher();

} // namespace ui

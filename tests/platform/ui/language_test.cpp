/*
 * Checks that windows change their texts when the active language changes. Each RecordWindow
 * builds its widgets, then fills a LangContainer with texts keyed by object name, language and
 * property, and applies them; the container is tied to a LangDispatcher that several windows can
 * share. Switching the dispatcher updates the containers still alive, while numbered strings are
 * looked up on request. Portuguese is the start language and the fallback for a text that has no
 * translation.
 */
#include "platform/ui/lang_container.hpp"
#include "platform/ui/language_dispatcher.hpp"

#include "tests/platform/ui/qt_printers.hpp"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using ui::CaptionProperty;
using ui::LangContainer;
using ui::LangDispatcher;

// A record window of the framework with its language component, reduced to one object per
// kind of caption.
class RecordWindow : public QWidget {
public:
    // The widgets get their object names before apply() runs, because captions refer to them by
    // name. The texts given to the constructors equal the Portuguese captions.
    explicit RecordWindow(LangDispatcher& dispatcher)
    {
        setObjectName("F_Cadastro");
        B_Novo = new QPushButton("&Novo", this);
        B_Novo->setObjectName("B_Novo");
        B_Grava = new QPushButton("&Grava", this);
        B_Grava->setObjectName("B_Grava");
        E_Nome = new QLineEdit(this);
        E_Nome->setObjectName("E_Nome");
        GB_Periodo = new QGroupBox("Período", this);
        GB_Periodo->setObjectName("GB_Periodo");
        PageControl = new QTabWidget(this);
        // Created without a parent; addTab below makes the page a descendant of the tab widget,
        // and so of the window.
        TS_Dados = new QWidget;
        TS_Dados->setObjectName("TS_Dados");
        // Puts the page without a caption at index 0, so "Dados" sits at index 1, the tab that
        // shown() reads.
        PageControl->addTab(new QWidget, "Lista");
        PageControl->addTab(TS_Dados, "Dados");
        A_Sair = new QAction("&Sair", this);
        A_Sair->setObjectName("A_Sair");

        siLang = new LangContainer(*this, dispatcher);
        caption("B_Novo", {"&Novo", "&Nuevo", "&New"});
        caption("B_Novo", {"Novo registro", "Nuevo registro", "New record"}, CaptionProperty::ToolTip);
        // The null entries leave Spanish and English unset, so this button keeps "&Grava" in all
        // three expected lists.
        caption("B_Grava", {"&Grava", nullptr, nullptr});
        caption("E_Nome", {"Nome", "Nombre", "Name"}, CaptionProperty::PlaceholderText);
        caption("GB_Periodo", {"Período", "Periodo", "Period"}, CaptionProperty::Title);
        caption("TS_Dados", {"Dados", "Datos", "Data"}, CaptionProperty::TabText);
        caption("A_Sair", {"&Sair", "&Salir", "E&xit"});
        caption("", {"Cadastro", "Registro", "Record"}, CaptionProperty::WindowTitle);
        siLang->setString(0, LangDispatcher::Portuguese, "Deseja excluir registro?");
        siLang->setString(0, LangDispatcher::Spanish, "Desea borrar el registro?");
        siLang->setString(0, LangDispatcher::English, "Do you delete record?");
        siLang->setString(1, LangDispatcher::Portuguese, "Dados alterados. Deseja gravar o registro?");
        // Writes the texts of the language active at this moment, which is why a window built
        // after a switch opens translated.
        siLang->apply();
    }

    // Languages count from 1 and the array from 0, so English, language 3, is texts[2]. A null
    // text is skipped and not stored as an empty caption, which leaves the fallback to act.
    void caption(const char* name, std::array<const char*, 3> texts,
                 CaptionProperty property = CaptionProperty::Text)
    {
        for (int language = 1; language <= 3; ++language)
            if (const char* text = texts[language - 1])
                siLang->setCaption(name, language, QString::fromUtf8(text), property);
    }

    // What the user sees, in the order of the caption table.
    QStringList shown() const
    {
        // The order must match the three lists below entry by entry; a new caption needs a place
        // here and in each of them.
        return {B_Novo->text(), B_Novo->toolTip(), B_Grava->text(), E_Nome->placeholderText(),
                GB_Periodo->title(), PageControl->tabText(1), A_Sair->text(), windowTitle()};
    }

    QPushButton* B_Novo;
    QPushButton* B_Grava;
    QLineEdit* E_Nome;
    QGroupBox* GB_Periodo;
    QTabWidget* PageControl;
    QWidget* TS_Dados;
    QAction* A_Sair;
    LangContainer* siLang;
};

// Expected results of shown() for each language. The third entry is the same in all of them
// because B_Grava has a Portuguese caption only.
const QStringList portuguese{"&Novo", "Novo registro", "&Grava", "Nome", "Período", "Dados", "&Sair", "Cadastro"};
const QStringList spanish{"&Nuevo", "Nuevo registro", "&Grava", "Nombre", "Periodo", "Datos", "&Salir", "Registro"};
const QStringList english{"&New", "New record", "&Grava", "Name", "Period", "Data", "E&xit", "Record"};

class Language : public testing::Test {
protected:
    // Each test has its own dispatcher, so a switch made here does not reach the one returned by
    // ui::langDispatcher().
    LangDispatcher dispatcher;
};

struct SwitchCase {
    int language;
    QStringList expected;
    // Expected text of string 0, which is fetched from the container by number and not written
    // into a widget.
    const char* ids0;
    friend void PrintTo(const SwitchCase& c, std::ostream* out)
    {
        *out << LangDispatcher::languageName(c.language).toStdString();
    }
};

class LanguageSwitch : public Language, public testing::WithParamInterface<SwitchCase> {};

TEST_P(LanguageSwitch, EveryLivingWindowSwitchesAtOnce)
{
    // Two windows on one dispatcher show that a switch reaches more than the window registered
    // first or last.
    RecordWindow first(dispatcher);
    RecordWindow second(dispatcher);
    // Leave the start language first, so that switching back is tested too.
    dispatcher.setActiveLanguage(GetParam().language == 1 ? 3 : 1);

    // For Portuguese the path is 1, 3, 1. For Spanish and English the call above leaves the
    // dispatcher at 1, where it started, and this call makes the change.
    EXPECT_TRUE(dispatcher.setActiveLanguage(GetParam().language));

    EXPECT_EQ(first.shown(), GetParam().expected);
    EXPECT_EQ(second.shown(), GetParam().expected);
    EXPECT_EQ(first.siLang->string(0), QString::fromUtf8(GetParam().ids0));
    // IDS_1 has Portuguese only.
    EXPECT_EQ(second.siLang->string(1), "Dados alterados. Deseja gravar o registro?");
}

// The language name serves as the test name, so it must be unique and consist of characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    LangDispatcher, LanguageSwitch,
    testing::Values(SwitchCase{LangDispatcher::Portuguese, portuguese, "Deseja excluir registro?"},
                    SwitchCase{LangDispatcher::Spanish, spanish, "Desea borrar el registro?"},
                    SwitchCase{LangDispatcher::English, english, "Do you delete record?"}),
    [](const testing::TestParamInfo<SwitchCase>& info) {
        return LangDispatcher::languageName(info.param.language).toStdString();
    });

TEST_F(Language, StartsInPortugueseWithTheThreeLanguagesInOrder)
{
    EXPECT_EQ(dispatcher.activeLanguage(), LangDispatcher::Portuguese);
    EXPECT_EQ(LangDispatcher::languageName(1), "Portuguese");
    EXPECT_EQ(LangDispatcher::languageName(2), "Spanish");
    EXPECT_EQ(LangDispatcher::languageName(3), "English");
    // The shared dispatcher is checked as well, so this holds only while nothing earlier in the
    // same process has switched it.
    EXPECT_EQ(ui::langDispatcher().activeLanguage(), LangDispatcher::Portuguese);
}

TEST_F(Language, WindowOpenedLaterShowsTheActiveLanguage)
{
    // The switch comes before the window exists, so the only way to Spanish is the apply() in the
    // window's constructor.
    dispatcher.setActiveLanguage(LangDispatcher::Spanish);
    RecordWindow window(dispatcher);
    EXPECT_EQ(window.shown(), spanish);
}

// Covers two ways for a container to go: together with its window, and alone while the window
// stays. In both the dispatcher must forget it, or the next switch would work on a destroyed
// object.
TEST_F(Language, DestroyedContainersAreSkipped)
{
    RecordWindow living(dispatcher);
    auto closed = std::make_unique<RecordWindow>(dispatcher);
    RecordWindow untranslated(dispatcher);
    delete untranslated.siLang; // the window lives on without its language component

    closed.reset();
    dispatcher.setActiveLanguage(LangDispatcher::English);

    EXPECT_EQ(living.shown(), english);
    // Without its container the window keeps the Portuguese texts applied when it was built.
    EXPECT_EQ(untranslated.shown(), portuguese);
}

class OutOfRange : public Language, public testing::WithParamInterface<int> {};

TEST_P(OutOfRange, IsIgnoredAndKeepsTheActiveLanguage)
{
    RecordWindow window(dispatcher);
    // Spanish is not the start language, so a refused call that fell back to Portuguese would be
    // noticed.
    dispatcher.setActiveLanguage(LangDispatcher::Spanish);

    EXPECT_FALSE(dispatcher.setActiveLanguage(GetParam()));

    EXPECT_EQ(dispatcher.activeLanguage(), LangDispatcher::Spanish);
    EXPECT_EQ(window.shown(), spanish);
}

// Valid languages are 1 to 3, so 0 and 4 are the values just outside on either side.
INSTANTIATE_TEST_SUITE_P(LangDispatcher, OutOfRange, testing::Values(0, 4, -1, 100));

TEST_F(Language, StringWithoutAnyTextThrows)
{
    RecordWindow window(dispatcher);
    // String 1 has a Portuguese text to fall back on; string 7 has no text in any language, so
    // there is nothing to return.
    EXPECT_THROW(window.siLang->string(7), std::out_of_range);
    // A switch to a bad language is refused with false, but storing a text under one throws: 4
    // lies just above the range and 0, on the next line, just below it.
    EXPECT_THROW(window.siLang->setString(0, 4, "x"), std::invalid_argument);
    EXPECT_THROW(window.siLang->setCaption("B_Novo", 0, "x"), std::invalid_argument);
}

TEST_F(Language, UnknownTargetsAreReportedAndNeverCreated)
{
    RecordWindow window(dispatcher);
    EXPECT_TRUE(window.siLang->missingTargets().isEmpty());

    // Three ways to miss a target: no object of that name, an object that lacks the property, and
    // an object that is not a tab page.
    window.siLang->setCaption("B_Inexistente", LangDispatcher::Spanish, "Nada");
    window.siLang->setCaption("B_Novo", LangDispatcher::Spanish, "Título", CaptionProperty::Title);
    window.siLang->setCaption("E_Nome", LangDispatcher::Spanish, "Aba", CaptionProperty::TabText);
    dispatcher.setActiveLanguage(LangDispatcher::Spanish);

    EXPECT_EQ(window.siLang->missingTargets(), (QStringList{"B_Inexistente", "B_Novo", "E_Nome"}));
    // A push button has no title: no dynamic property may appear in its place.
    EXPECT_TRUE(window.B_Novo->dynamicPropertyNames().isEmpty());
    // The entries without a target must not disturb the others: B_Novo still takes its Spanish
    // text and tool tip.
    EXPECT_EQ(window.shown(), spanish);
}

TEST_F(Language, ContainerOutlivingItsDispatcherFallsBackToPortuguese)
{
    // Held by pointer so that it can be destroyed while the window and its container live on.
    auto own = std::make_unique<LangDispatcher>();
    RecordWindow window(*own);
    own->setActiveLanguage(LangDispatcher::English);
    own.reset();

    // English was active until the dispatcher went. The container must notice the loss and answer
    // Portuguese by itself, both for the language and for the lookup of string 0.
    EXPECT_EQ(window.siLang->activeLanguage(), LangDispatcher::Portuguese);
    EXPECT_EQ(window.siLang->string(0), "Deseja excluir registro?");
}

} // namespace

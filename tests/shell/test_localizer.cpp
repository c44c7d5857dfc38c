// The INI reader of the grid translation file and the localizer over it.

#include "shell/datamodule_library.hpp"
#include "shell/ini_file.hpp"
#include "shell/localizer.hpp"

#include "platform/ui/data_grid.hpp"
#include "platform/ui/find_child.hpp"

#include <QLabel>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace shelltest {
namespace {

// Checks the INI parser on a small translation text, then the localizer that picks one language
// section of such a file and hands its texts to data grids. The same text goes straight to the
// parser in one test and through a temporary file in the localizer tests. A localizer translates
// only once a file is loaded, an existing language number is set and it is active. The grid test
// takes these steps one at a time and watches the grid's label follow.
constexpr char Traducao[] =
    "; grid texts\n"
    "ignored=before any section\n"
    "[Portugues (Brasil)]\n"
    "  cxSFilterBoxCaption = Filtro  \r\n"
    "cxSGridNoDataInfo=<Sem dados>\n"
    "cxSGridNoDataInfo=segunda vez\n"
    "linha sem igual\n"
    "[English]\n"
    "cxSFilterBoxCaption=Filter\n";

TEST(IniFile, SectionsAndKeysInFileOrder)
{
    const shell::IniFile ini = shell::IniFile::parse(Traducao);
    ASSERT_EQ(ini.sections().size(), 2u);
    EXPECT_EQ(ini.sections()[0].name, "Portugues (Brasil)");
    // Section and key names match in either case, and the blanks and the carriage return around
    // "Filtro" are not part of the value.
    EXPECT_EQ(ini.value("portugues (brasil)", "CXSFILTERBOXCAPTION"), "Filtro");
    // The key stands twice in this section and the first entry wins over "segunda vez".
    EXPECT_EQ(ini.value("Portugues (Brasil)", "cxSGridNoDataInfo"), "<Sem dados>");
    EXPECT_EQ(ini.value("English", "cxSFilterBoxCaption"), "Filter");
    EXPECT_EQ(ini.value("English", "ignored"), std::nullopt);
    EXPECT_EQ(ini.value("Deutsch", "cxSFilterBoxCaption"), std::nullopt);
}

TEST(IniFile, ReadsWindows1252AsWellAsUtf8)
{
    // The literal is split after \xF5 because a hex escape swallows every hex digit that follows,
    // and the "e" of "es" is one. Bytes 0x96 and 0x80 are the dash and the euro sign in
    // Windows-1252 but control codes in Latin-1, so the case tells the two apart.
    EXPECT_EQ(shell::IniFile::parse("[A]\nk=Opera\xE7\xF5" "es \x96 \x80\n").value("A", "k"), "Operações – €");
    EXPECT_EQ(shell::IniFile::parse("[A]\nk=Operações\n").value("A", "k"), "Operações");
}

class LocalizerFile : public testing::Test {
protected:
    std::filesystem::path write(const char* content)
    {
        const std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) / "traducaodevexpress.ini";
        // Binary mode keeps the "\r\n" in the text as it is. The temporary stream closes at the
        // end of the statement, so the file is complete before a localizer reads it.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(LocalizerFile, TranslatesInTheSelectedLanguageOnlyWhileActive)
{
    shell::Localizer localizer;
    ASSERT_TRUE(localizer.loadFromFile(write(Traducao)));
    EXPECT_EQ(localizer.languageCount(), 2);
    // Languages count from 1 in file order: 1 is "Portugues (Brasil)", 2 is "English", and 3 has
    // no section and so no translation.
    localizer.setLanguage(1);
    EXPECT_EQ(localizer.translate("cxSFilterBoxCaption"), std::nullopt);
    localizer.setActive(true);
    EXPECT_EQ(localizer.translate("cxSFilterBoxCaption"), "Filtro");
    localizer.setLanguage(2);
    EXPECT_EQ(localizer.translate("cxSFilterBoxCaption"), "Filter");
    localizer.setLanguage(3);
    EXPECT_EQ(localizer.translate("cxSFilterBoxCaption"), std::nullopt);
}

TEST_F(LocalizerFile, GridsShowTheirTextsFromTheFileInTheChosenLanguage)
{
    ui::DataGrid grid;
    grid.resize(300, 120);
    grid.show();
    const QLabel& noData = ui::findChildByName<QLabel>(grid, "NoDataInfo");
    EXPECT_FALSE(noData.isVisible()) << "without a file the grid has no text of its own";
    {
        shell::Localizer localizer;
        ASSERT_TRUE(localizer.loadFromFile(write(Traducao)));
        localizer.installGridTexts();
        localizer.setLanguage(1);
        EXPECT_FALSE(noData.isVisible()) << "not active yet";
        localizer.setActive(true);
        EXPECT_TRUE(noData.isVisible());
        EXPECT_EQ(noData.text(), QStringLiteral("<Sem dados>"));
        ui::DataGrid later;  // a grid made afterwards reads the file too
        EXPECT_EQ(ui::findChildByName<QLabel>(later, "NoDataInfo").text(), QStringLiteral("<Sem dados>"));
        localizer.setLanguage(2);  // no translation of that text there
        EXPECT_FALSE(noData.isVisible());
        localizer.setLanguage(1);
        EXPECT_TRUE(noData.isVisible());
    }
    // The localizer gone, the grid has no text again.
    EXPECT_FALSE(noData.isVisible());
}

TEST_F(LocalizerFile, MissingFileIsNoError)
{
    shell::Localizer localizer;
    EXPECT_FALSE(localizer.loadFromFile(std::filesystem::path(folder.path().toStdString()) / "nada.ini"));
    EXPECT_FALSE(localizer.loaded());
    EXPECT_EQ(localizer.translate("cxSFilterBoxCaption"), std::nullopt);
}

TEST(DataModuleCreate, WithoutTheFileNextToTheProgramTheLocalizerStaysInactive)
{
    // A translation file beside the test program would change the outcome, so its absence is
    // checked first.
    ASSERT_FALSE(std::filesystem::exists(shell::PastaExecutavel() / shell::Localizer::FileName));
    shell::TDataModule_Library module(nullptr, {});
    EXPECT_FALSE(module.cxLocalizer.active());
    EXPECT_EQ(module.objectName(), QStringLiteral("DataModule_Library"));
}

}
}

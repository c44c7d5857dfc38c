/*
 * Checks how sheet::openWithDesktop launches the desktop's opener, by controlling which programs
 * PATH can find. SetUp saves PATH and makes an empty program folder; a test then either installs a
 * fake opener there or leaves the folder empty. The fake reports through a file that the test
 * waits for, and TearDown restores PATH.
 */
#include "sheet_fixture.hpp"

#include "platform/sheet/open_with_desktop.hpp"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Puts a stand-in for xdg-open first on PATH for the test's duration: it writes the
// arguments it was given, one a line, next to itself.
class DesktopOpener : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedPath = qgetenv("PATH");
        m_bin = m_folder.path("bin");
        std::filesystem::create_directories(m_bin);
        // Only the name is set here; the file's appearance is the signal that the opener has run.
        m_seen = m_folder.path("seen.txt");
    }
    void TearDown() override { qputenv("PATH", m_savedPath); }

    void installOpener()
    {
        const std::string opener = m_bin + "/xdg-open";
        // Writing to a .part file and renaming it means that waitForSeen never finds a
        // half-written list.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << m_seen << ".part'\n"
                              << "mv '" << m_seen << ".part' '" << m_seen << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // The system folders stay on PATH because the script itself needs mv.
        qputenv("PATH", QByteArray::fromStdString(m_bin) + ":/usr/bin:/bin");
    }

    std::string waitForSeen() const
    {
        // The opener is a separate process that may still be running when openWithDesktop returns,
        // hence the polling. After ten seconds without a file the result is an empty string, which
        // fails the comparison.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(m_seen) && std::chrono::steady_clock::now() < until)
            QThread::msleep(20);
        QFile f(QString::fromStdString(m_seen));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }

    sheettest::TempFolder m_folder;
    std::string m_bin;
    std::string m_seen;
    QByteArray m_savedPath;
};

TEST_F(DesktopOpener, PassesThePathAsOneArgumentUntouchedByAShell)
{
    installOpener();
    const std::string path = m_folder.path("Apuração $(touch pwned); `id` 'x' \"y\" & z.xlsx");
    ASSERT_TRUE(sheet::openWithDesktop(path));
    // The script prints one line per argument, so a path split at its spaces would give several
    // lines.
    EXPECT_EQ(waitForSeen(), path + "\n");
    // A shell that expanded $(touch pwned) would leave this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopOpener, ReportsFalseWhenNoOpenerCanStart)
{
    // installOpener() was not called, so the only folder on PATH is empty and no opener can be
    // found.
    qputenv("PATH", QByteArray::fromStdString(m_bin));
    EXPECT_FALSE(sheet::openWithDesktop(m_folder.path("relatorio.xlsx")));
}

}

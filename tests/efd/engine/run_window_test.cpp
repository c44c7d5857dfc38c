// What keeps the window alive during a run: it refuses to close while the run is on, and it
// is repainted between the blocks.

#include "efd/engine/progress.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace enginetest {
namespace {

using namespace efd::engine;

TEST(RunWindowGuard, WindowRefusesToCloseWhileTheRunIsOn)
{
    QWidget window;
    window.show();
    {
        RunWindowGuard guard(window);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_TRUE(window.close());
}

TEST(RunWindowGuard, FrozenWidgetsTakeNoInputAndGetTheirOwnStateBack)
{
    QWidget window;
    auto* options = new QCheckBox(&window);
    auto* alreadyOff = new QCheckBox(&window);
    alreadyOff->setEnabled(false);
    window.show();
    {
        RunWindowGuard guard(window, {options, alreadyOff});
        options->click();  // a click that reaches the window while the run lets events in
        EXPECT_FALSE(options->isChecked());
        EXPECT_FALSE(options->isEnabled());
    }
    EXPECT_TRUE(options->isEnabled());
    EXPECT_FALSE(alreadyOff->isEnabled());
}

TEST(ProgressLabel, ShowsTheBlockAndRunsTheEventLoop)
{
    QLabel label;
    ProgressLabel progress(&label);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });

    progress.blockStarted('C');

    EXPECT_EQ(label.text(), "Gerando bloco C - 0 linhas");
    EXPECT_TRUE(ran);
    progress.finished(true);
    EXPECT_EQ(label.text(), "Processamento Concluído!");
}

}
}
